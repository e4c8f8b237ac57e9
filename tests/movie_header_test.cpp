#include "movie_header.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "capture_time.h"
#include "temp_folder.h"

namespace tessaly {
namespace {

using test::TempFolder;

// 2024-05-01 10:00:00 UTC, in seconds since 1904 and since 1970.
constexpr std::uint64_t kSince1904 = 3797402400;
constexpr std::int64_t kSince1970 = 1714557600;

std::string BigEndian(std::uint64_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    return out;
}

std::string Box(std::string_view type, const std::string& content) {
    return BigEndian(content.size() + 8, 4) + std::string(type) + content;
}

// A box with its size in the 64-bit field.
std::string LargeBox(std::string_view type, const std::string& content) {
    return BigEndian(1, 4) + std::string(type) + BigEndian(content.size() + 16, 8) + content;
}

// A movie header of version 0 (32-bit times) or 1 (64-bit times).
std::string MovieHeader(int version, std::uint64_t created) {
    const int width = version == 1 ? 8 : 4;
    std::string content = std::string(1, static_cast<char>(version)) + std::string(3, '\0');
    content += BigEndian(created, width) + BigEndian(created, width);  // created, modified
    content += BigEndian(600, 4) + BigEndian(6000, width);             // time scale, duration
    content += std::string(80, '\0');
    return Box("mvhd", content);
}

const std::string kFileType = Box("ftyp", "isom" + BigEndian(512, 4) + "isomiso2mp41");

std::optional<std::int64_t> CreationTimeOf(const TempFolder& folder, const std::string& bytes) {
    folder.MakeFile("movie.mp4", bytes);
    const int fd = open(folder.At("movie.mp4").c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    const std::optional<std::int64_t> created = ReadMovieCreationTime(fd);
    close(fd);
    return created;
}

TEST(MovieHeader, ReadsTheCreationTimeWhereverTheHeaderIs) {
    TempFolder folder;
    const std::string track = Box("trak", std::string(40, 't'));
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<std::int64_t> expected;
    };
    const Case cases[] = {
        {"header before the media",
         kFileType + Box("moov", MovieHeader(0, kSince1904) + track) +
             Box("mdat", std::string(5000, 'm')),
         kSince1970},
        {"header after the media, as cameras write it",
         kFileType + Box("mdat", std::string(100000, 'm')) +
             Box("moov", track + MovieHeader(0, kSince1904)),
         kSince1970},
        {"64-bit times and sizes",
         kFileType + LargeBox("mdat", std::string(300, 'm')) +
             Box("moov", MovieHeader(1, kSince1904 + 1)),
         kSince1970 + 1},
        {"media data running to the end of the file",
         kFileType + Box("moov", MovieHeader(0, kSince1904)) + BigEndian(0, 4) + "mdat" +
             std::string(50, 'm'),
         kSince1970},
        {"no time recorded", kFileType + Box("moov", MovieHeader(0, 0)), std::nullopt},
        {"no movie header", kFileType + Box("moov", track), std::nullopt},
        {"a header of an unknown version", kFileType + Box("moov", MovieHeader(2, kSince1904)),
         std::nullopt},
        {"a box larger than the file",
         kFileType + BigEndian(999999, 4) + "mdat" + Box("moov", MovieHeader(0, kSince1904)),
         std::nullopt},
        {"a box smaller than its header",
         kFileType + BigEndian(3, 4) + "mdat" + Box("moov", MovieHeader(0, kSince1904)),
         std::nullopt},
        {"cut short within the header",
         (kFileType + Box("moov", MovieHeader(0, kSince1904))).substr(0, kFileType.size() + 14),
         std::nullopt},
        {"an empty file", "", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CreationTimeOf(folder, c.bytes), c.expected) << c.what;
    }
}

TEST(MovieHeader, KnowsAMovieByItsFirstBox) {
    const auto looks = [](const std::string& bytes) {
        return LooksLikeMovie({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
    };
    EXPECT_TRUE(looks(kFileType));
    EXPECT_TRUE(looks(Box("wide", "") + Box("mdat", "x")));
    EXPECT_FALSE(looks("\xFF\xD8\xFF\xE0 JFIF"));
    EXPECT_FALSE(looks("ftyp"));
}

// A movie counts in UTC: its capture time carries offset 0.
TEST(MovieHeader, GivesTheCaptureTimeOfAMovie) {
    TempFolder folder;
    folder.MakeFile("clip.mov", kFileType + Box("moov", MovieHeader(0, kSince1904)));
    const int fd = open(folder.At("clip.mov").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const std::optional<CaptureStamp> stamp = ReadCaptureStamp(fd);
    close(fd);
    ASSERT_TRUE(stamp.has_value());
    EXPECT_EQ(CaptureInstant(*stamp), kSince1970 * 1000000000);
}

}  // namespace
}  // namespace tessaly
