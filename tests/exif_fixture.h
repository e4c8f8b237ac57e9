#pragma once

#include <string>
#include <string_view>

namespace tessaly::test {

// The capture-time tags of a fixture, as a camera writes them; empty ones
// are left out.
struct ExifTimes {
    std::string original;    // DateTimeOriginal, "YYYY:MM:DD hh:mm:ss"
    std::string subSeconds;  // SubSecTimeOriginal
    std::string offset;      // OffsetTimeOriginal, "+09:00"
    std::string digitized;   // DateTimeDigitized
};

// A JPEG's bytes after its start marker that make the smallest file a reader
// of metadata accepts: just the end marker.
inline constexpr std::string_view kBareJpegTail = "\xFF\xD9";

// A JPEG with an EXIF segment holding the times (written by libexiv2), put
// right after the start marker, before `jpeg`'s own segments; `jpeg` is a
// whole JPEG file (made by Qt, say), or nothing for a file of the start
// marker, the EXIF segment and the end marker. Camera make and model are
// written too, so the segment looks like a camera's.
std::string JpegWithExif(const ExifTimes& times, std::string_view jpeg = {});

// A little-endian TIFF file of EXIF directories only, as libexiv2 writes
// them: a stand-in for a TIFF-based raw file. Its first directory says the
// picture is width x height (when not 0) and carries `preview`, a JPEG, as
// its embedded preview (when not empty).
std::string TiffWithExif(const ExifTimes& times, int width = 0, int height = 0,
                         std::string_view preview = {});

}  // namespace tessaly::test
