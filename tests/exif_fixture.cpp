#include "exif_fixture.h"

#include <exiv2/exif.hpp>
#include <exiv2/types.hpp>

#include <cstdint>

namespace tessaly::test {
namespace {

Exiv2::ExifData DataOf(const ExifTimes& times) {
    Exiv2::ExifData exif;
    exif["Exif.Image.Make"] = "Tessaly";
    exif["Exif.Image.Model"] = "Fixture Camera";
    const std::pair<const char*, const std::string*> tags[] = {
        {"Exif.Photo.DateTimeOriginal", &times.original},
        {"Exif.Photo.SubSecTimeOriginal", &times.subSeconds},
        {"Exif.Photo.0x9011", &times.offset},  // OffsetTimeOriginal
        {"Exif.Photo.DateTimeDigitized", &times.digitized},
    };
    for (const auto& [key, text] : tags) {
        if (!text->empty()) {
            Exiv2::AsciiValue value(*text);
            exif.add(Exiv2::ExifKey(key), &value);
        }
    }
    return exif;
}

std::string Encoded(const Exiv2::ExifData& exif) {
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, exif);
    return {reinterpret_cast<const char*>(blob.data()), blob.size()};
}

}  // namespace

std::string JpegWithExif(const ExifTimes& times, std::string_view jpeg) {
    const std::string tiff = Encoded(DataOf(times));
    const std::size_t length = tiff.size() + 8;  // the length field and "Exif\0\0"
    std::string file("\xFF\xD8\xFF\xE1", 4);
    file.push_back(static_cast<char>(length >> 8));
    file.push_back(static_cast<char>(length & 0xFF));
    file.append("Exif\0\0", 6);
    file += tiff;
    file += jpeg.size() >= 2 ? jpeg.substr(2) : kBareJpegTail;
    return file;
}

std::string TiffWithExif(const ExifTimes& times, int width, int height, std::string_view preview) {
    Exiv2::ExifData exif = DataOf(times);
    if (width > 0 && height > 0) {
        exif["Exif.Image.NewSubfileType"] = std::uint32_t{0};
        exif["Exif.Image.ImageWidth"] = static_cast<std::uint32_t>(width);
        exif["Exif.Image.ImageLength"] = static_cast<std::uint32_t>(height);
    }
    if (!preview.empty()) {
        Exiv2::ExifThumb(exif).setJpegThumbnail(
            reinterpret_cast<const Exiv2::byte*>(preview.data()),
            static_cast<long>(preview.size()));
    }
    return Encoded(exif);
}

}  // namespace tessaly::test
