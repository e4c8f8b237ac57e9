/*
 * Checks how a movie's capture time is found and read: from the creation time in its header, from
 * a date with an offset stored elsewhere in the file, and from the user's choice for videos. Most
 * tests build a movie as a string, write it to a temporary folder and read it back through a file
 * descriptor, while the tests of first bytes, of the video choice and of date parsing call their
 * functions directly. Where a local reading matters, the time zone is pinned first, so results
 * don't depend on the computer.
 */
#include "movie_header.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "capture_time.h"
#include "movie_fixture.h"
#include "temp_folder.h"
#include "time_zone.h"

namespace tessaly {
namespace {

using test::TempFolder;

// 2024-05-01 10:00:00 UTC, in seconds since 1904 and since 1970.
constexpr std::uint64_t kSince1904 = 3797402400;
// Both constants must stay the same instant: they differ by 2082844800, the seconds between the
// two epochs.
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
    // A 32-bit size of 1 says that the real size follows the type in eight bytes. The header is
    // then 16 bytes long, so 300 bytes of content give a size of 316.
    return BigEndian(1, 4) + std::string(type) + BigEndian(content.size() + 16, 8) + content;
}

// A movie header of version 0 (32-bit times) or 1 (64-bit times).
std::string MovieHeader(int version, std::uint64_t created) {
    // Version 1 widens the two times and the duration but not the time scale. Any other version
    // gets the layout of version 0, so a header of version 2 differs from a readable one in its
    // version byte alone.
    const int width = version == 1 ? 8 : 4;
    std::string content = std::string(1, static_cast<char>(version)) + std::string(3, '\0');
    content += BigEndian(created, width) + BigEndian(created, width);  // created, modified
    content += BigEndian(600, 4) + BigEndian(6000, width);             // time scale, duration
    content += std::string(80, '\0');
    return Box("mvhd", content);
}

const std::string kFileType = Box("ftyp", "isom" + BigEndian(512, 4) + "isomiso2mp41");

// Writes the bytes under one fixed name on each call, so the cases of a table can share a folder.
// The check on the descriptor is an EXPECT because gtest's ASSERT macros can't be used in a
// function that returns a value.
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
    // Stands beside the movie header, in one case before it, so the reader has to step over a box
    // it doesn't want inside 'moov' as well.
    const std::string track = Box("trak", std::string(40, 't'));
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<std::int64_t> expected;
    };
    // The sizes carry the edge cases. A size of 0 means that the box runs to the end of the file,
    // while 999999 reaches past the end and 3 is less than the eight header bytes; after either of
    // these the intact 'moov' behind must not be used. The cut file keeps 14 bytes after 'ftyp':
    // the 'moov' header and six bytes of the 'mvhd' header, which ends in the middle of its type.
    // A recorded time of 0 means no time, not 1904.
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
    // A movie needn't start with 'ftyp': an empty 'wide' box in front of the media data counts
    // too.
    EXPECT_TRUE(looks(Box("wide", "") + Box("mdat", "x")));
    EXPECT_FALSE(looks("\xFF\xD8\xFF\xE0 JFIF"));
    // The type comes after a four-byte size, so these letters at the very start are no box.
    EXPECT_FALSE(looks("ftyp"));
}

// A movie without a maker's mark counts in UTC: its capture time carries offset 0.
TEST(MovieHeader, GivesTheCaptureTimeOfAMovie) {
    TempFolder folder;
    folder.MakeFile("clip.mov", kFileType + Box("moov", MovieHeader(0, kSince1904)));
    const int fd = open(folder.At("clip.mov").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const std::optional<CaptureStamp> stamp = ReadCaptureStamp(fd);
    close(fd);
    ASSERT_TRUE(stamp.has_value());
    // Instants are in nanoseconds since 1970, hence the factor. No zone is set in this test, as a
    // time counted in UTC comes out the same everywhere.
    EXPECT_EQ(CaptureInstant(*stamp), kSince1970 * 1000000000);
}

std::optional<CaptureStamp> MovieStampOf(const TempFolder& folder, const std::string& bytes) {
    folder.MakeFile("clip.mp4", bytes);
    const int fd = open(folder.At("clip.mp4").c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    std::optional<CaptureStamp> stamp = ReadCaptureStamp(fd);
    close(fd);
    return stamp;
}

// The marks of the rule, built into a movie the way each maker writes them.
std::string MovieWithMark(const MakerRule& rule, std::int64_t headerSeconds) {
    test::MovieParts parts;
    parts.headerSeconds = headerSeconds;
    // A brand mark goes first because MovieFile takes the first four characters as the major
    // brand. A new kind of place in MakerRule needs its own case here, or the movie is built
    // without a mark.
    switch (rule.where) {
        case MakerRule::Where::Brand:
            parts.brands = std::string(rule.mark) + "mp42iso2";
            break;
        case MakerRule::Where::UserData:
            parts.movieExtra = test::UserDataMark(rule.mark);
            break;
        case MakerRule::Where::Uuid:
            // Sony writes its uuid boxes at the top, Canon inside the movie box.
            parts.topExtra = test::UuidBox(rule.mark, "metadata");
            parts.movieExtra = test::UuidBox(rule.mark, "metadata");
            break;
    }
    return test::MovieFile(parts);
}

// Each entry of the rule decides how the header time of a movie with its
// mark is read; a movie with none counts in UTC, as the format says.
TEST(MovieHeader, EachMakerRuleReadsTheHeaderAsItsMakerWritesIt) {
    TempFolder folder;
    const test::ScopedTimeZone tokyo("JST-9");
    // The rules come from the code under test, so a rule added there is checked here without a new
    // row.
    for (const MakerRule& rule : MakerRules()) {
        const std::optional<CaptureStamp> stamp =
            MovieStampOf(folder, MovieWithMark(rule, kSince1970));
        ASSERT_TRUE(stamp.has_value()) << rule.maker;
        EXPECT_EQ(stamp->basis, rule.basis) << rule.maker;
        // A local header of 10:00 in Tokyo is 01:00 UTC, nine hours before the same figures
        // counted as UTC.
        const std::int64_t expected =
            rule.basis == TimeBasis::HeaderLocal ? kSince1970 - 9 * 3600 : kSince1970;
        EXPECT_EQ(CaptureInstant(*stamp), expected * 1000000000) << rule.maker;
    }
    const std::optional<CaptureStamp> plain =
        MovieStampOf(folder, test::MovieFile({"mp42isom", kSince1970, "", ""}));
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->basis, TimeBasis::HeaderUtc);
    EXPECT_EQ(CaptureInstant(*plain), kSince1970 * 1000000000);
}

// A date the movie carries with its offset wins over the header and over
// any maker's habit; one without an offset tells nothing.
TEST(MovieHeader, ADateWithItsOffsetWinsOverTheHeader) {
    TempFolder folder;
    // New York is four hours behind UTC on this date, so a header wrongly read as local would give
    // 14:00 UTC, which matches neither the 10:00 of the header nor the 10:30 of the carried date.
    const test::ScopedTimeZone newYork("EST5EDT,M3.2.0,M11.1.0");
    const std::string canon = test::UserDataMark("CNCV");
    const std::string xmp =
        std::string("\xBE\x7A\xCF\xCB\x97\xA9\x42\xE8\x9C\x71\x99\x94\x91\xE3\xAF\xAC", 16);
    // Two cases need their exact sizes. The four 'meta' boxes of 250012 bytes come to 1000048, and
    // the padded uuid box takes the total past 1100000, so its date is left unread and the header
    // counts. The damaged list promises nine keys, but its first key claims 255 bytes where only
    // eight are left; the length 12 is spelled out because the text begins with a zero byte, which
    // would otherwise end it at once.
    struct Case {
        const char* what;
        test::MovieParts parts;
        std::int64_t expected;  // seconds since 1970
        TimeBasis basis;
    };
    // Header 10:00 counted as UTC; the carried date says 19:30 at +09:00 (10:30 UTC).
    const Case cases[] = {
        {"Apple's creation date in a QuickTime meta box",
         {"qt  ", kSince1970, test::AppleCreationDate("2024-05-01T19:30:00+0900"), ""},
         kSince1970 + 1800,
         TimeBasis::Recorded},
        {"Apple's creation date in an MP4 meta box, beside a Canon mark",
         {"isom", kSince1970, canon + test::AppleCreationDate("2024-05-01T19:30:00+09:00", true),
          ""},
         kSince1970 + 1800,
         TimeBasis::Recorded},
        {"an XMP packet's date with its offset",
         {"mp42", kSince1970, "",
          test::UuidBox(
              xmp, "<x:xmpmeta><rdf:Description xmp:CreateDate=\"2024-05-01T19:30:00+09:00\"/>")},
         kSince1970 + 1800,
         TimeBasis::Recorded},
        {"an XML CreationDate as Sony writes it",
         {"XAVC", kSince1970, "",
          test::Atom(
              "meta",
              std::string(4, '\0') +
                  test::Atom(
                      "xml ",
                      "<NonRealTimeMeta><CreationDate value=\"2024-05-01T19:30:00+09:00\"/>"))},
         kSince1970 + 1800,
         TimeBasis::Recorded},
        {"a date behind a megabyte of other metadata is not looked for",
         {"mp42", kSince1970, "",
          test::Atom("meta", std::string(4, '\0') + std::string(250000, 'x')) +
              test::Atom("meta", std::string(4, '\0') + std::string(250000, 'x')) +
              test::Atom("meta", std::string(4, '\0') + std::string(250000, 'x')) +
              test::Atom("meta", std::string(4, '\0') + std::string(250000, 'x')) +
              test::UuidBox(xmp, "<rdf:Description xmp:CreateDate=\"2024-05-01T19:30:00+09:00\"/>" +
                                     std::string(100000, ' '))},
         kSince1970,
         TimeBasis::HeaderUtc},
        {"Apple's date without an offset leaves the header",
         {"qt  ", kSince1970, test::AppleCreationDate("2024-05-01T19:30:00"), ""},
         kSince1970,
         TimeBasis::HeaderUtc},
        {"a damaged key list leaves the header",
         {"qt  ", kSince1970,
          test::Atom("meta", test::Atom("keys", std::string(4, '\0') +
                                                    std::string("\0\0\0\x09\0\0\0\xFFmdta", 12))),
          ""},
         kSince1970,
         TimeBasis::HeaderUtc},
    };
    for (const Case& c : cases) {
        const std::optional<CaptureStamp> stamp = MovieStampOf(folder, test::MovieFile(c.parts));
        ASSERT_TRUE(stamp.has_value()) << c.what;
        EXPECT_EQ(stamp->basis, c.basis) << c.what;
        EXPECT_EQ(CaptureInstant(*stamp), c.expected * 1000000000) << c.what;
    }
}

// The user's choice overrides the maker rule for header times only.
TEST(MovieHeader, TheVideoTimeChoiceReadsHeaderTimesOnly) {
    const test::ScopedTimeZone tokyo("JST-9");
    CaptureStamp header;
    header.wallSeconds = kSince1970;
    header.basis = TimeBasis::HeaderLocal;
    // Keeps the default basis, which the last case expects to be Recorded. It has no offset
    // either, so Tokyo time applies to it.
    CaptureStamp photo;
    photo.wallSeconds = kSince1970;
    struct Case {
        const char* what;
        CaptureStamp stamp;
        VideoTime choice;
        std::int64_t expected;
        TimeBasis basis;
    };
    // Choosing UTC moves the header stamp by nine hours and changes its basis, but leaves the
    // photo's stamp as it was, although both hold the same wall-clock seconds.
    const Case cases[] = {
        {"auto keeps the maker's way", header, VideoTime::Auto, kSince1970 - 9 * 3600,
         TimeBasis::HeaderLocal},
        {"utc", header, VideoTime::Utc, kSince1970, TimeBasis::HeaderUtc},
        {"local", header, VideoTime::Local, kSince1970 - 9 * 3600, TimeBasis::HeaderLocal},
        {"a photo's time stays", photo, VideoTime::Utc, kSince1970 - 9 * 3600, TimeBasis::Recorded},
    };
    for (const Case& c : cases) {
        const CaptureStamp read = WithVideoTime(c.stamp, c.choice);
        EXPECT_EQ(read.basis, c.basis) << c.what;
        EXPECT_EQ(CaptureInstant(read), c.expected * 1000000000) << c.what;
    }
}

TEST(MovieHeader, ParsesDatesWithTheirOffsets) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> offset;  // no value: no date
        std::int32_t nanoseconds = 0;
    };
    // Offsets are in minutes and the sign covers both parts: -05:30 is -(5 * 60 + 30) = -330. A
    // fraction is scaled to nanoseconds, so .25 gives 250000000. The whole text has to match: a
    // missing or one-digit offset, colons in the date, 30 February or a trailing space each give
    // no date.
    const Case cases[] = {
        {"2024-05-01T19:30:00+09:00", 540},
        {"2024-05-01T19:30:00+0900", 540},
        {"2024-05-01T19:30:00-05:30", -330},
        {"2024-05-01T19:30:00Z", 0},
        {"2024-05-01T19:30:00.25+01:00", 60, 250000000},
        {"2024-05-01T19:30:00", std::nullopt},
        {"2024:05:01 19:30:00+09:00", std::nullopt},
        {"2024-02-30T19:30:00+09:00", std::nullopt},
        {"2024-05-01T19:30:00+9", std::nullopt},
        {"2024-05-01T19:30:00+09:00 ", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<CaptureStamp> stamp = ParseZonedDateTime(c.text);
        // Stops the test on a mismatch, so below this *c.offset has a value whenever stamp has
        // one.
        ASSERT_EQ(stamp.has_value(), c.offset.has_value()) << c.text;
        if (stamp) {
            EXPECT_TRUE(stamp->hasOffset) << c.text;
            EXPECT_EQ(stamp->offsetMinutes, *c.offset) << c.text;
            EXPECT_EQ(stamp->nanoseconds, c.nanoseconds) << c.text;
        }
    }
}

}  // namespace
}  // namespace tessaly
