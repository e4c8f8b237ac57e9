#pragma once

#include <cstdint>

namespace tessaly {

// How the instant of a capture time was found.
enum class TimeBasis : std::uint8_t {
    Recorded,     // the file records the time and how to read it (an offset, or local time)
    HeaderUtc,    // a movie header's time, which the file does not say how to read, taken as UTC
    HeaderLocal,  // the same, taken as local wall-clock time
};

// How the times of movie headers are read: as their makers are known to
// write them (Auto), or all as UTC, or all as local time.
enum class VideoTime : std::uint8_t { Auto, Utc, Local };

}  // namespace tessaly
