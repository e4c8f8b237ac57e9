// Undoing the newest run from its journal.

#include "run_undo.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch_run.h"
#include "code_page_guard.h"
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

struct Case {
    const char* name;
    std::vector<test::FileSpec> files;
    std::function<RunOptions(const TempFolder&)> options;
    std::function<void(const TempFolder&)> since;  // what the user did between run and undo
    std::vector<std::string> tree;                 // everything afterwards
    std::size_t failures;
    // Files the undo names as left where they are: failures of the report
    // too, but nothing to offer again.
    std::size_t left = 0;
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
    // A moved file removed or renamed since is nothing the undo can act on:
    // it is named, with why, and not offered again.
    {"a moved file removed since",
     {{"s/a.jpg", "a"}, {"s/b.jpg", "b"}, {"d/", ""}},
     [](const TempFolder& dir) { return Options(dir, "s", "d", true); },
     [](const TempFolder& dir) { std::filesystem::remove(dir.At("d/IMG01.jpg")); },
     {"d/", "s/", "s/b.jpg=b"},
     0,
     1},
    {"a moved file renamed since",
     {{"s/a.jpg", "a"}, {"s/b.jpg", "b"}, {"d/", ""}},
     [](const TempFolder& dir) { return Options(dir, "s", "d", true); },
     [](const TempFolder& dir) {
         std::filesystem::rename(dir.At("d/IMG01.jpg"), dir.At("d/best.jpg"));
     },
     {"d/", "d/best.jpg=a", "s/", "s/b.jpg=b"},
     0,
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
     0,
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
        const TransferReport report = test::UndoNewest();
        EXPECT_EQ(FolderTree(dir.Path()), c.tree);
        EXPECT_EQ(report.failures.size(), c.failures + c.left);
        // Only what failed is offered again.
        EXPECT_EQ(NewestUndoableJournal().has_value(), c.failures > 0);
        // What could not be undone leads the message; "元に戻しました" only
        // when everything is back.
        const std::size_t missed = c.failures + c.left;
        EXPECT_EQ(DescribeUndo(report).rfind(
                      missed == 0 ? std::string("元に戻しました")
                                  : std::to_string(missed) + "個のファイルを元に戻せませんでした",
                      0),
                  0u)
            << DescribeUndo(report);
    }
}

// An undo offers only what it will do now: a run whose files were all
// removed since is not offered, and of several runs with something left the
// newest is, with only the steps that act.
TEST(UndoRun, OffersOnlyStepsThatActNow) {
    struct Case {
        const char* what;
        std::vector<test::FileSpec> first;  // the older run copies s/ into d/
        std::vector<const char*> removed;   // what the user removes after it
        std::size_t offeredSteps;           // of the older run once the newer is undone
    };
    const Case cases[] = {
        {"every copy removed since", {{"s/a.jpg", "a"}}, {"d/IMG01.jpg"}, 0},
        {"one of two copies removed since",
         {{"s/a.jpg", "a"}, {"s/b.jpg", "b"}},
         {"d/IMG02.jpg"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::StateHome state;
        TempFolder dir;
        test::MakeFiles(dir, c.first);
        dir.MakeFolder("d");
        dir.MakeFile("t/x.jpg", "x");
        dir.MakeFolder("e");
        ASSERT_TRUE(test::RunConfirmed(Options(dir, "s", "d", false)).transfer.failures.empty());
        for (const char* path : c.removed) {
            std::filesystem::remove(dir.At(path));
        }
        ASSERT_TRUE(test::RunConfirmed(Options(dir, "t", "e", false)).transfer.failures.empty());
        EXPECT_TRUE(test::UndoNewest().failures.empty());

        const std::optional<std::string> offered = NewestUndoableJournal();
        if (c.offeredSteps == 0) {
            EXPECT_FALSE(offered.has_value()) << *offered;
            continue;
        }
        ASSERT_TRUE(offered.has_value());
        const UndoPlan plan = PlanUndo(*offered);
        EXPECT_EQ(plan.steps.size(), c.offeredSteps);
        EXPECT_EQ(plan.removals, static_cast<std::int32_t>(c.offeredSteps));
        // The question names the older run.
        const std::string question = UndoQuestion(plan);
        EXPECT_EQ(question.substr(question.find('\n') + 1),
                  dir.At("s") + " → " + dir.At("d") + "\n1個のコピーを削除します");
    }
}

// The subfolder a run made is removed only while it is that very folder and
// holds nothing but what the undo takes out; otherwise it stays, the undo
// says why, and that is no failure.
TEST(UndoRun, TheNewFolderGoesOnlyWhenItIsTheRunsAndEmpty) {
    struct Case {
        const char* what;
        std::function<void(const TempFolder&, const std::string& journal)> since;
        std::vector<std::string> tree;  // of d/ afterwards
        const char* why;                // the reason it stays, or empty when it goes
    };
    const Case cases[] = {
        {"untouched", [](const TempFolder&, const std::string&) {}, {}, ""},
        {"used since",
         [](const TempFolder& dir, const std::string&) { dir.MakeFile("d/new/mine.jpg", "m"); },
         {"new/", "new/mine.jpg=m"},
         "実行後に使われているため"},
        {"another folder of its name since",
         [](const TempFolder& dir, const std::string&) {
             // The run's files now stand in another, empty folder of that name.
             std::filesystem::rename(dir.At("d/new"), dir.At("d/old"));
             dir.MakeFolder("d/new");
             for (const char* name : {"IMG01.jpg", "file.txt"}) {
                 std::filesystem::rename(dir.At("d/old/") + name, dir.At("d/new/") + name);
             }
         },
         {"new/", "old/"},
         "実行が作成したフォルダではなくなっているため"},
        // Journals of older releases do not say which folder the run made:
        // nothing tells that the folder there is the run's, so it stays.
        {"a journal that does not say which folder it made",
         [](const TempFolder&, const std::string& journal) {
             std::ifstream in(journal);
             std::string kept;
             for (std::string line; std::getline(in, line);) {
                 if (!line.starts_with("made\t")) {
                     kept += line + "\n";
                 }
             }
             std::ofstream(journal, std::ios::trunc) << kept;
         },
         {"new/"},
         "記録に作成したフォルダの識別情報がないため"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::StateHome state;
        TempFolder dir;
        dir.MakeFile("s/a.jpg", "a");
        dir.MakeFolder("d");
        RunOptions options = Options(dir, "s", "d", false);
        options.newFolder = true;
        options.newFolderName = "new";
        options.writeList = true;
        ASSERT_TRUE(test::RunConfirmed(options).transfer.failures.empty());
        c.since(dir, test::NewestJournal());

        UndoPlan plan = PlanUndo(test::NewestJournal());
        ASSERT_EQ(plan.refusal, "");
        test::NoProgress progress;
        const TransferReport report = UndoRun(plan, progress);
        EXPECT_TRUE(report.failures.empty()) << DescribeUndo(report, nullptr, &plan);
        EXPECT_EQ(FolderTree(dir.At("d")), c.tree);
        const std::string told = DescribeUndo(report, nullptr, &plan);
        if (*c.why == '\0') {
            EXPECT_EQ(told, "元に戻しました");
        } else {
            EXPECT_EQ(told, "元に戻しました\n作成したフォルダ " + dir.At("d/new") +
                                " は残します（" + c.why + "）");
            EXPECT_NE(UndoQuestion(plan).find(c.why), std::string::npos) << UndoQuestion(plan);
        }
        // Nothing is left to offer.
        EXPECT_FALSE(NewestUndoableJournal().has_value());
    }
}

// A journal is a file that could have been changed: a record that names a
// file outside the run's folders, or a replaced file kept anywhere but in a
// trash or beside its place, is never acted on, and the question counts it.
TEST(UndoRun, NeverActsOnRecordsOutsideTheRunsFolders) {
    struct Case {
        const char* what;
        std::function<void(const TempFolder&, JournalWriter&, const FileIdentity&)> records;
    };
    const Case cases[] = {
        {"a copy outside the destination",
         [](const TempFolder& dir, JournalWriter& writer, const FileIdentity& victim) {
             writer.Done({0, false, dir.At("s/a.jpg"), dir.At("other/victim.jpg"), victim});
         }},
        {"a moved file whose source is outside the run",
         [](const TempFolder& dir, JournalWriter& writer, const FileIdentity& victim) {
             writer.Done({0, true, dir.At("other/moved.jpg"), dir.At("other/victim.jpg"), victim});
         }},
        {"a replaced file kept outside any trash",
         [](const TempFolder& dir, JournalWriter& writer, const FileIdentity& victim) {
             writer.Replaced({dir.At("d/IMG01.jpg"), dir.At("other/victim.jpg"), "", victim});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::StateHome state;
        TempFolder dir;
        dir.MakeFile("s/a.jpg", "a");
        dir.MakeFolder("d");
        dir.MakeFile("other/victim.jpg", "the user's own");
        struct stat st {};
        ASSERT_EQ(lstat(dir.At("other/victim.jpg").c_str(), &st), 0);
        JournalHeader header;
        header.time = 1700000000;
        header.sourceFolder = dir.At("s");
        header.destFolder = dir.At("d");
        std::string problem;
        const std::unique_ptr<JournalWriter> writer = JournalWriter::Create(header, problem);
        ASSERT_NE(writer, nullptr) << problem;
        c.records(dir, *writer, FileIdentity::Of(st));
        writer->End(false);

        const UndoPlan plan = PlanUndo(writer->Path());
        EXPECT_EQ(plan.damaged, 1);
        EXPECT_TRUE(plan.steps.empty());
        EXPECT_FALSE(NewestUndoableJournal().has_value());
        EXPECT_EQ(FolderTree(dir.Path()),
                  (std::vector<std::string>{"d/", "other/", "other/victim.jpg=the user's own", "s/",
                                            "s/a.jpg=a"}));
    }
}

// Paths are bytes, whatever the locale: a file moved out of a folder named
// あ in UTF-8 goes back into that folder when the undo runs in a Shift-JIS
// locale, also when the folder has to be made again.
TEST(UndoRun, PathsAreBytesWhateverTheLocale) {
    for (const bool folderRemoved : {false, true}) {
        SCOPED_TRACE(folderRemoved ? "the folder removed since" : "the folder still there");
        const test::StateHome state;
        TempFolder dir;
        const std::string folder = "s/\xE3\x81\x82";  // あ in UTF-8
        dir.MakeFile(folder + "/a.jpg", "a");
        dir.MakeFolder("d");
        ASSERT_TRUE(
            test::RunConfirmed(Options(dir, folder.c_str(), "d", true)).transfer.failures.empty());
        if (folderRemoved) {
            std::filesystem::remove(dir.At(folder));
        }
        const test::CodePageGuard shiftJis(CodePage::ShiftJis);
        EXPECT_TRUE(test::UndoNewest().failures.empty());
        EXPECT_EQ(FolderTree(dir.Path()),
                  (std::vector<std::string>{"d/", "s/", folder + "/", folder + "/a.jpg=a"}));
    }
}

TEST(UndoRun, AskWhatWillHappenAndRetryWhatWasLeft) {
    const test::StateHome state;
    TempFolder dir;
    dir.MakeFile("s/a.jpg", "a");
    dir.MakeFile("s/b.jpg", "b");
    dir.MakeFolder("d");
    ASSERT_TRUE(test::RunConfirmed(Options(dir, "s", "d", true)).transfer.failures.empty());
    const std::string question = UndoQuestion(PlanUndo(test::NewestJournal()));
    EXPECT_EQ(question.substr(question.find('\n') + 1),
              dir.At("s") + " → " + dir.At("d") + "\n2個のファイルを元の場所に戻します");

    dir.MakeFile("s/a.jpg", "in the way");
    EXPECT_EQ(test::UndoNewest().failures.size(), 1u);
    std::filesystem::remove(dir.At("s/a.jpg"));
    EXPECT_TRUE(test::UndoNewest().failures.empty());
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
        EXPECT_TRUE(test::UndoNewest().failures.empty());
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

    EXPECT_TRUE(test::UndoNewest().failures.empty());
    EXPECT_EQ(FolderTree(dir.Path()),
              (std::vector<std::string>{"d/", "d/IMG01.jpg=old", "s/", "s/a.jpg=a"}));
    EXPECT_FALSE(std::filesystem::exists(replaced.info));
    EXPECT_EQ(ReadJournal(test::NewestJournal()).LeftToUndo(), 0);
}

// Every file the undo will not bring back is named with why: in the
// question, in the report (which then does not say everything is back), and
// in the refusal when nothing else is left to undo.
TEST(UndoRun, NamesEveryFileItLeaves) {
    struct Case {
        const char* what;
        bool move;
        std::function<void(const TempFolder&, const Journal&)> since;
        std::vector<const char*> left;  // the paths named, below the temporary folder
        const char* reason;             // ... and why
    };
    const char* const renamed = "実行後に名前が変わったか削除されています";
    const Case cases[] = {
        {"a moved file renamed since",
         true,
         [](const TempFolder& dir, const Journal&) {
             std::filesystem::rename(dir.At("d/IMG02.jpg"), dir.At("d/best.jpg"));
         },
         {"d/IMG02.jpg"},
         renamed},
        {"every moved file renamed since",
         true,
         [](const TempFolder& dir, const Journal&) {
             std::filesystem::rename(dir.At("d/IMG02.jpg"), dir.At("d/best.jpg"));
             std::filesystem::rename(dir.At("d/IMG03.jpg"), dir.At("d/next.jpg"));
         },
         {"d/IMG02.jpg", "d/IMG03.jpg"},
         renamed},
        {"a replaced file taken out of the trash",
         false,
         [](const TempFolder& dir, const Journal& journal) {
             ASSERT_EQ(journal.replaced.size(), 1u);
             std::filesystem::rename(journal.replaced[0].kept, dir.At("rescued.jpg"));
         },
         {"d/IMG01.jpg"},
         "置き換えた後に保管場所から移されたか削除されています"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::StateHome state;
        TempFolder dir;
        dir.MakeFile("s/a.jpg", "a");
        dir.MakeFile("s/b.jpg", "b");
        dir.MakeFile("d/IMG01.jpg", "old");
        RunOptions options = Options(dir, "s", "d", c.move);
        options.start = c.move ? 2 : 1;  // the copy replaces IMG01.jpg
        ASSERT_TRUE(test::RunConfirmed(options).transfer.failures.empty());
        c.since(dir, ReadJournal(test::NewestJournal()));

        UndoPlan plan = PlanUndo(test::NewestJournal());
        std::string lines;
        ASSERT_EQ(plan.left.size(), c.left.size());
        for (std::size_t k = 0; k < c.left.size(); ++k) {
            EXPECT_EQ(plan.left[k].path, dir.At(c.left[k]));
            EXPECT_EQ(plan.left[k].reason, c.reason);
            lines += "\n" + dir.At(c.left[k]) + ": " + c.reason;
        }
        const std::string count = std::to_string(c.left.size());
        if (plan.steps.empty()) {
            // Nothing else to undo: the refusal names them.
            EXPECT_EQ(UndoRefusalText(plan), "元に戻せるものがありません\n" + count +
                                                 "個のファイルは元に戻せません:" + lines);
            continue;
        }
        ASSERT_EQ(plan.refusal, "");
        EXPECT_NE(UndoQuestion(plan).find(count + "個のファイルは元に戻せません:" + lines),
                  std::string::npos)
            << UndoQuestion(plan);
        test::NoProgress progress;
        const TransferReport report = UndoBatch(plan, progress);
        EXPECT_EQ(DescribeUndo(report, nullptr, &plan),
                  count + "個のファイルを元に戻せませんでした。" + lines);
    }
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
    EXPECT_TRUE(test::UndoNewest().failures.empty());
    EXPECT_EQ(test::ReadFile(dir.At("s/a.jpg")), "across");
    EXPECT_TRUE(std::filesystem::is_empty(across->Path()));
}

}  // namespace
}  // namespace tessaly
