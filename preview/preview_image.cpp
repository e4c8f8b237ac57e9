#include "preview_image.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <exiv2/error.hpp>
#include <exiv2/image.hpp>
#include <exiv2/preview.hpp>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>

#include "heif_picture.h"
#include "metadata_library.h"
#include "raf_header.h"
#include "raw_metadata.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

// Extensions without their dot, in small letters; a name's extension is
// compared in any case of its letters.
constexpr std::array<std::string_view, 9> kPictureExtensions = {"jpg", "jpeg", "jpe", "bmp", "gif",
                                                                "png", "ico",  "tif", "tiff"};
constexpr std::array<std::string_view, 4> kHeifExtensions = {"heic", "heif", "hif", "avif"};
constexpr std::array<std::string_view, 9> kRawExtensions = {"cr2", "cr3", "nef", "arw", "dng",
                                                            "orf", "rw2", "pef", "raf"};

// The extension of a name, after its last dot; no value without a dot.
std::optional<std::string_view> ExtensionOf(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    return name.substr(dot + 1);
}

bool SameLetters(std::string_view a, std::string_view small) {
    return a.size() == small.size() &&
           std::equal(a.begin(), a.end(), small.begin(), [](char x, char y) {
               return (x >= 'A' && x <= 'Z' ? static_cast<char>(x - 'A' + 'a') : x) == y;
           });
}

template <std::size_t N>
bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& extensions) {
    const std::optional<std::string_view> extension = ExtensionOf(name);
    return extension &&
           std::any_of(extensions.begin(), extensions.end(),
                       [&](std::string_view known) { return SameLetters(*extension, known); });
}

// The largest JPEG preview a raw file holds, and the raw picture's own size
// where its metadata gives it (else 0 x 0). An empty preview when it holds
// none or cannot be read.
struct RawPreview {
    QByteArray jpeg;
    QSize size{0, 0};
    std::uint64_t area = 0;  // of the preview, where known
};

RawPreview LibExiv2Preview(const QByteArray& file) {
    RawPreview found;
    if (!PrepareMetadataLibrary()) {
        return found;
    }
    try {
        auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(file.data()),
                                               static_cast<long>(file.size()));
        if (image.get() == nullptr) {
            return found;
        }
        image->readMetadata();
        const Exiv2::PreviewManager previews(*image);
        const Exiv2::PreviewPropertiesList list = previews.getPreviewProperties();
        const Exiv2::PreviewProperties* largest = nullptr;
        for (const Exiv2::PreviewProperties& properties : list) {
            if (properties.mimeType_ != "image/jpeg") {
                continue;
            }
            const auto area = [](const Exiv2::PreviewProperties& p) {
                return std::uint64_t{p.width_} * p.height_;
            };
            if (largest == nullptr || area(properties) > area(*largest) ||
                (area(properties) == area(*largest) && properties.size_ > largest->size_)) {
                largest = &properties;
            }
        }
        if (largest == nullptr) {
            return found;
        }
        found.area = std::uint64_t{largest->width_} * largest->height_;
        const Exiv2::PreviewImage preview = previews.getPreviewImage(*largest);
        found.jpeg = QByteArray(reinterpret_cast<const char*>(preview.pData()),
                                static_cast<qsizetype>(preview.size()));
        const int width = image->pixelWidth();
        const int height = image->pixelHeight();
        if (width > 0 && height > 0) {
            found.size = QSize(width, height);
        }
    } catch (...) {
        // libexiv2 throws on damaged files: such a file has no preview.
        return {};
    }
    return found;
}

// The JPEG a RAF file's header points to, whole; empty for any other file.
QByteArray RafJpegBytes(const QByteArray& file) {
    const std::optional<RafJpeg> place =
        RafJpegOf({reinterpret_cast<const unsigned char*>(file.data()),
                   static_cast<std::size_t>(file.size())});
    if (!place || place->length == 0 ||
        std::uint64_t{place->offset} + place->length > static_cast<std::uint64_t>(file.size())) {
        return {};
    }
    return file.mid(place->offset, place->length);
}

// libexiv2 finds the previews of most raw formats; LibRaw knows the large
// ones of CR3 and RAF files, which libexiv2 may not see. A RAF file neither
// reads shows the JPEG its header points to.
RawPreview LargestRawPreview(const QByteArray& file) {
    RawPreview found = LibExiv2Preview(file);
    const std::optional<RawJpeg> other =
        ReadRawJpeg(file.data(), static_cast<std::size_t>(file.size()));
    if (!other) {
        if (found.jpeg.isEmpty()) {
            found.jpeg = RafJpegBytes(file);
        }
        return found;
    }
    if (found.jpeg.isEmpty() || std::uint64_t{static_cast<unsigned>(other->jpegWidth)} *
                                        static_cast<unsigned>(other->jpegHeight) >
                                    found.area) {
        found.jpeg = QByteArray(other->jpeg.data(), static_cast<qsizetype>(other->jpeg.size()));
    }
    if (found.size.isEmpty() && other->width > 0 && other->height > 0) {
        found.size = QSize(other->width, other->height);
    }
    return found;
}

// Pictures up to this much decoded memory are shown; Qt's own default of
// 256 MB would refuse the pictures of many cameras.
constexpr int kDecodeLimitMegabytes = 1024;

constexpr std::int64_t kMaxFileBytes = std::int64_t{4} * 1024 * 1024 * 1024;

// The whole file, or no value when it cannot be had whole.
std::optional<QByteArray> ReadWholeFile(const std::string& path) {
    const UniqueFd file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file.Valid()) {
        return std::nullopt;
    }
    const int fd = file.Get();
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 ||
        st.st_size >= kMaxFileBytes) {
        return std::nullopt;
    }
    QByteArray bytes;
    try {
        bytes.resize(static_cast<qsizetype>(st.st_size));
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t got =
            read(fd, bytes.data() + done, static_cast<std::size_t>(bytes.size() - done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return std::nullopt;  // read short: the file shrank or failed
        }
        done += got;
    }
    return bytes;
}

}  // namespace

bool IsPreviewName(std::string_view name) {
    return IsOneOf(name, kPictureExtensions) || IsHeifName(name) || IsRawName(name);
}

bool IsHeifName(std::string_view name) {
    return IsOneOf(name, kHeifExtensions);
}

bool IsRawName(std::string_view name) {
    return IsOneOf(name, kRawExtensions);
}

QSize PreviewDecodeSize(QSize size) {
    const QSize drawn = PreviewDrawnSize(size.width(), size.height());
    if (drawn.isEmpty()) {
        return size;
    }
    // The decoder scales by M/8 and rounds up; asking for the size rounded
    // down makes it pick exactly that M.
    const auto part = [](int whole, int eighths) {
        return static_cast<int>(std::int64_t{whole} * eighths / 8);
    };
    for (int eighths = 1; eighths < 8; ++eighths) {
        const QSize reduced(part(size.width(), eighths), part(size.height(), eighths));
        if (reduced.width() >= 2 * drawn.width() && reduced.height() >= 2 * drawn.height()) {
            return reduced;
        }
    }
    return size;
}

std::optional<PreviewPicture> LoadPreviewFile(const std::string& path) {
    std::optional<QByteArray> bytes = ReadWholeFile(path);
    if (!bytes) {
        return std::nullopt;
    }
    const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
    if (IsHeifName(name)) {
        return DecodeHeifPicture(*bytes);
    }
    QSize rawSize;
    if (IsRawName(name)) {
        // The raw data itself is not decoded: the camera's own JPEG of it is.
        RawPreview raw = LargestRawPreview(*bytes);
        *bytes = std::move(raw.jpeg);
        rawSize = raw.size;
    }
    if (QImageReader::allocationLimit() < kDecodeLimitMegabytes) {
        QImageReader::setAllocationLimit(kDecodeLimitMegabytes);
    }
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    PreviewPicture picture;
    const QSize own = reader.size();
    // Only JPEG's decoder reduces while it decodes (and much faster than it
    // decodes whole); a picture of any other kind is taken as it is.
    if (reader.format() == "jpeg" && own.isValid()) {
        const QSize decoded = PreviewDecodeSize(own);
        if (decoded != own) {
            reader.setScaledSize(decoded);
        }
    }
    picture.image = reader.read();  // a picture that cannot be decoded stays null
    if (!picture.image.isNull()) {
        picture.size = reader.scaledSize().isValid() ? own : picture.image.size();
        if (rawSize.isValid() && !rawSize.isEmpty()) {
            picture.size = rawSize;
        }
    }
    return picture;
}

QSize PreviewDrawnSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        return {0, 0};
    }
    const auto scaled = [](int part, int whole) {
        return static_cast<int>(std::int64_t{part} * kPreviewSide / whole);
    };
    return width < height ? QSize(scaled(width, height), kPreviewSide)
                          : QSize(kPreviewSide, scaled(height, width));
}

QString PreviewSizeText(int width, int height) {
    return QString::number(width) + QStringLiteral(" X ") + QString::number(height);
}

}  // namespace tessaly
