// Folders by date: the pattern and its refusals, the date each file goes
// by, shots, and a run whose rows go into several folders (numbering, clash
// checks, files already imported, the list file, undo).

#include "date_folders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "batch_run.h"
#include "exif_fixture.h"
#include "movie_fixture.h"
#include "movie_header.h"
#include "run_helpers.h"
#include "run_journal.h"
#include "run_undo.h"
#include "state_home.h"
#include "temp_folder.h"
#include "time_zone.h"

namespace tessaly {
namespace {

using test::FolderTree;
using test::TempFolder;
using test::Utc;

// Checks how a date pattern becomes folder names and how whole runs behave when their rows land in
// different folders. The first tests call the pattern functions directly; the rest fill a
// temporary source and destination, then either stop at PrepareRun to inspect the planned paths
// and clashes, or run the batch and compare the resulting folder tree. The undo tests go one step
// further and plan from the newest journal, so a run has to come first. Dates depend on the
// process's time zone, which is therefore fixed before anything is computed. Instants are in
// nanoseconds, hence this factor for the seconds that Utc gives.
constexpr std::int64_t kNs = 1000000000;

class DateFolders : public testing::Test {
protected:
    // Sorting by name with the prefix IMG and three digits makes the results predictable: a.jpg,
    // b.jpg and c.jpg become IMG001, IMG002 and IMG003 unless a test changes the options. Tests
    // that need more set the fields on the returned copy.
    RunOptions Options(const char* pattern = "%Y-%m-%d") const {
        RunOptions options;
        options.sourceFolder = dir.At("src");
        options.destFolder = dir.At("dst");
        options.pattern = "*";
        options.prefix = "IMG";
        options.digits = 3;
        options.sortMode = SortMode::SortByName;
        options.dateFolders = true;
        options.datePattern = pattern;
        return options;
    }

    // GoogleTest builds a new fixture for each test, so no files carry over from one to the next.
    // Members are constructed in this order and destroyed in reverse, which keeps UTC in force for
    // the whole life of the folder below.
    test::ScopedTimeZone utc{"UTC0"};
    test::StateHome state;
    TempFolder dir;
};

TEST(DatePattern, TokensAreReplacedAndEverythingElseStays) {
    const test::ScopedTimeZone utc("UTC0");
    const std::int64_t instant = Utc(2024, 5, 8, 7, 30) * kNs;
    const struct {
        const char* pattern;
        const char* folder;
    } cases[] = {
        {"%Y-%m-%d", "2024-05-08"},
        {"%Y/%m/%d/%H", "2024/05/08/07"},
        {"撮影 %Y年%m月", "撮影 2024年05月"},
        {"100%% %Y", "100% 2024"},
        {"%H%M", "0730"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateFolderName(c.pattern, instant), c.folder) << c.pattern;
    }
    // Local time decides the day, and an instant before 1970 keeps its own.
    const test::ScopedTimeZone tokyo("JST-9");
    // In a POSIX zone string the sign is reversed: JST-9 is nine hours ahead of UTC, so 20:00 on
    // the 8th is 05:00 on the 9th.
    EXPECT_EQ(DateFolderName("%Y-%m-%d %H", Utc(2024, 5, 8, 20) * kNs), "2024-05-09 05");
    // The instant is one nanosecond after 23:59:59 in Tokyo on the last day of 1969, a negative
    // count. Dividing it by a second with truncation toward zero would round up to midnight and
    // name 1970-01-01; it has to round down.
    EXPECT_EQ(DateFolderName("%Y-%m-%d", Utc(1969, 12, 31, 14, 59, 59) * kNs + 1), "1969-12-31");
}

TEST(DatePattern, OnlyPatternsThatStayInsideTheDestinationAreSafe) {
    const struct {
        // A std::string, because the last pattern holds a NUL byte: the explicit length 4 keeps
        // the x behind it, where a C string would end after %Y and look acceptable. Two dots are
        // refused only as a whole part, so ..%Y passes.
        std::string pattern;
        bool safe;
    } cases[] = {
        {"%Y-%m-%d", true},
        {"%Y/%m-%d", true},
        {"..%Y", true},
        {"", false},
        {"..", false},
        {"%Y/../x", false},
        {".", false},
        {"/%Y", false},
        {"%Y/", false},
        {"%Y//%m", false},
        {std::string("%Y\0x", 4), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSafeDatePattern(c.pattern), c.safe) << c.pattern;
    }
}

TEST(DatePattern, EveryPercentSignBeginsAKnownToken) {
    // The signs are read in pairs from the left: in %%% the first two make a literal percent sign
    // and the third has nothing after it. One unknown token spoils the pattern even if a good one
    // follows, as in %q%Y, while a pattern without tokens is accepted.
    const struct {
        const char* pattern;
        bool known;
    } cases[] = {
        {"%Y-%m-%d", true}, {"%Y/%m/%d/%H%M", true}, {"100%% %Y", true}, {"plain", true},
        {"%y-%M", false},   {"%Y%", false},          {"%", false},       {"%%%", false},
        {"%q%Y", false},    {"%S", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HasOnlyDateTokens(c.pattern), c.known) << c.pattern;
    }
}

TEST_F(DateFolders, APatternWithAnUnknownTokenIsRefusedBeforeAnythingIsWritten) {
    dir.MakeFile("src/a.jpg", "a");
    dir.MakeFolder("dst");
    for (const char* pattern : {"%y-%m", "%Y-%m%", "%Y/%x"}) {
        FileCatalog catalog;
        const PreparedRun prepared = PrepareRun(catalog, Options(pattern), Purpose::Run);
        EXPECT_EQ(prepared.refusal,
                  "日付ごとのフォルダの形式が正しくありません（「%」の後に使えるのは "
                  "Y、m、d、H、M、% だけです）")
            << pattern;
    }
    // Without folders by date the pattern is not looked at.
    RunOptions off = Options("%y");
    off.dateFolders = false;
    FileCatalog catalog;
    EXPECT_EQ(PrepareRun(catalog, off, Purpose::Run).refusal, "");
    // This also covers the accepted preparation just above: preparing a run, even for
    // Purpose::Run, creates nothing in the destination.
    EXPECT_EQ(FolderTree(dir.At("dst")), std::vector<std::string>{});
}

TEST_F(DateFolders, AnUnsafePatternIsRefusedBeforeAnythingIsWritten) {
    dir.MakeFile("src/a.jpg", "a");
    dir.MakeFolder("dst");
    // These use only known tokens, so the refusal must come from the check of the path's parts,
    // which has its own message.
    for (const char* pattern : {"../%Y", "/tmp/%Y", "%Y/", "", "a//b"}) {
        FileCatalog catalog;
        const PreparedRun prepared = PrepareRun(catalog, Options(pattern), Purpose::Run);
        EXPECT_EQ(prepared.refusal,
                  "日付ごとのフォルダの形式が正しくありません（空の部分、「.」「..」、"
                  "先頭・末尾・連続の「/」は使えません）")
            << pattern;
    }
    EXPECT_EQ(FolderTree(dir.At("dst")), std::vector<std::string>{});
}

// The numbers run through the batch in name order and do not start again in each folder: c.jpg has
// the oldest date and a folder to itself, yet it gets 003. The file already standing in 05-18 must
// survive.
TEST_F(DateFolders, EachFileGoesIntoTheNestedFolderOfItsDateNumberedAsOneBatch) {
    dir.MakeFile("src/a.jpg", "a", Utc(2024, 5, 18, 10));
    dir.MakeFile("src/b.jpg", "b", Utc(2024, 5, 19, 23, 30));
    dir.MakeFile("src/c.jpg", "c", Utc(2023, 12, 31, 1));
    dir.MakeFile("dst/2024/05-18/keep.txt", "k");
    RunOptions options = Options("%Y/%m-%d");
    options.writeList = true;
    const BatchReport report = test::RunConfirmed(options);
    EXPECT_EQ(report.refusal, "");
    EXPECT_EQ(report.transfer.failures.size(), 0u);
    // The list's text is compared with itself here, so this shows only that file.txt exists, and
    // only at the top of the destination; the searches below check its lines.
    EXPECT_EQ(
        FolderTree(dir.At("dst")),
        (std::vector<std::string>{"2023/", "2023/12-31/", "2023/12-31/IMG003.jpg=c", "2024/",
                                  "2024/05-18/", "2024/05-18/IMG001.jpg=a", "2024/05-18/keep.txt=k",
                                  "2024/05-19/", "2024/05-19/IMG002.jpg=b",
                                  "file.txt=" + test::ReadFile(dir.At("dst/file.txt"))}));
    // One list in the destination, each line with its own folder.
    const std::string list = test::ReadFile(dir.At("dst/file.txt"));
    EXPECT_NE(list.find("\ta.jpg\t" + dir.At("dst/2024/05-18") + "\tIMG001.jpg\t"),
              std::string::npos)
        << list;
    EXPECT_NE(list.find("\tc.jpg\t" + dir.At("dst/2023/12-31") + "\tIMG003.jpg\t"),
              std::string::npos)
        << list;
}

TEST_F(DateFolders, ACaptureTimeCountsWhateverTheOrderAndElseTheModificationTime) {
    dir.MakeFile("src/a.jpg", test::JpegWithExif({"2021:03:04 05:06:07", "", "", ""}),
                 Utc(2024, 1, 1, 12));
    dir.MakeFile("src/b.png", "png", Utc(2024, 1, 2, 12));
    // Row 0 is a.jpg in both orders, by name and by time, so the same expectations serve for both.
    // Its modification time in 2024 would give another folder, which shows that the capture time
    // was used.
    for (const SortMode sort : {SortMode::SortByName, SortMode::SortByTaken}) {
        FileCatalog catalog;
        RunOptions options = Options();
        options.sortMode = sort;
        const PreparedRun prepared = PrepareRun(catalog, options, Purpose::List);
        ASSERT_EQ(prepared.count, 2);
        EXPECT_EQ(catalog.PlannedPath(0), "2021-03-04/IMG001.jpg");
        EXPECT_EQ(catalog.PlannedPath(1), "2024-01-02/IMG002.png");
        // The order's own capture times are what it read, no more.
        EXPECT_EQ(catalog.taken.empty(), sort != SortMode::SortByTaken);
    }
}

// A file goes into the folder of the day and hour the clock showed where it
// was taken, whatever the computer's zone; the order still goes by instants.
TEST_F(DateFolders, TheFolderIsTheDayTheCameraShowed) {
    const test::ScopedTimeZone tokyo("JST-9");
    // The mark is taken from the rule table itself, so the test needs no particular maker, only
    // one rule that finds its mark in the user data and reads the header time as local.
    const MakerRule* localMaker = nullptr;
    for (const MakerRule& rule : MakerRules()) {
        if (rule.where == MakerRule::Where::UserData && rule.basis == TimeBasis::HeaderLocal) {
            localMaker = &rule;
            break;
        }
    }
    ASSERT_NE(localMaker, nullptr);
    test::MovieParts utcMovie;
    utcMovie.headerSeconds = Utc(2021, 2, 13, 20, 10);
    test::MovieParts localMovie;
    localMovie.headerSeconds = Utc(2021, 2, 13, 23, 40);  // the wall clock, counted as UTC
    localMovie.movieExtra = test::UserDataMark(localMaker->mark);
    test::MovieParts zonedMovie;
    zonedMovie.brands = "qt  ";
    // The same moment as 11:03 at six hours behind UTC, so header and creation date agree on the
    // instant; only the creation date tells which clock time was shown.
    zonedMovie.headerSeconds = Utc(2021, 2, 13, 17, 3);
    zonedMovie.movieExtra = test::AppleCreationDate("2021-02-13T11:03:00-06:00");
    struct Case {
        const char* name;
        std::string bytes;
        time_t mtime;
        const char* folder;
    };
    // A capture time that was missed would show at once: the file would go into 2024-01-01 0900,
    // this instant in Tokyo.
    const time_t kLater = Utc(2024, 1, 1, 0);
    const Case cases[] = {
        // Taken at 11:03 west of UTC: 02:03 the next day in Tokyo.
        {"west.jpg", test::JpegWithExif({"2021:02:13 11:03:00", "", "-06:00", ""}), kLater,
         "2021-02-13 1103"},
        // Taken at 00:30 east of Tokyo: still the day before there.
        {"east.jpg", test::JpegWithExif({"2021:02:14 00:30:00", "", "+11:00", ""}), kLater,
         "2021-02-14 0030"},
        {"plain.jpg", test::JpegWithExif({"2021:02:13 23:59:00", "", "", ""}), kLater,
         "2021-02-13 2359"},
        {"hif.heic", test::HeicWithExif({"2021:02:18 19:54:00", "", "-08:00", ""}, 16, 16), kLater,
         "2021-02-18 1954"},
        // A header time taken as UTC is shown in the computer's zone.
        {"utc.mp4", test::MovieFile(utcMovie), kLater, "2021-02-14 0510"},
        {"local.mp4", test::MovieFile(localMovie), kLater, "2021-02-13 2340"},
        {"zoned.mov", test::MovieFile(zonedMovie), kLater, "2021-02-13 1103"},
        // A file without a capture time goes by its modification time, in local time.
        {"scan.png", "png", Utc(2021, 2, 13, 16, 30), "2021-02-14 0130"},
    };
    for (const Case& c : cases) {
        dir.MakeFile(std::string("src/") + c.name, c.bytes, c.mtime);
    }
    // The order may change the rows but not the folders, so both sort modes are held to the same
    // table.
    for (const SortMode sort : {SortMode::SortByName, SortMode::SortByTaken}) {
        FileCatalog catalog;
        RunOptions options = Options("%Y-%m-%d %H%M");
        options.sortMode = sort;
        const PreparedRun prepared = PrepareRun(catalog, options, Purpose::List);
        ASSERT_EQ(prepared.count, static_cast<std::int32_t>(std::size(cases)));
        std::vector<std::string> names;
        for (std::int32_t i = 0; i < prepared.count; ++i) {
            names.push_back(std::string(catalog.At(i).name));
            // Row numbers depend on the sort mode, so each row finds its case by file name. The
            // assertion after the search must stay ahead of the use of c, which would otherwise
            // point past the table.
            const auto c = std::find_if(std::begin(cases), std::end(cases), [&](const Case& one) {
                return catalog.At(i).name.view() == one.name;
            });
            ASSERT_NE(c, std::end(cases));
            EXPECT_EQ(catalog.DateFolderOf(i), c->folder) << c->name;
        }
        if (sort == SortMode::SortByTaken) {
            // The instants, UTC: 13:30 (east), 14:40 (local), 14:59 (plain),
            // 16:30 (scan), 17:03 (west, zoned), 20:10 (utc), 03:54 on the 19th (hif).
            EXPECT_EQ(names,
                      (std::vector<std::string>{"east.jpg", "local.mp4", "plain.jpg", "scan.png",
                                                "west.jpg", "zoned.mov", "utc.mp4", "hif.heic"}));
        }
    }
}

// The two files of the shot lie two seconds apart, on either side of midnight. They share one
// number and the folder of the earlier one; the next shot, four seconds later, takes number 002
// and the folder of the 19th.
TEST_F(DateFolders, AShotAcrossMidnightGoesIntoItsFirstFilesFolder) {
    dir.MakeFile("src/IMG_0001.CR2", "raw", Utc(2024, 5, 18, 23, 59, 59));
    dir.MakeFile("src/IMG_0001.JPG", "jpeg", Utc(2024, 5, 19, 0, 0, 1));
    dir.MakeFile("src/IMG_0002.JPG", "next", Utc(2024, 5, 19, 0, 0, 5));
    dir.MakeFolder("dst");
    RunOptions options = Options();
    options.groupShots = true;
    options.sortMode = SortMode::SortByDate;
    test::RunConfirmed(options);
    EXPECT_EQ(FolderTree(dir.At("dst")),
              (std::vector<std::string>{"2024-05-18/", "2024-05-18/IMG001.cr2=raw",
                                        "2024-05-18/IMG001.jpg=jpeg", "2024-05-19/",
                                        "2024-05-19/IMG002.jpg=next"}));
}

TEST_F(DateFolders, NextNumberContinuesAfterTheHighestInAnyFolderOfTheDestination) {
    dir.MakeFile("src/a.jpg", "a", Utc(2024, 5, 18, 10));
    dir.MakeFile("src/b.jpg", "b", Utc(2024, 5, 19, 10));
    dir.MakeFile("dst/2024-05-18/IMG003.jpg", "3");
    dir.MakeFile("dst/2024-05-19/IMG007.jpg", "7");
    dir.MakeFile("dst/2020-01-01/IMG050.jpg", "a folder the batch does not use");
    dir.MakeFile("dst/IMG040.jpg", "the destination itself");
    RunOptions options = Options();
    options.startNext = true;
    // The highest number wins wherever it stands: 50 in a folder of 2020 beats 40 in the
    // destination itself and the 3 and 7 in the folders this batch will use.
    EXPECT_EQ(NextStartNumber(options), 51);
    FileCatalog catalog;
    const PreparedRun prepared = PrepareRun(catalog, options, Purpose::List);
    EXPECT_EQ(catalog.PlannedPath(0), "2024-05-18/IMG051.jpg");
    EXPECT_EQ(catalog.PlannedPath(1), "2024-05-19/IMG052.jpg");
}

TEST_F(DateFolders, CopiesFromTheDestinationItselfGoIntoItsFoldersByDate) {
    dir.MakeFile("dst/a.jpg", "a", Utc(2024, 5, 18, 10));
    RunOptions options = Options();
    options.sourceFolder = dir.At("dst");
    // With renaming off the copy keeps the name a.jpg, so only the date folder separates it from
    // its source. A comparison of plain destination and source folders would take this for a file
    // copied onto itself.
    options.renameEnabled = false;
    FileCatalog catalog;
    const PreparedRun prepared = PrepareRun(catalog, options, Purpose::Run);
    EXPECT_EQ(prepared.refusal, "");
    ASSERT_EQ(prepared.questions.size(), 1u);  // only the count: no file is copied onto itself
    test::RunConfirmed(options);
    EXPECT_EQ(FolderTree(dir.At("dst")),
              (std::vector<std::string>{"2024-05-18/", "2024-05-18/a.jpg=a", "a.jpg=a"}));
}

TEST_F(DateFolders, AClashIsLookedForInTheRowsOwnFolder) {
    dir.MakeFile("src/a.jpg", "a", Utc(2024, 5, 18, 10));
    dir.MakeFile("src/b.jpg", "b", Utc(2024, 5, 19, 10));
    dir.MakeFile("dst/2024-05-19/IMG002.jpg", "old two");
    dir.MakeFile("dst/IMG001.jpg", "not in the folder of a");
    for (const RunMode mode : {RunMode::Copy, RunMode::Move}) {
        FileCatalog catalog;
        RunOptions options = Options();
        options.mode = mode;
        const PreparedRun prepared = PrepareRun(catalog, options, Purpose::Run);
        // IMG001.jpg at the top of the destination is no clash, since row 0 goes to
        // 2024-05-18/IMG001.jpg.
        EXPECT_EQ(prepared.plan.ClashOf(0), Clash::None);
        // The same occupied name is judged by the mode: a copy would replace the file, a move
        // finds the name taken.
        EXPECT_EQ(prepared.plan.ClashOf(1),
                  mode == RunMode::Copy ? Clash::Replaces : Clash::NameTaken);
    }
}

// The twins have other names and stand in folders other than those the sources' dates name, so
// neither can lead to them; what they share with the sources is their content.
TEST_F(DateFolders, FilesImportedIntoAnyFolderOfTheDestinationAreLeftOut) {
    dir.MakeFile("src/a.jpg", "same as in 05-19", Utc(2024, 5, 18, 10));
    dir.MakeFile("src/b.jpg", "same as in 2020", Utc(2024, 5, 19, 10));
    dir.MakeFile("src/c.jpg", "new", Utc(2024, 5, 19, 11));
    dir.MakeFile("dst/2024-05-19/x.jpg", "same as in 05-19");
    dir.MakeFile("dst/2020-01-01/y.jpg", "same as in 2020");
    FileCatalog catalog;
    RunOptions options = Options();
    options.skipImported = true;
    const PreparedRun prepared = PrepareRun(catalog, options, Purpose::List);
    // Files left out keep their rows in the plan but use up no number, so c.jpg, the third row, is
    // still IMG001.
    ASSERT_EQ(prepared.plan.Count(), 3);
    EXPECT_EQ(prepared.plan.ClashOf(0), Clash::Imported);
    // Shown with the twin's own folder, whichever folder its date names.
    EXPECT_EQ(catalog.PlannedPath(0), "2024-05-19/x.jpg");
    EXPECT_EQ(prepared.plan.ClashOf(1), Clash::Imported);
    EXPECT_EQ(catalog.PlannedPath(1), "2020-01-01/y.jpg");
    EXPECT_EQ(prepared.plan.ClashOf(2), Clash::None);
    EXPECT_EQ(catalog.PlannedPath(2), "2024-05-19/IMG001.jpg");
}

TEST_F(DateFolders, UndoRemovesTheFoldersEmptyAgainAndKeepsAUsedOneSayingSo) {
    dir.MakeFile("src/a.jpg", "a", Utc(2024, 5, 18, 10));
    dir.MakeFile("src/b.jpg", "b", Utc(2024, 5, 19, 10));
    dir.MakeFile("src/c.jpg", "c", Utc(2023, 1, 2, 10));
    dir.MakeFile("dst/2024/05-18/old.jpg", "there before");
    test::RunConfirmed(Options("%Y/%m-%d"));
    // This has to happen after the run and before PlanUndo, which looks at the folders as they are
    // now. The run made 2024/05-19, 2023 and 2023/01-02; with this file the last two can no longer
    // be emptied, so only the first is left to remove. The folders 2024 and 2024/05-18 were there
    // before the run and are not its to remove.
    dir.MakeFile("dst/2023/01-02/later.jpg", "put there since");

    UndoPlan plan = PlanUndo(test::NewestJournal());
    ASSERT_EQ(plan.refusal, "");
    ASSERT_EQ(plan.folders.size(), 1u);
    EXPECT_EQ(plan.folders[0].path, dir.At("dst/2024/05-19"));
    const std::string question = UndoQuestion(plan);
    EXPECT_NE(question.find("作成したフォルダ " + dir.At("dst/2023/01-02") +
                            " は残します（実行後に使われているため）"),
              std::string::npos)
        << question;
    test::NoProgress progress;
    const TransferReport report = UndoBatch(plan, progress);
    EXPECT_TRUE(report.failures.empty());
    EXPECT_EQ(
        FolderTree(dir.At("dst")),
        (std::vector<std::string>{"2023/", "2023/01-02/", "2023/01-02/later.jpg=put there since",
                                  "2024/", "2024/05-18/", "2024/05-18/old.jpg=there before"}));
    // The parent 2023 has to be reported as well: it was made by the run and stays only because
    // 01-02 inside it does.
    const std::string told = DescribeUndo(report, nullptr, &plan);
    EXPECT_NE(told.find(dir.At("dst/2023/01-02")), std::string::npos) << told;
    EXPECT_NE(told.find(dir.At("dst/2023") + " は残します"), std::string::npos) << told;
    EXPECT_FALSE(NewestUndoableJournal().has_value());
}

TEST_F(DateFolders, UndoRemovesTheNewFolderWithTheFoldersByDateInIt) {
    dir.MakeFile("src/a.jpg", "a", Utc(2024, 5, 18, 10));
    dir.MakeFile("src/b.jpg", "b", Utc(2024, 5, 19, 10));
    dir.MakeFolder("dst");
    RunOptions options = Options("%Y/%m/%d");
    options.newFolder = true;
    options.newFolderName = "import";
    // A move makes the undo do more than delete: the files must return to src under their old
    // names, and the list must go too, before the date folders and then import are empty.
    options.mode = RunMode::Move;
    options.writeList = true;
    test::RunConfirmed(options);
    EXPECT_EQ(test::ReadFile(dir.At("dst/import/2024/05/19/IMG002.jpg")), "b");

    UndoPlan plan = PlanUndo(test::NewestJournal());
    test::NoProgress progress;
    EXPECT_TRUE(UndoBatch(plan, progress).failures.empty());
    EXPECT_EQ(FolderTree(dir.At("dst")), std::vector<std::string>{});
    EXPECT_EQ(FolderTree(dir.At("src")), (std::vector<std::string>{"a.jpg=a", "b.jpg=b"}));
    EXPECT_TRUE(plan.keptFolders.empty());
}

// A folder by date that cannot be made refuses the run as it is prepared,
// so its dry run says so; one that stops the run all the same (a file put
// there meanwhile) stops it before any file goes, and the folders it made
// go again.
TEST_F(DateFolders, AFolderThatCannotBeMadeStopsTheRunBeforeAnyFileGoes) {
    dir.MakeFile("src/a.jpg", "a", Utc(2024, 5, 18, 10));
    dir.MakeFile("src/b.jpg", "b", Utc(2024, 5, 19, 10));
    dir.MakeFolder("dst");
    FileCatalog catalog;
    PreparedRun prepared = PrepareRun(catalog, Options(), Purpose::Run);
    ASSERT_EQ(prepared.refusal, "");
    dir.MakeFile("dst/2024-05-19", "a file where a folder would be made");
    const std::string refusal =
        "日付ごとのフォルダ " + dir.At("dst/2024-05-19") + " を作成できません: ";
    // A second catalog, so that the first stays as it was prepared for RunBatch below.
    FileCatalog again;
    EXPECT_EQ(PrepareRun(again, Options(), Purpose::Run).refusal,
              refusal + "同じ名前のファイルまたはフォルダが既にあります");

    test::NoProgress progress;
    // The plan is from before the obstacle appeared, so the run meets it only while making
    // folders. Nothing remains of 2024-05-18, and no journal is left that could be offered for
    // undo.
    const BatchReport report = RunBatch(catalog, prepared, progress);
    EXPECT_EQ(report.refusal, refusal + "フォルダではありません\n作成したフォルダは削除しました。");
    EXPECT_EQ(FolderTree(dir.At("dst")),
              (std::vector<std::string>{"2024-05-19=a file where a folder would be made"}));
    EXPECT_TRUE(ListJournals().empty());
}

}  // namespace
}  // namespace tessaly
