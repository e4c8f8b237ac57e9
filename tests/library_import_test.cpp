// The whole destination is the library: 続き and 取り込み済みを除く look in every
// folder an earlier import may have left files in, a second destination
// started late is completed, and a recursive scan leaves the destinations'
// own trees out.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "batch_run.h"
#include "library_folders.h"
#include "run_helpers.h"
#include "state_home.h"
#include "temp_folder.h"
#include "time_zone.h"

namespace tessaly {
namespace {

using test::FolderTree;
using test::TempFolder;
using test::Utc;

class Library : public testing::Test {
protected:
    RunOptions Options(const char* pattern = "%Y-%m-%d") const {
        RunOptions options;
        options.sourceFolder = dir.At("card");
        options.destFolder = dir.At("lib");
        options.pattern = "*.jpg";
        options.prefix = "IMG_";
        options.digits = 5;
        options.dateFolders = pattern != nullptr;
        options.datePattern = pattern != nullptr ? pattern : "%Y-%m-%d";
        return options;
    }

    test::ScopedTimeZone utc{"UTC0"};
    test::StateHome state;
    TempFolder dir;
};

TEST(LibraryFolders, EveryFolderDownToThePatternsDepthWhateverItsName) {
    TempFolder dir;
    test::MakeFiles(dir, {{"lib/2024-05-18/a.jpg", "a"},
                          {"lib/2024/05-18/b.jpg", "b"},
                          {"lib/2024/05-18/deeper/c.jpg", "c"},
                          {"lib/holiday/"},
                          {"lib/.Trash-1000/files/"},
                          {"lib/file", "not a folder"}});
    ASSERT_EQ(symlink(dir.At("elsewhere").c_str(), dir.At("lib/link").c_str()), 0);
    dir.MakeFolder("elsewhere");
    EXPECT_EQ(LibraryFolders(dir.At("lib"), "%Y-%m-%d"),
              (std::vector<std::string>{"", "2024", "2024-05-18", "holiday"}));
    EXPECT_EQ(LibraryFolders(dir.At("lib"), "%Y/%m-%d"),
              (std::vector<std::string>{"", "2024", "2024-05-18", "holiday", "2024/05-18"}));
    // A pattern of hidden folders finds its own kind.
    EXPECT_EQ(LibraryFolders(dir.At("lib"), ".%Y"),
              (std::vector<std::string>{"", ".Trash-1000", "2024", "2024-05-18", "holiday"}));
    EXPECT_EQ(LibraryFolders(dir.At("none"), "%Y"), (std::vector<std::string>{""}));
}

// 続き (the dialog's button and --start next) continues after the highest
// number anywhere in the library, whatever pattern, zone or option made it.
TEST_F(Library, NextNumberContinuesAfterTheHighestNumberAnywhereInTheLibrary) {
    struct Case {
        const char* name;
        const char* pattern;  // nullptr: no folders by date
        const char* existing;
        std::int32_t next;
    };
    const Case cases[] = {
        {"a folder the batch uses", "%Y-%m-%d", "lib/2024-05-18/IMG_00003.jpg", 4},
        {"a folder of another day", "%Y-%m-%d", "lib/2020-01-01/IMG_00020.jpg", 21},
        {"the destination itself", "%Y-%m-%d", "lib/IMG_00040.jpg", 41},
        {"a folder of a shallower pattern", "%Y/%m-%d", "lib/2019-12-31/IMG_00060.jpg", 61},
        {"a folder of any name", "%Y-%m-%d", "lib/holiday/IMG_00070.jpg", 71},
        {"below the pattern's depth", "%Y-%m-%d", "lib/2019/12-31/IMG_00080.jpg", 1},
        {"a hidden folder", "%Y-%m-%d", "lib/.Trash-1000/IMG_00090.jpg", 1},
        {"no folders by date, as before", nullptr, "lib/2020-01-01/IMG_00020.jpg", 1},
        {"no folders by date, the destination", nullptr, "lib/IMG_00030.jpg", 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const RunOptions options = [&] {
            RunOptions o = Options(c.pattern);
            o.sourceFolder = folder.At("card");
            o.destFolder = folder.At("lib");
            return o;
        }();
        folder.MakeFile("card/a.jpg", "a", Utc(2024, 5, 18, 10));
        folder.MakeFile(c.existing, "earlier");
        // The dialog's 続き.
        EXPECT_EQ(NextStartNumber(options).value_or(1), c.next);
        // The command line's --start next.
        RunOptions next = options;
        next.startNext = true;
        FileCatalog catalog;
        const PreparedRun prepared = PrepareRun(catalog, next, Purpose::Run);
        EXPECT_EQ(prepared.refusal, "");
        EXPECT_EQ(prepared.options.start, c.next);
    }
}

// A picture imported before is left out wherever in the library it went.
TEST_F(Library, APictureImportedBeforeIsLeftOutWhereverItWent) {
    struct Case {
        const char* name;
        const char* pattern;  // nullptr: no folders by date
        const char* twin;
        const char* shown;  // the twin's path, or nullptr when the picture is imported again
    };
    const Case cases[] = {
        {"the folder of its day", "%Y-%m-%d", "lib/2024-05-18/IMG_00001.jpg",
         "2024-05-18/IMG_00001.jpg"},
        {"a pattern changed since", "%Y/%m/%d", "lib/2024/05-18/IMG_00001.jpg",
         "2024/05-18/IMG_00001.jpg"},
        {"below the pattern's depth", "%Y-%m-%d", "lib/2024/05-18/IMG_00001.jpg", nullptr},
        {"another zone's day", "%Y-%m-%d", "lib/2024-05-19/IMG_00001.jpg",
         "2024-05-19/IMG_00001.jpg"},
        {"imported without folders by date", "%Y/%m/%d", "lib/IMG_00001.jpg", "IMG_00001.jpg"},
        {"a shallower pattern", "%Y/%m/%d", "lib/2024-05-18/IMG_00001.jpg",
         "2024-05-18/IMG_00001.jpg"},
        {"no folders by date, as before", nullptr, "lib/2024-05-18/IMG_00001.jpg", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        RunOptions options = Options(c.pattern);
        options.sourceFolder = folder.At("card");
        options.destFolder = folder.At("lib");
        options.skipImported = true;
        options.startNext = true;
        folder.MakeFile("card/a.jpg", "taken before", Utc(2024, 5, 18, 10));
        folder.MakeFile("card/b.jpg", "new", Utc(2024, 5, 18, 11));
        folder.MakeFile(c.twin, "taken before");
        FileCatalog catalog;
        const PreparedRun prepared = PrepareRun(catalog, options, Purpose::Run);
        ASSERT_EQ(prepared.refusal, "");
        ASSERT_EQ(prepared.plan.Count(), 2);
        if (c.shown == nullptr) {
            EXPECT_EQ(prepared.plan.ClashOf(0), Clash::None);
            continue;
        }
        EXPECT_EQ(prepared.plan.ClashOf(0), Clash::Imported);
        EXPECT_EQ(catalog.PlannedPath(0), c.shown);
        // The new picture takes the number after the one imported before.
        EXPECT_EQ(prepared.plan.ClashOf(1), Clash::None);
        EXPECT_EQ(catalog.At(1).destName, "IMG_00002.jpg");
    }
}

// Three imports of one card with a pattern changed in between: each picture
// lands once, and no number is used twice.
TEST_F(Library, ImportsWithAChangingPatternLandEachPictureOnceWithNoNumberTwice) {
    dir.MakeFolder("lib");
    dir.MakeFile("card/a.jpg", "a", Utc(2024, 5, 18, 10));
    dir.MakeFile("card/b.jpg", "b", Utc(2024, 5, 19, 10));
    RunOptions options = Options("%Y-%m-%d");
    options.skipImported = true;
    options.startNext = true;
    test::RunConfirmed(options);
    dir.MakeFile("card/c.jpg", "c", Utc(2024, 5, 20, 10));
    options.datePattern = "%Y/%m/%d";
    test::RunConfirmed(options);
    EXPECT_EQ(FolderTree(dir.At("lib")),
              (std::vector<std::string>{"2024-05-18/", "2024-05-18/IMG_00001.jpg=a", "2024-05-19/",
                                        "2024-05-19/IMG_00002.jpg=b", "2024/", "2024/05/",
                                        "2024/05/20/", "2024/05/20/IMG_00003.jpg=c"}));
    FileCatalog catalog;
    const PreparedRun again = PrepareRun(catalog, options, Purpose::Run);
    EXPECT_EQ(again.refusal, "対象ファイルはすべて取り込み済みです");
}

// A second destination started after the destination gets the pictures it
// lacks, under the names they have in the destination, through the run's
// own journal: undo takes them away again.
TEST_F(Library, ASecondDestinationStartedLateIsCompleted) {
    struct Case {
        const char* name;
        const char* pattern;              // nullptr: no folders by date
        const char* twin;                 // the picture imported before, in the destination
        std::vector<std::string> before;  // the second destination before the run
        std::vector<std::string> after;   // ... and after it
    };
    const Case cases[] = {
        {"into the twin's folder by date",
         "%Y-%m-%d",
         "lib/2024-05-18/IMG_00001.jpg",
         {},
         {"2024-05-18/", "2024-05-18/IMG_00001.jpg=old", "2024-05-18/IMG_00002.jpg=new"}},
        {"without folders by date",
         nullptr,
         "lib/IMG_00001.jpg",
         {},
         {"IMG_00001.jpg=old", "IMG_00002.jpg=new"}},
        {"from the destination itself, before folders by date",
         "%Y-%m-%d",
         "lib/IMG_00001.jpg",
         {},
         {"2024-05-18/", "2024-05-18/IMG_00002.jpg=new", "IMG_00001.jpg=old"}},
        {"held there already under another name",
         "%Y-%m-%d",
         "lib/2024-05-18/IMG_00001.jpg",
         {"elsewhere/kept.jpg=old"},
         {"2024-05-18/", "2024-05-18/IMG_00002.jpg=new", "elsewhere/", "elsewhere/kept.jpg=old"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::StateHome home;
        TempFolder folder;
        RunOptions options = Options(c.pattern);
        options.sourceFolder = folder.At("card");
        options.destFolder = folder.At("lib");
        options.backup = true;
        options.backupFolder = folder.At("backup");
        options.skipImported = true;
        options.startNext = true;
        folder.MakeFile("card/a.jpg", "old", Utc(2024, 5, 18, 10));
        folder.MakeFile("card/b.jpg", "new", Utc(2024, 5, 18, 11));
        folder.MakeFile(c.twin, "old");
        folder.MakeFolder("backup");
        for (const std::string& file : c.before) {
            const std::size_t eq = file.find('=');
            folder.MakeFile("backup/" + file.substr(0, eq), file.substr(eq + 1));
        }
        const std::vector<std::string> libraryBefore = FolderTree(folder.At("lib"));
        const std::vector<std::string> backupBefore = FolderTree(folder.At("backup"));
        RunPlan plan;
        const BatchReport report = test::RunConfirmed(options, &plan);
        EXPECT_EQ(report.refusal, "");
        EXPECT_EQ(plan.ClashOf(0), Clash::Imported);
        EXPECT_EQ(FolderTree(folder.At("backup")), c.after);
        test::UndoNewest();
        EXPECT_EQ(FolderTree(folder.At("lib")), libraryBefore);
        EXPECT_EQ(FolderTree(folder.At("backup")), backupBefore);
    }
}

TEST_F(Library, ACardImportedWholeStillCompletesTheSecondDestination) {
    dir.MakeFile("card/a.jpg", "a", Utc(2024, 5, 18, 10));
    dir.MakeFile("lib/2024-05-18/IMG_00007.jpg", "a");
    dir.MakeFolder("backup");
    RunOptions options = Options();
    options.skipImported = true;
    options.backup = true;
    options.backupFolder = dir.At("backup");
    FileCatalog catalog;
    const PreparedRun prepared = PrepareRun(catalog, options, Purpose::Run);
    ASSERT_EQ(prepared.refusal, "");
    EXPECT_EQ(prepared.backupGaps, 1);
    ASSERT_FALSE(prepared.questions.empty());
    EXPECT_NE(prepared.questions.back().text.find(BackupGapsText(1)), std::string::npos);
    test::RunConfirmed(options);
    EXPECT_EQ(FolderTree(dir.At("backup")),
              (std::vector<std::string>{"2024-05-18/", "2024-05-18/IMG_00007.jpg=a"}));
    // Once both hold it, there is nothing left to do.
    FileCatalog again;
    EXPECT_EQ(PrepareRun(again, options, Purpose::Run).refusal,
              "対象ファイルはすべて取り込み済みです");
}

// A recursive import into folders inside its own source never takes what
// it put there for files to import again.
TEST_F(Library, ARecursiveScanLeavesTheDestinationsInsideTheSourceOut) {
    dir.MakeFile("card/a.jpg", "a", Utc(2024, 5, 18, 10));
    dir.MakeFile("card/sub/b.jpg", "b", Utc(2024, 5, 18, 11));
    RunOptions options = Options(nullptr);
    options.destFolder = dir.At("card/lib");
    options.subfolders = true;
    options.backup = true;
    options.backupFolder = dir.At("card/sub/backup");
    options.startNext = true;
    dir.MakeFolder("card/lib");
    dir.MakeFolder("card/sub/backup");
    test::RunConfirmed(options);
    // The next import from the same folder finds the same two files.
    FileCatalog catalog;
    const PreparedRun prepared = PrepareRun(catalog, options, Purpose::Run);
    ASSERT_EQ(prepared.refusal, "");
    EXPECT_EQ(prepared.count, 2);
    EXPECT_EQ(catalog.At(0).destName, "IMG_00003.jpg");
    EXPECT_EQ(catalog.At(1).destName, "IMG_00004.jpg");
    // A destination given through a link is the same folder.
    ASSERT_EQ(symlink(dir.At("card/lib").c_str(), dir.At("link").c_str()), 0);
    options.destFolder = dir.At("link");
    FileCatalog linked;
    EXPECT_EQ(PrepareRun(linked, options, Purpose::Run).count, 2);
}

}  // namespace
}  // namespace tessaly
