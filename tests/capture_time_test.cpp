// Capture times: the EXIF texts, the instant they stand for, reading them
// from files, and reading each file once.
#include "capture_time.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <libheif/heif.h>

#include <ctime>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "camera_names.h"
#include "capture_cache.h"
#include "catalog_helpers.h"
#include "catalog_order.h"
#include "clock_text.h"
#include "exif_fixture.h"
#include "folder_scan.h"
#include "fuse_mount.h"
#include "temp_folder.h"
#include "time_zone.h"

namespace tessaly {
namespace {

using test::BoxedHeifWithExif;
using test::Cr3WithExif;
using test::ExifTimes;
using test::HeicWithExif;
using test::JpegWithExif;
using test::RafWithJpeg;
using test::TempFolder;
using test::TiffWithExif;
using test::Utc;

constexpr std::int64_t kSecond = 1000000000;

TEST(CaptureTime, ParsesTheExifDateAndTime) {
    using namespace std::string_view_literals;
    struct Case {
        std::string_view text;
        std::optional<std::int64_t> expected;  // seconds of the fields read as UTC
    };
    const Case cases[] = {
        {"2024:05:01 10:00:00"sv, Utc(2024, 5, 1, 10, 0, 0)},
        {"2024:05:01 10:00:00\0"sv, Utc(2024, 5, 1, 10, 0, 0)},
        {"2024-05-01T23:59:59"sv, Utc(2024, 5, 1, 23, 59, 59)},
        {"2024/02/29 00:00:00"sv, Utc(2024, 2, 29, 0, 0, 0)},
        {"1969:12:31 23:59:59"sv, -1},
        {"2023:02:29 00:00:00"sv, std::nullopt},
        {"2024:13:01 00:00:00"sv, std::nullopt},
        {"2024:05:01 24:00:00"sv, std::nullopt},
        {"2024:05:01 10:60:00"sv, std::nullopt},
        {"0000:00:00 00:00:00"sv, std::nullopt},
        {"    :  :     :  :  "sv, std::nullopt},
        {"2024:05:01 10:00"sv, std::nullopt},
        {"2024:05:01_10:00:00"sv, std::nullopt},
        {""sv, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<CaptureStamp> stamp = ParseExifDateTime(c.text);
        ASSERT_EQ(stamp.has_value(), c.expected.has_value()) << c.text;
        if (stamp) {
            EXPECT_EQ(stamp->wallSeconds, *c.expected) << c.text;
            EXPECT_EQ(stamp->nanoseconds, 0) << c.text;
            EXPECT_FALSE(stamp->hasOffset) << c.text;
        }
    }
}

TEST(CaptureTime, ParsesSubSecondsAndOffsets) {
    struct SubSeconds {
        const char* text;
        std::int32_t nanos;
    };
    for (const SubSeconds& c : std::initializer_list<SubSeconds>{{"25", 250000000},
                                                                 {"5", 500000000},
                                                                 {"007", 7000000},
                                                                 {" 12", 120000000},
                                                                 {"123456789012", 123456789},
                                                                 {"", 0},
                                                                 {"x5", 0}}) {
        EXPECT_EQ(ParseSubSeconds(c.text), c.nanos) << c.text;
    }
    struct Offset {
        const char* text;
        std::optional<std::int32_t> minutes;
    };
    for (const Offset& c : std::initializer_list<Offset>{{"+09:00", 540},
                                                         {"-05:30", -330},
                                                         {"+00:00", 0},
                                                         {"+09:00 ", 540},
                                                         {"+0900", std::nullopt},
                                                         {"   :  ", std::nullopt},
                                                         {"Z", std::nullopt},
                                                         {"+24:00", std::nullopt},
                                                         {"", std::nullopt}}) {
        EXPECT_EQ(ParseTimeOffset(c.text), c.minutes) << c.text;
    }
}

TEST(CaptureTime, AnInstantByItsOffsetOrInLocalTime) {
    const test::ScopedTimeZone zone(test::kCentralEurope);
    const std::int64_t wall = Utc(2024, 5, 1, 10, 0, 0);
    // With an offset the zone of the machine plays no part.
    EXPECT_EQ(CaptureInstant({wall, 250000000, 540, true}),
              (wall - 9 * 3600) * kSecond + 250000000);
    EXPECT_EQ(CaptureInstant({wall, 0, -300, true}), (wall + 5 * 3600) * kSecond);
    // Without one it is the local time of the machine: summer time in May, winter time in January.
    EXPECT_EQ(CaptureInstant({wall, 0, 0, false}), (wall - 2 * 3600) * kSecond);
    const std::int64_t winter = Utc(2024, 1, 15, 10, 0, 0);
    EXPECT_EQ(CaptureInstant({winter, 0, 0, false}), (winter - 3600) * kSecond);
    // The night the clocks go back, 02:30 comes twice: the first. The night
    // they skip 02:00 to 03:00, 02:30 is read with winter time's offset.
    EXPECT_EQ(CaptureInstant({Utc(2023, 10, 29, 2, 30, 0), 0, 0, false}),
              Utc(2023, 10, 29, 0, 30, 0) * kSecond);
    EXPECT_EQ(CaptureInstant({Utc(2023, 10, 29, 3, 30, 0), 0, 0, false}),
              Utc(2023, 10, 29, 2, 30, 0) * kSecond);
    EXPECT_EQ(CaptureInstant({Utc(2024, 3, 31, 2, 30, 0), 0, 0, false}),
              Utc(2024, 3, 31, 1, 30, 0) * kSecond);
    {
        const test::ScopedTimeZone utc("UTC0");
        EXPECT_EQ(CaptureInstant({wall, 0, 0, false}), wall * kSecond);
    }
    // Beyond what the catalog's instants hold.
    EXPECT_FALSE(CaptureInstant({Utc(9999, 1, 1, 0, 0, 0), 0, 0, true}).has_value());
}

TEST(CaptureTime, FormatsAnInstantAsTheListShowsTimes) {
    const test::ScopedTimeZone zone("UTC0");
    const std::int64_t at = Utc(2024, 5, 1, 10, 0, 0) * kSecond;
    EXPECT_EQ(FormatInstant(at), "2024/05/01 10:00:00");
    EXPECT_EQ(FormatInstant(at + 250000000), "2024/05/01 10:00:00.25");
    EXPECT_EQ(FormatInstant(at + 7000000), "2024/05/01 10:00:00.007");
    EXPECT_EQ(FormatInstant(at + 999), "2024/05/01 10:00:00");
    EXPECT_EQ(FormatInstant(-kSecond / 2), "1969/12/31 23:59:59.5");
}

// The capture time ReadCaptureStamp finds in a file of these bytes.
std::optional<CaptureStamp> StampOfBytes(const TempFolder& folder, const std::string& bytes) {
    folder.MakeFile("probe", bytes);
    const int fd = open(folder.At("probe").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        ADD_FAILURE() << "cannot open the probe";
        return std::nullopt;
    }
    std::optional<CaptureStamp> stamp = ReadCaptureStamp(fd);
    close(fd);
    return stamp;
}

// A JPEG segment of `size` bytes of the given kind, its content all `fill`.
std::string Segment(unsigned char kind, std::size_t size, char fill = 'x') {
    std::string segment = {'\xFF', static_cast<char>(kind), static_cast<char>((size + 2) >> 8),
                           static_cast<char>((size + 2) & 0xFF)};
    segment.append(size, fill);
    return segment;
}

TEST(ReadCaptureStamp, FindsTheTimeWhereFilesKeepIt) {
    TempFolder folder;
    const ExifTimes full = {"2024:05:01 10:00:00", "25", "+09:00", "2024:05:01 10:00:01"};
    const CaptureStamp expected = {Utc(2024, 5, 1, 10, 0, 0), 250000000, 540, true};
    const std::string withExif = JpegWithExif(full);
    // The same EXIF segment behind a JFIF segment, and behind a colour
    // profile so large that the EXIF segment starts past what is read first.
    const std::string tiffPart = withExif.substr(2, withExif.size() - 4);
    const std::string afterJfif = "\xFF\xD8" + Segment(0xE0, 14) + tiffPart + "\xFF\xD9";
    const std::string afterProfile =
        "\xFF\xD8" + Segment(0xE2, 65000) + Segment(0xE2, 65000) + tiffPart + "\xFF\xD9";

    struct Case {
        const char* what;
        std::string bytes;
        std::optional<CaptureStamp> expected;
    };
    const Case cases[] = {
        {"original time with sub-seconds and offset", withExif, expected},
        {"after a JFIF segment", afterJfif, expected},
        {"past the first 64 KiB", afterProfile, expected},
        {"only the digitized time", JpegWithExif({"", "", "", "2024:05:01 09:00:00"}),
         CaptureStamp{Utc(2024, 5, 1, 9, 0, 0), 0, 0, false}},
        {"a blank original time gives way to the digitized one",
         JpegWithExif({"    :  :     :  :  ", "", "", "2024:05:01 09:00:00"}),
         CaptureStamp{Utc(2024, 5, 1, 9, 0, 0), 0, 0, false}},
        {"a TIFF-based raw file", TiffWithExif({"2023:12:24 18:30:00", "5", "-05:00", ""}),
         CaptureStamp{Utc(2023, 12, 24, 18, 30, 0), 500000000, -300, true}},
        // libexiv2 finds the Exif item of a phone's HEIF layout, but misplaces
        // it in a file whose picture libheif crops to a height of no whole
        // number of blocks: libheif reads that.
        {"a HEIF laid out as phones write it", BoxedHeifWithExif(full), expected},
        {"a HEIC encoded by libheif", HeicWithExif(full), expected},
        {"a cropped HEIC encoded by libheif", HeicWithExif(full, 64, 36), expected},
        {"a HEIC with a thumbnail, whose times are digitized only",
         HeicWithExif({"", "", "", "2024:05:01 09:00:00"}, 256, 192, 96),
         CaptureStamp{Utc(2024, 5, 1, 9, 0, 0), 0, 0, false}},
        {"a HEIC without EXIF", HeicWithExif({}), std::nullopt},
        {"a CR3", Cr3WithExif(full), expected},
        {"a CR3 whose metadata lies past the first MiB", Cr3WithExif(full, {}, 2 << 20), expected},
        {"a RAF", RafWithJpeg(withExif), expected},
        {"a RAF whose JPEG has no EXIF", RafWithJpeg("\xFF\xD8\xFF\xD9"), std::nullopt},
        {"a JPEG without EXIF", "\xFF\xD8" + Segment(0xE0, 14) + Segment(0xDA, 4) + "\xFF\xD9",
         std::nullopt},
        {"EXIF without a time", JpegWithExif({}), std::nullopt},
        {"a text file", "2024:05:01 10:00:00", std::nullopt},
        {"an empty file", "", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StampOfBytes(folder, c.bytes), c.expected) << c.what;
    }
}

TEST(ReadCaptureStamp, ADamagedFileRecordsNoTime) {
    TempFolder folder;
    const std::string whole = JpegWithExif({"2024:05:01 10:00:00", "", "", ""});
    std::string scrambled = whole;
    for (std::size_t i = 12; i < scrambled.size() - 2; i += 3) {
        scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5A);
    }
    const ExifTimes times = {"2024:05:01 10:00:00", "", "", ""};
    const std::string heic = HeicWithExif(times);
    const std::string cr3 = Cr3WithExif(times);
    const std::string raf = RafWithJpeg(whole);
    struct Case {
        const char* what;
        std::string bytes;
        bool recordsNone;  // false: garbled, it may still find a time
    };
    const Case cases[] = {
        {"cut short within the EXIF data", whole.substr(0, 30), true},
        {"cut short within the segment header", whole.substr(0, 8), true},
        {"a segment length that cannot be", std::string("\xFF\xD8\xFF\xE1\x00\x01", 6), true},
        {"fill bytes and nothing else", "\xFF\xD8" + std::string(100, '\xFF'), true},
        {"a TIFF cut short", TiffWithExif({"2024:05:01 10:00:00", "", "", ""}).substr(0, 20), true},
        {"a first directory far beyond the end", std::string("II*\0\xFF\xFF\xFF\x7F", 8), true},
        {"its directories garbled", scrambled, false},
        {"a HEIC cut short", heic.substr(0, heic.size() / 2), true},
        {"a HEIC cut within its boxes", heic.substr(0, 200), true},
        {"a CR3 cut within its metadata", cr3.substr(0, cr3.size() / 2), true},
        {"a RAF cut within its JPEG", raf.substr(0, 160), true},
    };
    for (const Case& c : cases) {
        // Whatever it finds, it finds without crashing.
        const std::optional<CaptureStamp> stamp = StampOfBytes(folder, c.bytes);
        if (c.recordsNone) {
            EXPECT_FALSE(stamp.has_value()) << c.what;
        }
    }
}

// A folder of files and their order by capture time, as the list gets it.
class TakenOrder : public ::testing::Test {
protected:
    // The order of the files in the folder (or in its subfolder within), by
    // their paths below it.
    std::vector<std::string> Ordered(int recursive = 1, const std::string& within = {}) {
        const std::string top = within.empty() ? folder.Path() : folder.At(within);
        const std::int32_t count = ScanFolder(catalog, top, "*", recursive);
        EXPECT_EQ(SortCatalog(catalog, SortMode::SortByTaken, count), "");
        std::vector<std::string> paths;
        for (const FileEntry& entry : catalog.entries) {
            const std::string path = JoinPath(entry.folder, entry.name);
            paths.push_back(path.substr(top.size() + 1));
        }
        return paths;
    }

    // A share over the folder "backing", mounted on "share", that counts the
    // files read through it.
    test::ReadCountingShare Share() {
        folder.MakeFolder("backing");
        folder.MakeFolder("share");
        return {TESSALY_SHARE_FS, folder.At("backing"), folder.At("share"), folder.At("share.log")};
    }

    void Photo(const std::string& path, const ExifTimes& times, time_t mtime) {
        folder.MakeFile(path, JpegWithExif(times), mtime);
    }

    const test::ScopedTimeZone zone{test::kCentralEurope};
    TempFolder folder;
    FileCatalog catalog;
};

// Two cards and a phone dump whose file times an earlier copy reset: the
// newest file time is on the oldest picture.
TEST_F(TakenOrder, TwoCamerasAndAPhoneInShutterOrder) {
    const time_t copied = 1720000000;
    // Camera A's counter wrapped from 100CANON into 101CANON; its clock kept local time.
    Photo("cardA/DCIM/100CANON/IMG_9998.JPG", {"2024:05:01 09:00:00", "", "", ""}, copied + 9);
    Photo("cardA/DCIM/100CANON/IMG_9999.JPG", {"2024:05:01 09:30:00", "", "", ""}, copied + 8);
    Photo("cardA/DCIM/101CANON/IMG_0001.JPG", {"2024:05:01 11:00:00", "", "", ""}, copied + 7);
    // Camera B between them, with sub-seconds.
    Photo("cardB/DCIM/100NIKON/DSC_0500.JPG", {"2024:05:01 10:00:00", "50", "", ""}, copied + 6);
    Photo("cardB/DCIM/100NIKON/DSC_0501.JPG", {"2024:05:01 12:00:00", "", "", ""}, copied + 5);
    // The phone records its offset: 10:15 +02:00 is local 10:15, 09:45 +01:00 is local 10:45.
    Photo("phone/IMG_20240501_101500.jpg", {"2024:05:01 10:15:00", "", "+02:00", ""}, copied + 4);
    Photo("phone/IMG_20240501_094500.jpg", {"2024:05:01 09:45:00", "", "+01:00", ""}, copied + 3);
    // A picture without metadata counts by its file time: 2024-05-01 11:30 CEST.
    folder.MakeFile("phone/screenshot.png", "not a photo", Utc(2024, 5, 1, 9, 30, 0));

    EXPECT_EQ(Ordered(), (std::vector<std::string>{
                             "cardA/DCIM/100CANON/IMG_9998.JPG",
                             "cardA/DCIM/100CANON/IMG_9999.JPG",
                             "cardB/DCIM/100NIKON/DSC_0500.JPG",
                             "phone/IMG_20240501_101500.jpg",
                             "phone/IMG_20240501_094500.jpg",
                             "cardA/DCIM/101CANON/IMG_0001.JPG",
                             "phone/screenshot.png",
                             "cardB/DCIM/100NIKON/DSC_0501.JPG",
                         }));
    // Each entry tells which time placed it.
    ASSERT_EQ(catalog.taken.size(), catalog.entries.size());
    for (std::size_t i = 0; i < catalog.taken.size(); ++i) {
        EXPECT_EQ(catalog.taken[i] == kNoCaptureTime, catalog.entries[i].name == "screenshot.png")
            << catalog.entries[i].name;
    }
}

TEST_F(TakenOrder, ABurstWithinOneSecond) {
    const time_t copied = 1720000000;
    // With sub-seconds they decide; files of one time stay in folder, then name order.
    Photo("100CANON/IMG_0007.JPG", {"2024:05:01 10:00:00", "75", "", ""}, copied);
    Photo("100CANON/IMG_0005.JPG", {"2024:05:01 10:00:00", "25", "", ""}, copied + 1);
    Photo("100CANON/IMG_0006.JPG", {"2024:05:01 10:00:00", "50", "", ""}, copied + 2);
    Photo("100CANON/IMG_0008.JPG", {"2024:05:01 10:00:00", "75", "", ""}, copied + 3);
    // Without them, the counter's order, also across the wrap into the next folder.
    Photo("101CANON/IMG_0001.JPG", {"2024:05:01 10:00:01", "", "", ""}, copied + 4);
    Photo("100CANON/IMG_9999.JPG", {"2024:05:01 10:00:01", "", "", ""}, copied + 5);
    Photo("100CANON/IMG_9998.JPG", {"2024:05:01 10:00:01", "", "", ""}, copied + 6);

    EXPECT_EQ(Ordered(), (std::vector<std::string>{"100CANON/IMG_0005.JPG", "100CANON/IMG_0006.JPG",
                                                   "100CANON/IMG_0007.JPG", "100CANON/IMG_0008.JPG",
                                                   "100CANON/IMG_9998.JPG", "100CANON/IMG_9999.JPG",
                                                   "101CANON/IMG_0001.JPG"}));
}

// A phone's HEIC, a camera's HEIF, CR3 and RAF files and a JPEG, copied
// without their times: the newest file time is on the oldest picture. Those
// cut short go by their file times.
TEST_F(TakenOrder, TodaysPhonesAndCamerasInShutterOrder) {
    const time_t copied = 1720000000;
    const auto times = [](const char* original) { return ExifTimes{original, "", "", ""}; };
    folder.MakeFile("phone/IMG_0001.HEIC", HeicWithExif(times("2024:05:01 09:00:00"), 64, 36),
                    copied + 9);
    folder.MakeFile("sony/DSC00002.HIF", BoxedHeifWithExif(times("2024:05:01 09:10:00")),
                    copied + 8);
    folder.MakeFile("canon/IMG_0003.CR3", Cr3WithExif(times("2024:05:01 09:20:00")), copied + 7);
    folder.MakeFile("fuji/DSCF0004.RAF", RafWithJpeg(JpegWithExif(times("2024:05:01 09:30:00"))),
                    copied + 6);
    folder.MakeFile("phone/IMG_0005.AVIF",
                    HeicWithExif(times("2024:05:01 09:40:00"), 64, 64, 0, heif_compression_AV1),
                    copied + 5);
    // 09:15 and 09:25 CEST by their file times.
    const std::string heic = HeicWithExif(times("2024:05:01 12:00:00"));
    const std::string cr3 = Cr3WithExif(times("2024:05:01 12:00:00"));
    folder.MakeFile("phone/IMG_0006.HEIC", heic.substr(0, heic.size() / 2),
                    Utc(2024, 5, 1, 7, 15, 0));
    folder.MakeFile("canon/IMG_0007.CR3", cr3.substr(0, cr3.size() / 2), Utc(2024, 5, 1, 7, 25, 0));

    EXPECT_EQ(Ordered(), (std::vector<std::string>{
                             "phone/IMG_0001.HEIC",
                             "sony/DSC00002.HIF",
                             "phone/IMG_0006.HEIC",
                             "canon/IMG_0003.CR3",
                             "canon/IMG_0007.CR3",
                             "fuji/DSCF0004.RAF",
                             "phone/IMG_0005.AVIF",
                         }));
}

TEST_F(TakenOrder, DamagedAndUnreadableFilesGoByTheirFileTimes) {
    const std::string whole = JpegWithExif({"2024:05:01 10:00:00", "", "", ""});
    folder.MakeFile("b_cut.jpg", whole.substr(0, 40), Utc(2024, 5, 1, 7, 0, 0));  // 09:00 CEST
    Photo("c_good.jpg", {"2024:05:01 10:00:00", "", "", ""}, Utc(2000, 1, 1, 0, 0, 0));
    folder.MakeFile("a_garbage.jpg", std::string("\xFF\xD8\xFF\xE1\x00\x01 garbage", 14),
                    Utc(2024, 5, 1, 9, 0, 0));                         // 11:00 CEST
    folder.MakeFile("d_locked.jpg", whole, Utc(2024, 5, 1, 6, 0, 0));  // 08:00 CEST
    chmod(folder.At("d_locked.jpg").c_str(), 0);
    const bool unreadable = access(folder.At("d_locked.jpg").c_str(), R_OK) != 0;

    const std::vector<std::string> order = Ordered(0);
    if (unreadable) {
        EXPECT_EQ(order, (std::vector<std::string>{"d_locked.jpg", "b_cut.jpg", "c_good.jpg",
                                                   "a_garbage.jpg"}));
    } else {
        // Run with the rights to read anything: the locked file tells its time.
        EXPECT_EQ(order, (std::vector<std::string>{"b_cut.jpg", "c_good.jpg", "d_locked.jpg",
                                                   "a_garbage.jpg"}));
    }
}

// Local times of one pass on either side of the night the clocks go back
// each take the offset of their own day.
TEST_F(TakenOrder, LocalTimesAroundTheClockChange) {
    Photo("a.jpg", {"2023:10:27 12:00:00", "", "", ""}, 1720000000);  // CEST
    Photo("b.jpg", {"2023:10:28 23:30:00", "", "", ""}, 1720000000);  // CEST
    Photo("c.jpg", {"2023:10:29 02:30:00", "", "", ""}, 1720000000);  // twice: the first
    Photo("d.jpg", {"2023:10:29 12:00:00", "", "", ""}, 1720000000);  // CET
    Photo("e.jpg", {"2023:10:30 08:00:00", "", "", ""}, 1720000000);  // CET
    ASSERT_EQ(Ordered(0), (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}));
    const std::vector<std::int64_t> expected = {
        Utc(2023, 10, 27, 10, 0, 0) * kSecond, Utc(2023, 10, 28, 21, 30, 0) * kSecond,
        Utc(2023, 10, 29, 0, 30, 0) * kSecond, Utc(2023, 10, 29, 11, 0, 0) * kSecond,
        Utc(2023, 10, 30, 7, 0, 0) * kSecond};
    EXPECT_EQ(catalog.taken, expected);
}

// A time zone's daylight saving time does not move a time that carries its offset.
TEST_F(TakenOrder, OffsetsOfTwoZones) {
    // 18:00 -05:00 on 30 April is 23:00 UTC; 07:30 +09:00 on 1 May is 22:30 UTC on 30 April.
    Photo("newyork.jpg", {"2024:04:30 18:00:00", "", "-05:00", ""}, 1720000000);
    Photo("tokyo.jpg", {"2024:05:01 07:30:00", "", "+09:00", ""}, 1720000001);
    // A camera without an offset, on local time: 00:45 CEST on 1 May is 22:45 UTC.
    Photo("local.jpg", {"2024:05:01 00:45:00", "", "", ""}, 1720000002);
    EXPECT_EQ(Ordered(0), (std::vector<std::string>{"tokyo.jpg", "local.jpg", "newyork.jpg"}));
}

TEST_F(TakenOrder, ReadsEachFileOnceUntilItChanges) {
    const test::ReadCountingShare share = Share();
    if (share.Unavailable()) {
        GTEST_SKIP() << "no FUSE mount on this machine: " << share.Problem();
    }
    ASSERT_TRUE(share.Mounted()) << share.Problem();
    for (int i = 0; i < 100; ++i) {
        Photo("share/p" + std::to_string(i) + ".jpg", {"2024:05:01 10:00:00", "", "", ""},
              1720000000);
    }
    Ordered(0, "share");
    EXPECT_EQ(share.Reads(), 100u);
    Ordered(0, "share");
    EXPECT_EQ(share.Reads(), 100u);  // nothing read again

    // A file written anew is read anew, even with its old size and file time.
    // (The status change time moves on with the system's coarse clock: wait for it.)
    usleep(20000);
    Photo("share/p7.jpg", {"2024:05:01 09:00:00", "", "", ""}, 1720000000);
    EXPECT_EQ(Ordered(0, "share").front(), "p7.jpg");
    EXPECT_EQ(share.Reads(), 101u);
    EXPECT_EQ(share.Reads("p7.jpg"), 2u);
}

// A time without an offset is local time: kept from an earlier read, it
// still follows a change of the time zone.
TEST_F(TakenOrder, AKeptLocalTimeFollowsTheTimeZone) {
    const test::ReadCountingShare share = Share();
    if (share.Unavailable()) {
        GTEST_SKIP() << "no FUSE mount on this machine: " << share.Problem();
    }
    ASSERT_TRUE(share.Mounted()) << share.Problem();
    Photo("share/local.jpg", {"2024:05:01 10:00:00", "", "", ""}, 1720000000);
    Photo("share/tokyo.jpg", {"2024:05:01 17:30:00", "", "+09:00", ""}, 1720000000);  // 08:30 UTC
    EXPECT_EQ(Ordered(0, "share"),
              (std::vector<std::string>{"local.jpg", "tokyo.jpg"}));  // 08:00 UTC
    {
        const test::ScopedTimeZone utc("UTC0");
        EXPECT_EQ(Ordered(0, "share"), (std::vector<std::string>{"tokyo.jpg", "local.jpg"}));
        EXPECT_EQ(catalog.taken.at(1), Utc(2024, 5, 1, 10, 0, 0) * kSecond);
    }
    EXPECT_EQ(share.Reads(), 2u);  // neither was read twice
}

// The camera a picture names, as the dry run and the list show it.
TEST(ReadCaptureRecord, NamesTheCameraAsItNamesItself) {
    TempFolder folder;
    const ExifTimes time = {"2024:05:01 09:00:00", "", "", ""};
    struct Case {
        const char* what;
        test::CameraTags tags;
        CameraName read;
        const char* label;
    };
    const Case cases[] = {
        {"model repeats the make",
         {"Canon", "Canon EOS R5", "012345"},
         {"Canon", "Canon EOS R5", "012345"},
         "Canon EOS R5"},
        {"model alone", {"Apple", "iPhone XR", ""}, {"Apple", "iPhone XR", ""}, "Apple iPhone XR"},
        {"make of two words",
         {"NIKON CORPORATION", "NIKON Z 6", ""},
         {"NIKON CORPORATION", "NIKON Z 6", ""},
         "NIKON Z 6"},
        {"blanks and control characters",
         {" SONY  ", "ILCE-1\x1b[2J", ""},
         {"SONY", "ILCE-1?[2J", ""},
         "SONY ILCE-1?[2J"},
        {"no camera", {"", "", ""}, {"", "", ""}, ""},
    };
    for (const Case& c : cases) {
        folder.MakeFile("probe.jpg", test::JpegWithCamera(time, c.tags));
        const int fd = open(folder.At("probe.jpg").c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        const CaptureRecord record = ReadCaptureRecord(fd);
        close(fd);
        EXPECT_TRUE(record.stamp.has_value()) << c.what;
        EXPECT_EQ(record.camera, c.read) << c.what;
        EXPECT_EQ(CameraLabel(record.camera), c.label) << c.what;
        EXPECT_EQ(CameraOfNumber(CameraNumber(record.camera)), c.read) << c.what;
    }
    EXPECT_EQ(CameraNumber(CameraName{"Canon", "Canon EOS R5", "1"}),
              CameraNumber(CameraName{"Canon", "Canon EOS R5", "1"}));
    EXPECT_NE(CameraNumber(CameraName{"Canon", "Canon EOS R5", "1"}),
              CameraNumber(CameraName{"Canon", "Canon EOS R5", "2"}));
}

TEST(ClockText, ShowsTheTimeInTheClockItWasShownIn) {
    const test::ScopedTimeZone tokyo("JST-9");  // not used: the offset given counts
    const std::int64_t instant = Utc(2021, 2, 13, 17, 3) * kSecond;
    const struct {
        std::int64_t instant;
        std::int32_t offset;
        const char* plain;
        const char* rfc3339;
    } cases[] = {
        {instant, -6 * 3600, "2021/02/13 11:03:00 -06:00", "2021-02-13T11:03:00-06:00"},
        {instant, 9 * 3600, "2021/02/14 02:03:00 +09:00", "2021-02-14T02:03:00+09:00"},
        {instant + kSecond / 4, 5 * 3600 + 1800, "2021/02/13 22:33:00.25 +05:30",
         "2021-02-13T22:33:00.25+05:30"},
        {instant, 0, "2021/02/13 17:03:00 +00:00", "2021-02-13T17:03:00+00:00"},
        {-kSecond / 2, -3600, "1969/12/31 22:59:59.5 -01:00", "1969-12-31T22:59:59.5-01:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatClockTime(c.instant, c.offset), c.plain);
        EXPECT_EQ(Rfc3339ClockTime(c.instant, c.offset), c.rfc3339);
    }
}

}  // namespace
}  // namespace tessaly
