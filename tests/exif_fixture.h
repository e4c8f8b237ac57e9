#pragma once

#include <libheif/heif.h>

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

// The camera tags of a fixture: Make, Model and BodySerialNumber (left out
// when empty).
struct CameraTags {
    std::string make;
    std::string model;
    std::string serial;
};

// The smallest JPEG with the times and that camera in its EXIF segment.
std::string JpegWithCamera(const ExifTimes& times, const CameraTags& camera);

// A little-endian TIFF file of EXIF directories only, as libexiv2 writes
// them: a stand-in for a TIFF-based raw file. Its first directory says the
// picture is width x height (when not 0) and carries `preview`, a JPEG, as
// its embedded preview (when not empty).
std::string TiffWithExif(const ExifTimes& times, int width = 0, int height = 0,
                         std::string_view preview = {});

// An ISO base media box: its size, its type and `payload`.
std::string Box(std::string_view type, std::string_view payload);

// A HEIC picture of a plain grey width x height image encoded by libheif,
// with the times in an Exif block added through libheif unless `times` is
// all empty, and with a thumbnail whose longer side is `thumbnail` when that
// is not 0. With heif_compression_AV1 it is an AVIF picture.
std::string HeicWithExif(const ExifTimes& times, int width = 64, int height = 64, int thumbnail = 0,
                         heif_compression_format format = heif_compression_HEVC);

// A HEIF file of boxes only, as phones lay them out, that libexiv2 reads:
// the Exif item of a primary image that holds no picture.
std::string BoxedHeifWithExif(const ExifTimes& times);

// A CR3 file's boxes: 'ftyp' of brand "crx ", 'moov' holding Canon's box of
// metadata with the times in its CMT2 block, and `preview` (a JPEG, when not
// empty) in Canon's preview box. `padding` bytes of a 'free' box come first
// when not 0, putting the metadata that far into the file.
std::string Cr3WithExif(const ExifTimes& times, std::string_view preview = {},
                        std::size_t padding = 0);

// A RAF file: Fujifilm's header and directory, then `jpeg` (a whole JPEG file,
// by default the smallest one with the times in its EXIF).
std::string RafWithJpeg(std::string_view jpeg);

}  // namespace tessaly::test
