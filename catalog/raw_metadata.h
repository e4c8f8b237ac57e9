#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "capture_time.h"

namespace tessaly {

// The capture time of an open raw file (CR3, RAF and the other formats it
// knows), read through LibRaw: the EXIF time texts its parser passes by, with
// their sub-seconds and offset; else the time LibRaw itself makes of them,
// whole seconds in local time. Only the parts LibRaw parses are read, through
// the descriptor. No value when it finds none; never throws.
std::optional<CaptureStamp> ReadRawStamp(int fd);

// The JPEG preview LibRaw picks in a raw file held in memory, its size, and
// the raw picture's own width and height as it would be shown (0 when
// unknown).
struct RawJpeg {
    std::string jpeg;
    int jpegWidth = 0;
    int jpegHeight = 0;
    int width = 0;
    int height = 0;
};
std::optional<RawJpeg> ReadRawJpeg(const void* file, std::size_t size);

}  // namespace tessaly
