// Pictures and clips of current phones and cameras, as a whole run prepares
// them: the capture-time order of a phone's dump merged with a camera's card,
// the shots of today's formats, and the photos-and-videos choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "batch_run.h"
#include "exif_fixture.h"
#include "file_catalog.h"
#include "folder_scan.h"
#include "media_files.h"
#include "movie_fixture.h"
#include "run_helpers.h"
#include "run_plan.h"
#include "state_home.h"
#include "temp_folder.h"
#include "time_zone.h"

namespace tessaly {
namespace {

using test::TempFolder;

// Canon's uuid box, as its current cameras write it into their MP4 clips.
const std::string kCanonUuid("\x85\xc0\xb6\x87\x82\x0f\x11\xe0\x81\x11\xf4\xce\x46\x2b\x6a\x48",
                             16);

// 2024-05-01 00:00:00 counted as UTC.
constexpr std::int64_t kDay = 1714521600;

// A wall-clock time of that day, hh:mm, in seconds counted as UTC.
constexpr std::int64_t At(int hour, int minute) {
    return kDay + hour * 3600 + minute * 60;
}

// Each file's folder and name as the prepared run orders them ("card/IMG_0001.JPG").
std::vector<std::string> OrderOf(const FileCatalog& catalog, const std::string& root,
                                 std::int32_t count) {
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < count; ++i) {
        const FileEntry& entry = catalog.At(i);
        std::string folder = entry.folder.str().substr(root.size() + 1);
        names.push_back(folder + "/" + entry.name);
    }
    return names;
}

// The photos and videos of a tree, ordered as asked, shots numbered as one.
RunOptions MediaRun(const TempFolder& source, const TempFolder& dest,
                    SortMode sortMode = SortMode::SortByTaken, const char* prefix = "trip") {
    RunOptions options;
    options.sourceFolder = source.Path();
    options.destFolder = dest.Path();
    options.pattern = ScanPatterns::Media();
    options.subfolders = true;
    options.sortMode = sortMode;
    options.groupShots = true;
    options.prefix = prefix;
    return options;
}

// A phone's dump (a HEIC picture with its offset, a Live Photo's clip with
// Apple's creation date, an MP4 clip in UTC) and a camera's card (a CR3, a
// JPEG and a Canon MP4 clip in the camera's local time) merge in the order they
// were taken, wherever the computer is, as long as the camera's clock showed
// the time there.
TEST(MediaImport, APhoneDumpAndACameraCardMergeInTheOrderTaken) {
    struct Zone {
        const char* tz;
        const char* offset;       // as EXIF writes it
        const char* appleOffset;  // as Apple's creation date writes it
        std::int64_t offsetSeconds;
    };
    const Zone zones[] = {
        {"JST-9", "+09:00", "+0900", 9 * 3600},
        {"EST5EDT,M3.2.0,M11.1.0", "-04:00", "-0400", -4 * 3600},
    };
    for (const Zone& zone : zones) {
        const test::ScopedTimeZone inZone(zone.tz);
        TempFolder source;
        TempFolder dest;
        // The file times run against the order taken, as after a copy that
        // did not keep them.
        const auto fileTime = [](int taken) { return test::kOlder + 60 * (6 - taken); };
        // The phone: a HEIC picture at 19:00 and its Live Photo clip, a clip at 19:05.
        source.MakeFile("phone/IMG_1001.HEIC",
                        test::HeicWithExif({"2024:05:01 19:00:00", "", zone.offset, ""}),
                        fileTime(0));
        source.MakeFile("phone/IMG_1001.MOV",
                        test::MovieFile({"qt  ", At(19, 0) - zone.offsetSeconds,
                                         test::AppleCreationDate(
                                             std::string("2024-05-01T19:00:00") + zone.appleOffset),
                                         ""}),
                        fileTime(1));
        source.MakeFile("phone/VID_1002.MP4",
                        test::MovieFile({"mp42isom", At(19, 5) - zone.offsetSeconds, "", ""}),
                        fileTime(5));
        // The camera, its clock on local time: a CR3 at 19:02, a JPEG at
        // 19:04, a clip at 19:03.
        source.MakeFile("card/IMG_0001.CR3", test::Cr3WithExif({"2024:05:01 19:02:00", "", "", ""}),
                        fileTime(2));
        source.MakeFile("card/MVI_0002.MP4",
                        test::MovieFile({"isom", At(19, 3), test::UuidBox(kCanonUuid, "CNCV"), ""}),
                        fileTime(3));
        source.MakeFile("card/IMG_0003.JPG",
                        test::JpegWithExif({"2024:05:01 19:04:00", "", "", ""}), fileTime(4));

        FileCatalog catalog;
        const PreparedRun prepared = PrepareRun(catalog, MediaRun(source, dest), Purpose::List);
        ASSERT_EQ(prepared.refusal, "") << zone.tz;
        ASSERT_TRUE(prepared.listed) << zone.tz;
        EXPECT_EQ(OrderOf(catalog, prepared.options.sourceFolder, prepared.count),
                  (std::vector<std::string>{"phone/IMG_1001.HEIC", "phone/IMG_1001.MOV",
                                            "card/IMG_0001.CR3", "card/MVI_0002.MP4",
                                            "card/IMG_0003.JPG", "phone/VID_1002.MP4"}))
            << zone.tz;
        // The clips' header times are marked as read by rule; the rest were told.
        EXPECT_EQ(catalog.takenBasis,
                  (std::vector<TimeBasis>{TimeBasis::Recorded, TimeBasis::Recorded,
                                          TimeBasis::Recorded, TimeBasis::HeaderLocal,
                                          TimeBasis::Recorded, TimeBasis::HeaderUtc}))
            << zone.tz;
        // The Live Photo's clip shares its picture's number.
        EXPECT_EQ(catalog.At(0).destName, "trip00001.heic");
        EXPECT_EQ(catalog.At(1).destName, "trip00001.mov");
    }
}

// The user has the last word: the Canon clip read as UTC moves away from the
// pictures it was taken between.
TEST(MediaImport, TheVideoTimeChoiceOverridesTheMakerRule) {
    const test::ScopedTimeZone tokyo("JST-9");
    TempFolder source;
    TempFolder dest;
    source.MakeFile("card/IMG_0001.JPG", test::JpegWithExif({"2024:05:01 19:02:00", "", "", ""}));
    source.MakeFile("card/MVI_0002.MP4",
                    test::MovieFile({"isom", At(19, 3), test::UuidBox(kCanonUuid), ""}));
    source.MakeFile("card/IMG_0003.JPG", test::JpegWithExif({"2024:05:01 19:04:00", "", "", ""}));
    struct Case {
        VideoTime choice;
        std::vector<std::string> order;
        TimeBasis clip;
    };
    const Case cases[] = {
        {VideoTime::Auto,
         {"card/IMG_0001.JPG", "card/MVI_0002.MP4", "card/IMG_0003.JPG"},
         TimeBasis::HeaderLocal},
        {VideoTime::Local,
         {"card/IMG_0001.JPG", "card/MVI_0002.MP4", "card/IMG_0003.JPG"},
         TimeBasis::HeaderLocal},
        // 19:03 UTC is 04:03 the next morning in Tokyo.
        {VideoTime::Utc,
         {"card/IMG_0001.JPG", "card/IMG_0003.JPG", "card/MVI_0002.MP4"},
         TimeBasis::HeaderUtc},
    };
    for (const Case& c : cases) {
        RunOptions options = MediaRun(source, dest);
        options.videoTime = c.choice;
        FileCatalog catalog;
        const PreparedRun prepared = PrepareRun(catalog, options, Purpose::List);
        ASSERT_TRUE(prepared.listed);
        const std::vector<std::string> order =
            OrderOf(catalog, prepared.options.sourceFolder, prepared.count);
        EXPECT_EQ(order, c.order);
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (order[i] == "card/MVI_0002.MP4") {
                EXPECT_EQ(catalog.takenBasis[i], c.clip);
            }
        }
    }
}

// Every shot of today's formats keeps one number.
TEST(MediaImport, ShotsOfCurrentFormatsShareOneNumber) {
    struct Case {
        const char* what;
        std::vector<std::string> names;  // in the order expected
        std::vector<std::string> planned;
    };
    const Case cases[] = {
        {"a Live Photo", {"IMG_1234.HEIC", "IMG_1234.MOV"}, {"shot00001.heic", "shot00001.mov"}},
        {"a Sony RAW with its HEIF",
         {"DSC01234.ARW", "DSC01234.HIF"},
         {"shot00001.arw", "shot00001.hif"}},
        {"a Canon CR3 with its JPEG and sidecar",
         {"IMG_0001.CR3", "IMG_0001.CR3.xmp", "IMG_0001.JPG"},
         {"shot00001.cr3", "shot00001.cr3.xmp", "shot00001.jpg"}},
        {"a Canon clip with its thumbnail",
         {"MVI_0004.MP4", "MVI_0004.THM"},
         {"shot00001.mp4", "shot00001.thm"}},
    };
    for (const Case& c : cases) {
        TempFolder source;
        TempFolder dest;
        for (const std::string& name : c.names) {
            source.MakeFile(name, "picture " + name);
        }
        // A second shot after it, so that each one's number shows.
        source.MakeFile("ZZZ_9999.JPG", "another");
        const RunOptions options = MediaRun(source, dest, SortMode::SortByName, "shot");
        FileCatalog catalog;
        const PreparedRun prepared = PrepareRun(catalog, options, Purpose::List);
        ASSERT_TRUE(prepared.listed) << c.what;
        std::vector<std::string> names;
        std::vector<std::string> planned;
        for (std::int32_t i = 0; i < prepared.count; ++i) {
            names.push_back(catalog.At(i).name);
            planned.push_back(catalog.At(i).destName);
        }
        std::vector<std::string> expectedNames = c.names;
        expectedNames.push_back("ZZZ_9999.JPG");
        std::vector<std::string> expectedPlanned = c.planned;
        expectedPlanned.push_back("shot00002.jpg");
        EXPECT_EQ(names, expectedNames) << c.what;
        EXPECT_EQ(planned, expectedPlanned) << c.what;
    }
}

// The photos-and-videos choice takes every picture, raw file, clip and
// sidecar of a card in any letter case, a sidecar only with its shot, and
// leaves the card's clutter out.
TEST(MediaImport, ThePhotosAndVideosChoiceLeavesClutterOut) {
    TempFolder source;
    const std::vector<std::string> taken = {
        "DCIM/100CANON/IMG_0001.CR3",    "DCIM/100CANON/IMG_0001.CR3.xmp",
        "DCIM/100CANON/IMG_0001.JPG",    "DCIM/100CANON/MVI_0002.MP4",
        "DCIM/100CANON/MVI_0002.THM",    "DCIM/100CANON/img_0003.heic",
        "DCIM/101MSDCF/DSC01234.ARW",    "DCIM/101MSDCF/DSC01234.HIF",
        "DCIM/102_FUJI/DSCF0001.RAF",    "DCIM/103APPLE/IMG_1234.HEIC",
        "DCIM/103APPLE/IMG_1234.MOV",    "DCIM/103APPLE/IMG_1234.AAE",
        "DCIM/104NIKON/DSC_0001.NEF",    "DCIM/104NIKON/DSC_0002.Mp4",
        "PRIVATE/M4ROOT/CLIP/C0001.MP4",
    };
    const std::vector<std::string> clutter = {
        "DCIM/100CANON/CANONMSC/M0100.CTG",
        "DCIM/100CANON/IMG_0005.THM",
        "DCIM/100CANON/IMG_0006.xmp",
        "NIKON001.DSC",
        "NC_FLLST.DAT",
        "DCIM/100GOPRO/GL010001.LRV",
        "DCIM/100GOPRO/GX010001.BIN",
        "PRIVATE/M4ROOT/CLIP/C0001M01.XML",
        "PRIVATE/M4ROOT/MEDIAPRO.XML",
        "Thumbs.db",
        ".Trashes/501/IMG_0009.JPG",
        "DCIM/.thumbnails/1.jpg",
        "System Volume Information/IndexerVolumeGuid",
    };
    for (const std::string& name : taken) {
        source.MakeFile(name, "x");
    }
    for (const std::string& name : clutter) {
        source.MakeFile(name, "x");
    }
    FileCatalog catalog;
    const std::int32_t count = ScanFolder(catalog, source.Path(), ScanPatterns::Media(), 1);
    std::vector<std::string> found = OrderOf(catalog, source.Path(), count);
    std::sort(found.begin(), found.end());
    std::vector<std::string> expected = taken;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
}

TEST(MediaImport, KnowsEachKindByItsLastExtensionInAnyCase) {
    struct Case {
        const char* name;
        MediaKind kind;
    };
    const Case cases[] = {
        {"IMG_0001.JPG", MediaKind::Picture},
        {"img_0001.heic", MediaKind::Picture},
        {"DSC0.Hif", MediaKind::Picture},
        {"IMG_0001.CR3", MediaKind::Raw},
        {"DSCF.raf", MediaKind::Raw},
        {"MVI.Mov", MediaKind::Movie},
        {"C0001.MP4", MediaKind::Movie},
        {"IMG_0001.CR3.xmp", MediaKind::Sidecar},
        {"MVI_0004.THM", MediaKind::Sidecar},
        {"M0100.CTG", MediaKind::None},
        {"NC_FLLST.DAT", MediaKind::None},
        {"GL010001.LRV", MediaKind::None},
        {"jpg", MediaKind::None},
        {".jpg", MediaKind::None},
        {"IMG_0001.JPG.bak", MediaKind::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MediaKindOf(c.name), c.kind) << c.name;
    }
}

// Each row of a prepared run: "folder/name -> planned name" and how it
// stands ("" for a row that runs, "in-batch" or "imported" for one left out).
std::vector<std::string> RowsOf(const FileCatalog& catalog, const PreparedRun& prepared) {
    std::vector<std::string> rows;
    const std::string& root = prepared.options.sourceFolder;
    for (std::int32_t i = 0; i < prepared.count; ++i) {
        const FileEntry& entry = catalog.At(i);
        const Clash clash = prepared.plan.ClashOf(i);
        const char* mark = clash == Clash::InBatch    ? " in-batch"
                           : clash == Clash::Imported ? " imported"
                                                      : "";
        rows.push_back(entry.folder.str().substr(root.size()) + "/" + entry.name + " -> " +
                       entry.destName + mark);
    }
    return rows;
}

// With 取り込み済みを除く on, a file whose content an earlier file of the run
// has is taken once; a sidecar goes with the files of its shot, never for
// its own bytes.
TEST(MediaImport, AFileRepeatedInTheBatchIsTakenOnce) {
    struct Case {
        const char* what;
        std::vector<test::FileSpec> files;
        std::vector<std::string> library;  // what the destination holds before
        bool skipImported;
        std::vector<std::string> rows;
        const char* status;
    };
    const Case cases[] = {
        {"a phone dump with one picture copied twice: the later in the order is left out",
         {{"IMG_0001 (1).JPG", "sunset"}, {"IMG_0001.JPG", "sunset"}, {"IMG_0002.JPG", "sunrise"}},
         {},
         true,
         {"/IMG_0001.JPG -> p00001.jpg", "/IMG_0001 (1).JPG -> p00001.jpg in-batch",
          "/IMG_0002.JPG -> p00002.jpg"},
         "2個が対象です（重複1個を除く）"},
        {"a camera writing to both cards: the second card's shot goes, its sidecar with it",
         {{"card1/IMG_0001.CR3", "raw one"},
          {"card1/IMG_0001.CR3.xmp", "<x:xmpmeta rating=1/>"},
          {"card2/IMG_0001.CR3", "raw one"},
          {"card2/IMG_0001.CR3.xmp", "<x:xmpmeta rating=2/>"},
          {"card2/IMG_0002.CR3", "raw two"}},
         {},
         true,
         {"/card1/IMG_0001.CR3 -> p00001.cr3", "/card1/IMG_0001.CR3.xmp -> p00001.cr3.xmp",
          "/card2/IMG_0001.CR3 -> p00001.cr3 in-batch",
          "/card2/IMG_0001.CR3.xmp -> IMG_0001.CR3.xmp in-batch",
          "/card2/IMG_0002.CR3 -> p00002.cr3"},
         "3個が対象です（重複2個を除く）"},
        {"sidecars of the same bytes belong to different pictures",
         {{"IMG_0001.HEIC", "one"},
          {"IMG_0001.AAE", "crop"},
          {"IMG_0002.HEIC", "two"},
          {"IMG_0002.AAE", "crop"}},
         {},
         true,
         {"/IMG_0001.AAE -> p00001.aae", "/IMG_0001.HEIC -> p00001.heic",
          "/IMG_0002.AAE -> p00002.aae", "/IMG_0002.HEIC -> p00002.heic"},
         "4個のファイルが対象です。"},
        {"files of one size but other bytes are all taken",
         {{"A.JPG", "abc"}, {"B.JPG", "abd"}},
         {},
         true,
         {"/A.JPG -> p00001.jpg", "/B.JPG -> p00002.jpg"},
         "2個のファイルが対象です。"},
        {"a content the library holds is imported, however often the batch repeats it",
         {{"A.JPG", "old"}, {"B.JPG", "old"}, {"C.JPG", "new"}, {"D.JPG", "new"}},
         {"lib.jpg"},
         true,
         {"/A.JPG -> lib.jpg imported", "/B.JPG -> lib.jpg imported", "/C.JPG -> p00001.jpg",
          "/D.JPG -> p00001.jpg in-batch"},
         "1個が対象です（取り込み済みと重複3個を除く）"},
        {"without 取り込み済みを除く every file is taken",
         {{"A.JPG", "same"}, {"B.JPG", "same"}},
         {},
         false,
         {"/A.JPG -> p00001.jpg", "/B.JPG -> p00002.jpg"},
         "2個のファイルが対象です。"},
    };
    for (const Case& c : cases) {
        TempFolder source;
        TempFolder dest;
        // One time for all: the order is that of folders, then names.
        std::vector<test::FileSpec> files = c.files;
        for (test::FileSpec& file : files) {
            file.mtime = test::kOlder;
        }
        test::MakeFiles(source, files);
        for (const std::string& name : c.library) {
            dest.MakeFile(name, "old");
        }
        RunOptions options = MediaRun(source, dest, SortMode::SortByDate, "p");
        options.skipImported = c.skipImported;
        FileCatalog catalog;
        const PreparedRun prepared = PrepareRun(catalog, options, Purpose::List);
        ASSERT_TRUE(prepared.listed) << c.what;
        EXPECT_EQ(RowsOf(catalog, prepared), c.rows) << c.what;
        EXPECT_EQ(prepared.status, c.status) << c.what;
    }
}

// A repeat is not copied, and the report counts it as left out.
TEST(MediaImport, ARepeatIsNotCopied) {
    const test::StateHome state;
    TempFolder source;
    TempFolder dest;
    test::MakeFiles(source, {{"a/IMG_0001.JPG", "sunset", test::kOlder},
                             {"b/IMG_0001.JPG", "sunset", test::kOlder}});
    RunOptions options = MediaRun(source, dest, SortMode::SortByDate, "p");
    options.skipImported = true;
    RunPlan plan;
    const BatchReport report = test::RunConfirmed(options, &plan);
    EXPECT_EQ(report.transfer.failures.size(), 0u);
    EXPECT_EQ(test::ReadFile(dest.At("p00001.jpg")), "sunset");
    EXPECT_EQ(test::ReadFile(dest.At("p00002.jpg")), "");
    ASSERT_EQ(plan.Count(), 2);
    EXPECT_EQ(plan.imported, 1);
    EXPECT_EQ(plan.Row(1).clash, Clash::InBatch);
    EXPECT_EQ(plan.Row(1).outcome, Outcome::Skipped);
    EXPECT_EQ(ClashReason(Clash::InBatch), "同じ内容のファイルがこの中の前にあるため除きます");
}

}  // namespace
}  // namespace tessaly
