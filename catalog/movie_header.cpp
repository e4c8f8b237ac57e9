#include "movie_header.h"

#include <sys/stat.h>

#include <array>
#include <cstring>
#include <string_view>

#include "read_at.h"

namespace tessaly {
namespace {

// Movie times count seconds from 1904-01-01 00:00 UTC.
constexpr std::int64_t kSeconds1904To1970 = 2082844800;

// A file holds boxes within boxes; a damaged one could announce any number.
constexpr int kMaxBoxesPerLevel = 4096;

std::uint64_t BigEndian(const unsigned char* bytes, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

bool IsType(const unsigned char* type, std::string_view name) {
    return std::memcmp(type, name.data(), 4) == 0;
}

struct Box {
    std::int64_t contentStart;
    std::int64_t end;
};

// Finds the box of that type among the boxes from `start` to `end`.
std::optional<Box> FindBox(int fd, std::int64_t start, std::int64_t end, std::string_view type) {
    std::int64_t at = start;
    for (int boxes = 0; boxes < kMaxBoxesPerLevel && end - at >= 8; ++boxes) {
        unsigned char header[16];
        if (ReadAt(fd, at, header, 8) != 8) {
            return std::nullopt;
        }
        std::int64_t size = static_cast<std::int64_t>(BigEndian(header, 4));
        std::int64_t headerSize = 8;
        if (size == 1) {
            if (end - at < 16 || ReadAt(fd, at + 8, header + 8, 8) != 8) {
                return std::nullopt;
            }
            const std::uint64_t large = BigEndian(header + 8, 8);
            if (large > static_cast<std::uint64_t>(end - at)) {
                return std::nullopt;
            }
            size = static_cast<std::int64_t>(large);
            headerSize = 16;
        } else if (size == 0) {
            size = end - at;  // the box runs to the end of what holds it
        }
        if (size < headerSize || size > end - at) {
            return std::nullopt;  // a box that cannot be: stop rather than guess
        }
        if (IsType(header + 4, type)) {
            return Box{at + headerSize, at + size};
        }
        at += size;
    }
    return std::nullopt;
}

}  // namespace

bool LooksLikeMovie(std::span<const unsigned char> head) {
    if (head.size() < 8) {
        return false;
    }
    static constexpr std::array<std::string_view, 7> kFirstBoxes = {"ftyp", "moov", "mdat", "wide",
                                                                    "free", "skip", "pnot"};
    for (const std::string_view type : kFirstBoxes) {
        if (IsType(head.data() + 4, type)) {
            return true;
        }
    }
    return false;
}

std::optional<std::int64_t> ReadMovieCreationTime(int fd) {
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    const std::optional<Box> movie = FindBox(fd, 0, st.st_size, "moov");
    if (!movie) {
        return std::nullopt;
    }
    const std::optional<Box> header = FindBox(fd, movie->contentStart, movie->end, "mvhd");
    if (!header) {
        return std::nullopt;
    }
    // A version byte, three bytes of flags, then the creation time: 32 bits
    // in version 0, 64 bits in version 1.
    unsigned char fields[12];
    const std::int64_t room = header->end - header->contentStart;
    if (room < 8 || ReadAt(fd, header->contentStart, fields, 1) != 1) {
        return std::nullopt;
    }
    const std::size_t width = fields[0] == 1 ? 8 : 4;
    if (fields[0] > 1 || room < static_cast<std::int64_t>(4 + width) ||
        ReadAt(fd, header->contentStart + 4, fields + 4, width) != width) {
        return std::nullopt;
    }
    const std::uint64_t created = BigEndian(fields + 4, width);
    // 0 is "not set"; beyond the 64-bit range of seconds no time is meant.
    if (created == 0 || created > (std::uint64_t{1} << 62)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(created) - kSeconds1904To1970;
}

}  // namespace tessaly
