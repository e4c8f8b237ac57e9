#include "exif_fixture.h"

#include <libheif/heif.h>
#include <exiv2/exif.hpp>
#include <exiv2/types.hpp>

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace tessaly::test {
namespace {

const CameraTags kFixtureCamera = {"Tessaly", "Fixture Camera", ""};

Exiv2::ExifData DataOf(const ExifTimes& times, const CameraTags& camera = kFixtureCamera) {
    Exiv2::ExifData exif;
    const std::pair<const char*, const std::string*> tags[] = {
        {"Exif.Image.Make", &camera.make},
        {"Exif.Image.Model", &camera.model},
        {"Exif.Photo.BodySerialNumber", &camera.serial},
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

// Big-endian bytes of a number.
std::string BigEndian(std::uint64_t value, int bytes) {
    std::string text;
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) {
        text.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
    return text;
}

// A box with a version and flags (all 0 here but the version).
std::string FullBox(std::string_view type, int version, std::string_view payload) {
    return Box(type, BigEndian(static_cast<std::uint64_t>(version), 1) + std::string(3, '\0') +
                         std::string(payload));
}

// The times as HEIF's Exif block holds them: the offset to the TIFF header, 0.
std::string ExifBlock(const ExifTimes& times) {
    return std::string(4, '\0') + Encoded(DataOf(times));
}

void Check(heif_error error) {
    if (error.code != heif_error_Ok) {
        throw std::runtime_error(error.message);
    }
}

// A grey picture in libheif's own form.
heif_image* GreyImage(int width, int height) {
    heif_image* image = nullptr;
    Check(heif_image_create(width, height, heif_colorspace_YCbCr, heif_chroma_420, &image));
    for (const heif_channel channel : {heif_channel_Y, heif_channel_Cb, heif_channel_Cr}) {
        const bool luma = channel == heif_channel_Y;
        const int w = luma ? width : (width + 1) / 2;
        const int h = luma ? height : (height + 1) / 2;
        Check(heif_image_add_plane(image, channel, w, h, 8));
        int stride = 0;
        std::uint8_t* plane = heif_image_get_plane(image, channel, &stride);
        std::memset(plane, luma ? 160 : 128, static_cast<std::size_t>(stride) * h);
    }
    return image;
}

heif_error Append(heif_context* /*context*/, const void* data, std::size_t size, void* file) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(data), size);
    return {heif_error_Ok, heif_suberror_Unspecified, ""};
}

}  // namespace

std::string Box(std::string_view type, std::string_view payload) {
    return BigEndian(payload.size() + 8, 4) + std::string(type) + std::string(payload);
}

std::string HeicWithExif(const ExifTimes& times, int width, int height, int thumbnail,
                         heif_compression_format format) {
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_image* image = nullptr;
    heif_image_handle* handle = nullptr;
    std::string file;
    try {
        Check(heif_context_get_encoder_for_format(context, format, &encoder));
        Check(heif_encoder_set_lossy_quality(encoder, 30));
        image = GreyImage(width, height);
        Check(heif_context_encode_image(context, image, encoder, nullptr, &handle));
        if (thumbnail > 0) {
            heif_image_handle* small = nullptr;
            Check(heif_context_encode_thumbnail(context, image, handle, encoder, nullptr, thumbnail,
                                                &small));
            heif_image_handle_release(small);
        }
        if (!times.original.empty() || !times.digitized.empty()) {
            const std::string block = ExifBlock(times);
            Check(heif_context_add_exif_metadata(context, handle, block.data(),
                                                 static_cast<int>(block.size())));
        }
        heif_writer writer{1, Append};
        Check(heif_context_write(context, &writer, &file));
    } catch (const std::runtime_error&) {
        file.clear();
    }
    heif_image_handle_release(handle);
    heif_image_release(image);
    if (encoder != nullptr) {
        heif_encoder_release(encoder);
    }
    heif_context_free(context);
    return file;
}

std::string BoxedHeifWithExif(const ExifTimes& times) {
    using namespace std::string_literals;
    const std::string ftyp = Box("ftyp", "heic" + BigEndian(0, 4) + "mif1heic");
    const std::string block = ExifBlock(times);
    const auto meta = [&](std::uint64_t exifAt) {
        const std::string infe1 = FullBox("infe", 2, BigEndian(1, 2) + BigEndian(0, 2) + "hvc1\0"s);
        const std::string infe2 = FullBox("infe", 2, BigEndian(2, 2) + BigEndian(0, 2) + "Exif\0"s);
        const std::string iloc =
            FullBox("iloc", 0,
                    "\x44\x00"s + BigEndian(1, 2) + BigEndian(2, 2) + BigEndian(0, 2) +
                        BigEndian(1, 2) + BigEndian(exifAt, 4) + BigEndian(block.size(), 4));
        return FullBox(
            "meta", 0,
            FullBox("hdlr", 0, std::string(4, '\0') + "pict" + std::string(13, '\0')) +
                FullBox("pitm", 0, BigEndian(1, 2)) +
                FullBox("iinf", 0, BigEndian(2, 2) + infe1 + infe2) + iloc +
                FullBox("iref", 0,
                        Box("cdsc", BigEndian(2, 2) + BigEndian(1, 2) + BigEndian(1, 2))));
    };
    const std::size_t exifAt = ftyp.size() + meta(0).size() + 8;
    return ftyp + meta(exifAt) + Box("mdat", block);
}

std::string Cr3WithExif(const ExifTimes& times, std::string_view preview, std::size_t padding) {
    // Canon's CMT2 block is a TIFF structure whose first directory holds the EXIF tags.
    Exiv2::ExifData exifTags;
    const std::pair<const char*, const std::string*> tags[] = {
        {"Exif.Image.0x9003", &times.original},
        {"Exif.Image.0x9291", &times.subSeconds},
        {"Exif.Image.0x9011", &times.offset},
        {"Exif.Image.0x9004", &times.digitized},
    };
    for (const auto& [key, text] : tags) {
        if (!text->empty()) {
            Exiv2::AsciiValue value(*text);
            exifTags.add(Exiv2::ExifKey(key), &value);
        }
    }
    Exiv2::ExifData camera;
    camera["Exif.Image.Make"] = "Canon";
    camera["Exif.Image.Model"] = "Canon EOS R6";
    const std::string canonBox =
        "\x85\xC0\xB6\x87\x82\x0F\x11\xE0\x81\x11\xF4\xCE\x46\x2B\x6A\x48" +
        Box("CNCV", "CanonCR3_001/00.09.00/00.00.00") + Box("CMT1", Encoded(camera)) +
        Box("CMT2", Encoded(exifTags));
    std::string file = Box("ftyp", "crx " + BigEndian(1, 4) + "crx isom");
    if (padding > 0) {
        file += Box("free", std::string(padding, '\0'));
    }
    file += Box("moov", Box("uuid", canonBox));
    if (!preview.empty()) {
        const std::string prvw = BigEndian(0, 4) + BigEndian(1, 2) + BigEndian(160, 2) +
                                 BigEndian(120, 2) + BigEndian(1, 2) +
                                 BigEndian(preview.size(), 4) + std::string(preview);
        file += Box("uuid", "\xEA\xF4\x2B\x5E\x1C\x98\x4B\x88\xB9\xFB\xB7\xDC\x40\x6E\x4D\x16" +
                                BigEndian(1, 8) + Box("PRVW", prvw));
    }
    return file + Box("mdat", std::string(16, '\0'));
}

std::string RafWithJpeg(std::string_view jpeg) {
    constexpr std::size_t kJpegAt = 148;
    std::string file = "FUJIFILMCCD-RAW 0201FF383501";
    std::string model = "X-T5";
    model.resize(32, '\0');
    file += model + "0100" + std::string(20, '\0');
    file += BigEndian(kJpegAt, 4) + BigEndian(jpeg.size(), 4);
    file += BigEndian(kJpegAt + jpeg.size(), 4) + BigEndian(0, 4);  // the raw data: none
    file += BigEndian(kJpegAt + jpeg.size(), 4) + BigEndian(0, 4);
    file.resize(kJpegAt, '\0');
    return file + std::string(jpeg);
}

namespace {

std::string JpegOfExif(const std::string& tiff, std::string_view jpeg) {
    const std::size_t length = tiff.size() + 8;  // the length field and "Exif\0\0"
    std::string file("\xFF\xD8\xFF\xE1", 4);
    file.push_back(static_cast<char>(length >> 8));
    file.push_back(static_cast<char>(length & 0xFF));
    file.append("Exif\0\0", 6);
    file += tiff;
    file += jpeg.size() >= 2 ? jpeg.substr(2) : kBareJpegTail;
    return file;
}

}  // namespace

std::string JpegWithExif(const ExifTimes& times, std::string_view jpeg) {
    return JpegOfExif(Encoded(DataOf(times)), jpeg);
}

std::string JpegWithCamera(const ExifTimes& times, const CameraTags& camera) {
    return JpegOfExif(Encoded(DataOf(times, camera)), {});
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
