#include "preview_image.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>

#include "unique_fd.h"

namespace tessaly {
namespace {

constexpr std::array<std::string_view, 12> kPreviewExtensions = {
    ".jpg", ".JPG", ".bmp", ".BMP", ".gif", ".GIF", ".png", ".PNG", ".ico", ".ICO", ".tif", ".TIF"};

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
    const std::size_t dot = name.rfind('.');
    return dot != std::string_view::npos &&
           std::find(kPreviewExtensions.begin(), kPreviewExtensions.end(), name.substr(dot)) !=
               kPreviewExtensions.end();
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
