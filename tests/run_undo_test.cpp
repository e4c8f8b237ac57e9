// Undoing the newest run from its journal.

#include "run_undo.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "batch_run.h"
#include "run_helpers.h"
#include "run_journal.h"
#include "state_home.h"
#include "temp_folder.h"

namespace tessaly {
namespace {

using test::FolderTree;
using test::TempFolder;

RunOptions Options(const TempFolder& dir, const char* source, const char* dest, bool move) {
    RunOptions options;
    options.sourceFolder = dir.At(source);
    options.destFolder = dir.At(dest);
    options.pattern = "*";
    options.prefix = "IMG";
    options.digits = 2;
    options.mode = move ? RunMode::Move : RunMode::Copy;
    return options;
}

UndoReport UndoNewest() {
    const std::optional<std::string> newest = NewestUndoableJournal();
    EXPECT_TRUE(newest.has_value());
    UndoPlan plan = PlanUndo(newest.value_or(""));
    EXPECT_EQ(plan.refusal, "");
    test::NoProgress progress;
    return UndoRun(plan, progress);
}

struct Case {
    const char* name;
    std::vector<test::FileSpec> files;
    std::function<RunOptions(const TempFolder&)> options;
    std::function<void(const TempFolder&)> since;  // what the user did between run and undo
    std::vector<std::string> tree;                 // everything afterwards
    std::size_t failures;
};

const std::string kOdd = std::string("tab\tline\nodd\xff", 13) + ".jpg";

const Case kCases[] = {
    {"a copy",
     {{"s/a.jpg", "a"}, {"s/b.jpg", "b"}, {"d/keep.txt", "k"}},
     [](const TempFolder& dir) { return Options(dir, "s", "d", false); },
     {},
     {"d/", "d/keep.txt=k", "s/", "s/a.jpg=a", "s/b.jpg=b"},
     0},
    {"a move",
     {{"s/a.jpg", "a"}, {"s/b.jpg", "b"}, {"d/", ""}},
     [](const TempFolder& dir) { return Options(dir, "s", "d", true); },
     {},
     {"d/", "s/", "s/a.jpg=a", "s/b.jpg=b"},
     0},
    {"a renumbering in place",
     {{"x/IMG01.jpg", "1"}, {"x/IMG02.jpg", "2"}, {"x/IMG03.jpg", "3"}},
     [](const TempFolder& dir) {
         RunOptions options = Options(dir, "x", "x", true);
         options.start = 2;
         return options;
     },
     {},
     {"x/", "x/IMG01.jpg=1", "x/IMG02.jpg=2", "x/IMG03.jpg=3"},
     0},
    {"a renumbering in place by copying",
     {{"x/IMG01.jpg", "1"}, {"x/IMG02.jpg", "2"}, {"x/IMG03.jpg", "3"}},
     [](const TempFolder& dir) {
         RunOptions options = Options(dir, "x", "x", false);
         options.start = 2;
         return options;
     },
     {},
     {"x/", "x/IMG01.jpg=1", "x/IMG02.jpg=2", "x/IMG03.jpg=3"},
     0},
    {"a swap",
     {{"x/1.jpg", "one", 2000}, {"x/2.jpg", "two", 1000}},
     [](const TempFolder& dir) {
         // By date, 2.jpg comes first and takes the name 1.jpg, and the other way round.
         RunOptions options = Options(dir, "x", "x", true);
         options.prefix = "";
         options.digits = 1;
         options.sortMode = SortMode::SortByDate;
         return options;
     },
     {},
     {"x/", "x/1.jpg=one", "x/2.jpg=two"},
     0},
    {"a copy edited since",
     {{"s/a.jpg", "a"}, {"s/b.jpg", "b"}, {"d/", ""}},
     [](const TempFolder& dir) { return Options(dir, "s", "d", false); },
     [](const TempFolder& dir) {
         std::ofstream(dir.At("d/IMG02.jpg"), std::ios::app) << " edited";
     },
     {"d/", "d/IMG02.jpg=b edited", "s/", "s/a.jpg=a", "s/b.jpg=b"},
     1},
    {"a source name taken since",
     {{"s/a.jpg", "a"}, {"s/b.jpg", "b"}, {"d/", ""}},
     [](const TempFolder& dir) { return Options(dir, "s", "d", true); },
     [](const TempFolder& dir) { dir.MakeFile("s/a.jpg", "new a"); },
     {"d/", "d/IMG01.jpg=a", "s/", "s/a.jpg=new a", "s/b.jpg=b"},
     1},
    {"a source folder removed since is made again",
     {{"s/a.jpg", "a"}, {"s/b.jpg", "b"}, {"d/", ""}},
     [](const TempFolder& dir) { return Options(dir, "s", "d", true); },
     [](const TempFolder& dir) { std::filesystem::remove(dir.At("s")); },
     {"d/", "s/", "s/a.jpg=a", "s/b.jpg=b"},
     0},
    {"a moved file removed since",
     {{"s/a.jpg", "a"}, {"s/b.jpg", "b"}, {"d/", ""}},
     [](const TempFolder& dir) { return Options(dir, "s", "d", true); },
     [](const TempFolder& dir) { std::filesystem::remove(dir.At("d/IMG01.jpg")); },
     {"d/", "s/", "s/b.jpg=b"},
     1},
    // An undo cut off between a step and its record leaves the step done
    // and the journal saying otherwise: the next undo finds it as it wants.
    {"a move back done by an undo cut off before its record",
     {{"s/a.jpg", "a"}, {"s/b.jpg", "b"}, {"d/", ""}},
     [](const TempFolder& dir) { return Options(dir, "s", "d", true); },
     [](const TempFolder& dir) {
         std::filesystem::rename(dir.At("d/IMG01.jpg"), dir.At("s/a.jpg"));
     },
     {"d/", "s/", "s/a.jpg=a", "s/b.jpg=b"},
     0},
    {"a copy removed before the undo",
     {{"s/a.jpg", "a"}, {"s/b.jpg", "b"}, {"d/", ""}},
     [](const TempFolder& dir) { return Options(dir, "s", "d", false); },
     [](const TempFolder& dir) { std::filesystem::remove(dir.At("d/IMG02.jpg")); },
     {"d/", "s/", "s/a.jpg=a", "s/b.jpg=b"},
     0},
    {"a file at its old place that is not the moved one",
     {{"s/a.jpg", "a"}, {"s/b.jpg", "b"}, {"d/", ""}},
     [](const TempFolder& dir) { return Options(dir, "s", "d", true); },
     [](const TempFolder& dir) {
         std::filesystem::remove(dir.At("d/IMG01.jpg"));
         dir.MakeFile("s/a.jpg", "new a");
     },
     {"d/", "s/", "s/a.jpg=new a", "s/b.jpg=b"},
     1},
    {"a run into a new subfolder with a list file",
     {{"s/a.jpg", "a"}, {"d/", ""}},
     [](const TempFolder& dir) {
         RunOptions options = Options(dir, "s", "d", true);
         options.newFolder = true;
         options.newFolderName = "new";
         options.writeList = true;
         return options;
     },
     {},
     {"d/", "s/", "s/a.jpg=a"},
     0},
    {"a move with the files of a shot numbered as one, leaving out what was imported",
     {{"s/IMG_0001.CR2", "r1"},
      {"s/IMG_0001.JPG", "j1"},
      {"s/IMG_0002.CR2", "r2"},
      {"s/IMG_0002.CR2.xmp", "x2"},
      {"d/IMG07.jpg", "j1"}},
     [](const TempFolder& dir) {
         RunOptions options = Options(dir, "s", "d", true);
         options.groupShots = true;
         options.skipImported = true;
         return options;
     },
     {},
     {"d/", "d/IMG07.jpg=j1", "s/", "s/IMG_0001.CR2=r1", "s/IMG_0001.JPG=j1",
      "s/IMG_0002.CR2.xmp=x2", "s/IMG_0002.CR2=r2"},
     0},
    {"names with a tab, a line feed and bytes that are not UTF-8",
     {{"s/" + kOdd, "odd"}, {"d/", ""}},
     [](const TempFolder& dir) {
         RunOptions options = Options(dir, "s", "d", true);
         options.renameEnabled = false;
         return options;
     },
     {},
     {"d/", "s/", "s/" + kOdd + "=odd"},
     0},
};

TEST(UndoRun, UndoesWhatItHonestlyCan) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const test::StateHome state;
        TempFolder dir;
        test::MakeFiles(dir, c.files);
        const BatchReport run = test::RunConfirmed(c.options(dir));
        ASSERT_TRUE(run.refusal.empty());
        ASSERT_TRUE(run.transfer.failures.empty());
        if (c.since) {
            c.since(dir);
        }
        // A new start of the program reads the journal from disk.
        EXPECT_EQ(NewestUndoableJournal(), test::NewestJournal());
        const UndoReport report = UndoNewest();
        EXPECT_EQ(FolderTree(dir.Path()), c.tree);
        EXPECT_EQ(report.failures.size(), c.failures);
        const Journal after = ReadJournal(test::NewestJournal());
        EXPECT_EQ(after.LeftToUndo(), static_cast<std::int32_t>(c.failures));
        // What could not be undone leads the message.
        EXPECT_EQ(
            DescribeUndo(report).rfind(
                c.failures == 0 ? std::string("元に戻しました")
                                : std::to_string(c.failures) + "個のファイルを元に戻せませんでした",
                0),
            0u);
    }
}

TEST(UndoRun, AskWhatWillHappenAndRetryWhatWasLeft) {
    const test::StateHome state;
    TempFolder dir;
    dir.MakeFile("s/a.jpg", "a");
    dir.MakeFile("s/b.jpg", "b");
    dir.MakeFolder("d");
    ASSERT_TRUE(test::RunConfirmed(Options(dir, "s", "d", true)).transfer.failures.empty());
    EXPECT_EQ(UndoQuestion(PlanUndo(test::NewestJournal())),
              "直前の実行を元に戻しますか？\n2個のファイルを元の場所に戻します");

    dir.MakeFile("s/a.jpg", "in the way");
    EXPECT_EQ(UndoNewest().failures.size(), 1u);
    std::filesystem::remove(dir.At("s/a.jpg"));
    EXPECT_TRUE(UndoNewest().failures.empty());
    EXPECT_EQ(test::ReadFile(dir.At("s/a.jpg")), "a");
    EXPECT_FALSE(NewestUndoableJournal().has_value());
    EXPECT_EQ(PlanUndo(test::NewestJournal()).refusal, "元に戻せるものがありません");
}

// Each record reaches the kernel before the next file is touched: a run
// killed in its middle leaves a journal of every file it had done.
TEST(UndoRun, AKilledRunLeavesAJournalThatUndoes) {
    for (const bool move : {false, true}) {
        SCOPED_TRACE(move ? "move" : "copy");
        const test::StateHome state;
        TempFolder dir;
        const std::vector<std::string> names = {"a", "b", "c", "d", "e", "f"};
        for (const std::string& name : names) {
            dir.MakeFile("s/" + name + ".jpg", name);
        }
        dir.MakeFolder("d");
        const std::vector<std::string> before = FolderTree(dir.Path());
        const RunOptions options = Options(dir, "s", "d", move);
        test::RunKilledAt(options, 4);

        const Journal journal = ReadJournal(test::NewestJournal());
        EXPECT_FALSE(journal.ended);
        EXPECT_EQ(journal.LeftToUndo(), 3);
        EXPECT_TRUE(UndoNewest().failures.empty());
        EXPECT_EQ(FolderTree(dir.Path()), before);
    }
}

// A replaced file that an undo cut off had put back, its .trashinfo and
// its record not yet gone: the next undo ends what it began.
TEST(UndoRun, AReplacedFileAlreadyBackIsDone) {
    const test::StateHome state;
    TempFolder dir;
    dir.MakeFile("s/a.jpg", "a");
    dir.MakeFile("d/IMG01.jpg", "old");
    ASSERT_TRUE(test::RunConfirmed(Options(dir, "s", "d", false)).transfer.failures.empty());
    const Journal journal = ReadJournal(test::NewestJournal());
    ASSERT_EQ(journal.replaced.size(), 1u);
    const ReplacedRecord& replaced = journal.replaced[0];
    ASSERT_FALSE(replaced.info.empty());
    // The undo removed the copy and recorded it, then put the old file back.
    std::filesystem::remove(dir.At("d/IMG01.jpg"));
    JournalWriter::Append(test::NewestJournal())->Undone(journal.done.at(0).number);
    std::filesystem::rename(replaced.kept, replaced.path);

    EXPECT_TRUE(UndoNewest().failures.empty());
    EXPECT_EQ(FolderTree(dir.Path()),
              (std::vector<std::string>{"d/", "d/IMG01.jpg=old", "s/", "s/a.jpg=a"}));
    EXPECT_FALSE(std::filesystem::exists(replaced.info));
    EXPECT_EQ(ReadJournal(test::NewestJournal()).LeftToUndo(), 0);
}

TEST(UndoRun, AMoveAcrossFileSystemsGoesBack) {
    TempFolder dir;
    const std::unique_ptr<TempFolder> across = test::FolderAcross(dir.Path());
    if (across == nullptr) {
        GTEST_SKIP() << "no second file system at /dev/shm";
    }
    const test::StateHome state;
    dir.MakeFile("s/a.jpg", "across");
    RunOptions options = Options(dir, "s", "s", true);
    options.destFolder = across->Path();
    ASSERT_TRUE(test::RunConfirmed(options).transfer.failures.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.At("s/a.jpg")));
    EXPECT_TRUE(UndoNewest().failures.empty());
    EXPECT_EQ(test::ReadFile(dir.At("s/a.jpg")), "across");
    EXPECT_TRUE(std::filesystem::is_empty(across->Path()));
}

}  // namespace
}  // namespace tessaly
