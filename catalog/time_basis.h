#pragma once

#include <cstdint>

namespace tessaly {

// How the instant of a capture time was found.
enum class TimeBasis : std::uint8_t {
    Recorded,     // the file records the time and how to read it (an offset, or local time)
    HeaderUtc,    // a movie header's time, which the file does not say how to read, taken as UTC
    HeaderLocal,  // the same, taken as local wall-clock time
};

// Where the time that places a file came from, as a user is told it.
enum class TimeSource : std::uint8_t {
    FileTime,     // the file records no capture time: its modification time, in local time
    Exif,         // a picture's EXIF time without offset, read as local time
    ExifOffset,   // a picture's EXIF time with its offset
    MovieOffset,  // a movie's own date with its offset
    MovieUtc,     // a movie header's time taken as UTC
    MovieLocal,   // a movie header's time taken as local time
};

// The wall clock a capture time was shown in, and where it came from: the
// date folders name a file by the clock the camera showed, while the
// order goes by instants.
struct CaptureClock {
    // Seconds east of UTC: the instant plus this is the wall-clock time.
    std::int32_t offsetSeconds = 0;
    std::int32_t camera = -1;  // see CameraNumber, -1 for none
    TimeSource source = TimeSource::FileTime;
};

// How the times of movie headers are read: as their makers are known to
// write them (Auto), or all as UTC, or all as local time.
enum class VideoTime : std::uint8_t { Auto, Utc, Local };

}  // namespace tessaly
