#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>

namespace tessaly {

// Where a Fujifilm RAF file keeps the camera's whole JPEG of the picture,
// whose EXIF holds the picture's metadata.
struct RafJpeg {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

// The JPEG's place as the header of a RAF file that begins with `head` gives
// it; no value for a file of any other kind.
inline std::optional<RafJpeg> RafJpegOf(std::span<const unsigned char> head) {
    constexpr std::string_view kMagic = "FUJIFILMCCD-RAW ";
    constexpr std::size_t kPlaceAt = 84;  // the offset, then the length
    if (head.size() < kPlaceAt + 8 || std::memcmp(head.data(), kMagic.data(), kMagic.size()) != 0) {
        return std::nullopt;
    }
    const auto number = [&head](std::size_t at) {
        return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
               (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]};
    };
    return RafJpeg{number(kPlaceAt), number(kPlaceAt + 4)};
}

}  // namespace tessaly
