// Runs whose planned names clash or form chains: nothing is lost, every
// failure is reported, and chains complete.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "batch_run.h"
#include "run_helpers.h"
#include "run_plan.h"
#include "run_undo.h"
#include "state_home.h"
#include "temp_folder.h"

namespace tessaly {
namespace {

using test::FolderTree;
using test::TempFolder;

using test::kNewer;
using test::kOlder;

struct Case {
    const char* name;
    std::vector<test::FileSpec> files;  // under the fixture folder
    const char* source;
    const char* dest;
    bool move;
    bool rename;
    const char* prefix;
    std::int32_t digits;
    std::int32_t start;
    ExtensionCase extCase;
    int subfolders;
    SortMode sort;
    std::vector<std::string> tree;  // everything in the fixture folder afterwards
    std::size_t failures;
    std::int32_t clashes;  // as the plan shows them before the run
};

RunOptions OptionsOf(const TempFolder& dir, const Case& c) {
    RunOptions options;
    options.sourceFolder = dir.At(c.source);
    options.destFolder = dir.At(c.dest);
    options.pattern = "*";
    options.subfolders = c.subfolders;
    options.sortMode = c.sort;
    options.renameEnabled = c.rename;
    options.prefix = c.prefix;
    options.digits = c.digits;
    options.start = c.start;
    options.extCase = c.extCase;
    options.mode = c.move ? RunMode::Move : RunMode::Copy;
    return options;
}

const Case kCases[] = {
    {"two subfolders, one name, copied",
     {{"s/s1/p.jpg", "first", kOlder}, {"s/s2/p.jpg", "second", kNewer}, {"d/", ""}},
     "s",
     "d",
     false,
     false,
     "",
     5,
     1,
     ExtensionCase::ExtLower,
     1,
     SortMode::SortByDate,
     {"d/", "d/p.jpg=first", "s/", "s/s1/", "s/s1/p.jpg=first", "s/s2/", "s/s2/p.jpg=second"},
     1,
     1},
    {"two spellings of one name, copied in small letters",
     {{"s/a.JPG", "capital", kOlder}, {"s/a.jpg", "small", kNewer}, {"d/", ""}},
     "s",
     "d",
     false,
     false,
     "",
     5,
     1,
     ExtensionCase::ExtLower,
     0,
     SortMode::SortByDate,
     {"d/", "d/a.jpg=capital", "s/", "s/a.JPG=capital", "s/a.jpg=small"},
     1,
     1},
    // The destination's own tree is left out of the scan: its file is one
    // the copy replaces (into the trash), not a source of the run.
    {"destination inside the scanned tree",
     {{"x/a.jpg", "outer", kOlder}, {"x/sub/a.jpg", "inner", kNewer}},
     "x",
     "x/sub",
     false,
     false,
     "",
     5,
     1,
     ExtensionCase::ExtLower,
     1,
     SortMode::SortByDate,
     {"x/", "x/a.jpg=outer", "x/sub/", "x/sub/a.jpg=outer"},
     0,
     1},
    {"renumbering in place by moving",
     {{"x/p1.jpg", "1", kOlder},
      {"x/p2.jpg", "2", kOlder + 1},
      {"x/p3.jpg", "3", kOlder + 2},
      {"x/p4.jpg", "4", kOlder + 3}},
     "x",
     "x",
     true,
     true,
     "p",
     1,
     2,
     ExtensionCase::ExtLower,
     0,
     SortMode::SortByName,
     {"x/", "x/p2.jpg=1", "x/p3.jpg=2", "x/p4.jpg=3", "x/p5.jpg=4"},
     0,
     0},
    {"renumbering in place by copying",
     {{"x/p1.jpg", "1"}, {"x/p2.jpg", "2"}, {"x/p3.jpg", "3"}, {"x/p4.jpg", "4"}},
     "x",
     "x",
     false,
     true,
     "p",
     1,
     2,
     ExtensionCase::ExtLower,
     0,
     SortMode::SortByName,
     {"x/", "x/p1.jpg=1", "x/p2.jpg=1", "x/p3.jpg=2", "x/p4.jpg=3", "x/p5.jpg=4"},
     0,
     0},
    {"a swap by moving",
     {{"x/1.jpg", "one", kNewer}, {"x/2.jpg", "two", kOlder}},
     "x",
     "x",
     true,
     true,
     "",
     1,
     1,
     ExtensionCase::ExtLower,
     0,
     SortMode::SortByDate,
     {"x/", "x/1.jpg=two", "x/2.jpg=one"},
     0,
     0},
    {"a swap by copying",
     {{"x/1.jpg", "one", kNewer}, {"x/2.jpg", "two", kOlder}},
     "x",
     "x",
     false,
     true,
     "",
     1,
     1,
     ExtensionCase::ExtLower,
     0,
     SortMode::SortByDate,
     {"x/", "x/1.jpg=two", "x/2.jpg=one"},
     0,
     0},
    {"a copy replaces a file outside the run",
     {{"s/a.jpg", "new"}, {"d/IMG1.jpg", "old"}, {"d/IMG2.jpg", "other"}},
     "s",
     "d",
     false,
     true,
     "IMG",
     1,
     1,
     ExtensionCase::ExtLower,
     0,
     SortMode::SortByName,
     {"d/", "d/IMG1.jpg=new", "d/IMG2.jpg=other", "s/", "s/a.jpg=new"},
     0,
     1},
    {"a move never replaces a file outside the run",
     {{"s/a.jpg", "a"}, {"s/b.jpg", "b"}, {"d/x2.jpg", "taken"}},
     "s",
     "d",
     true,
     true,
     "x",
     1,
     1,
     ExtensionCase::ExtLower,
     0,
     SortMode::SortByName,
     {"d/", "d/x1.jpg=a", "d/x2.jpg=taken", "s/", "s/b.jpg=b"},
     1,
     1},
    {"moving two spellings in place keeps the one standing at the name",
     {{"x/d.JPG", "capital"}, {"x/d.jpg", "small"}},
     "x",
     "x",
     true,
     false,
     "",
     5,
     1,
     ExtensionCase::ExtLower,
     0,
     SortMode::SortByName,
     {"x/", "x/d.JPG=capital", "x/d.jpg=small"},
     1,
     1},
};

TEST(RunClashes, EveryOriginalSurvivesAndEveryFailureIsReported) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const test::StateHome state;
        TempFolder dir;
        test::MakeFiles(dir, c.files);
        RunPlan plan;
        const BatchReport report = test::RunConfirmed(OptionsOf(dir, c), &plan);
        EXPECT_EQ(FolderTree(dir.Path()), c.tree);
        EXPECT_EQ(report.transfer.failures.size(), c.failures);
        for (const TransferFailure& failure : report.transfer.failures) {
            EXPECT_FALSE(failure.reason.empty()) << failure.source;
        }
        EXPECT_EQ(plan.ClashCount(), c.clashes);
    }
}

TEST(RunClashes, TheSameFolderUnderEverySpelling) {
    TempFolder dir;
    dir.MakeFile("x/d.jpg", "small");
    dir.MakeFile("x/d.JPG", "capital");
    ASSERT_EQ(symlink(dir.At("x").c_str(), dir.At("link").c_str()), 0);
    for (const std::string& spelling :
         {dir.At("link"), dir.At("x") + "/", dir.At("x/."), dir.At("x/../x")}) {
        SCOPED_TRACE(spelling);
        RunOptions options;
        options.sourceFolder = dir.At("x");
        options.destFolder = spelling;
        options.pattern = "*";
        options.renameEnabled = false;
        // Copying onto itself is refused, however the folder is written.
        EXPECT_EQ(RefusalOf(options), "元フォルダと先フォルダが同一フォルダです");
        // A move is asked about as a run into the same folder, and loses nothing.
        options.mode = RunMode::Move;
        EXPECT_EQ(RefusalOf(options), "");
        FileCatalog catalog;
        const PreparedRun prepared = PrepareRun(catalog, options, Purpose::Run);
        ASSERT_FALSE(prepared.questions.empty());
        EXPECT_EQ(prepared.questions.front().kind, RunQuestion::Kind::SameFolder);
        const test::StateHome state;
        const BatchReport report = test::RunConfirmed(options);
        EXPECT_EQ(report.transfer.failures.size(), 1u);
        EXPECT_EQ(FolderTree(dir.At("x")),
                  (std::vector<std::string>{"d.JPG=capital", "d.jpg=small"}));
    }
}

TEST(RunClashes, ADestinationThatFoldsCase) {
    // Stands for a memory card or a network share: names differ by letter
    // case only are one name there.
    struct CaseFolding {
        CaseFolding() { OverrideCaseFolding(CaseFoldingOverride::Folds); }
        ~CaseFolding() { OverrideCaseFolding(CaseFoldingOverride::AskFileSystem); }
    } folding;
    const test::StateHome state;
    TempFolder dir;
    dir.MakeFile("s/A.jpg", "capital", kOlder);
    dir.MakeFile("s/a.jpg", "small", kNewer);
    dir.MakeFile("t/FILE.TXT", "moved");
    dir.MakeFolder("d");

    RunOptions options;
    options.sourceFolder = dir.At("s");
    options.destFolder = dir.At("d");
    options.pattern = "*";
    options.sortMode = SortMode::SortByDate;
    options.renameEnabled = false;
    options.extCase = ExtensionCase::ExtKeep;
    const BatchReport copied = test::RunConfirmed(options);
    EXPECT_EQ(copied.transfer.failures.size(), 1u);
    EXPECT_EQ(test::ReadFile(dir.At("d/A.jpg")), "capital");
    EXPECT_FALSE(std::filesystem::exists(dir.At("d/a.jpg")));

    // The list "file.txt" never takes the place of a moved "FILE.TXT": the
    // run is refused before anything moves.
    options.sourceFolder = dir.At("t");
    options.mode = RunMode::Move;
    options.writeList = true;
    FileCatalog catalog;
    EXPECT_EQ(PrepareRun(catalog, options, Purpose::Run).refusal,
              "この実行で転送するファイルに file.txt があるため、一覧を書き込めません");
    EXPECT_EQ(test::ReadFile(dir.At("t/FILE.TXT")), "moved");
    EXPECT_FALSE(std::filesystem::exists(dir.At("d/file.txt")));
}

// Everything of s/ into d/, numbered IMG1, IMG2, ...
RunOptions IntoD(const TempFolder& dir) {
    RunOptions options;
    options.sourceFolder = dir.At("s");
    options.destFolder = dir.At("d");
    options.pattern = "*";
    options.prefix = "IMG";
    options.digits = 1;
    return options;
}

TEST(RunClashes, APlanShowsEachClashWithItsReason) {
    TempFolder dir;
    dir.MakeFile("s/a.jpg", "a", kOlder);
    dir.MakeFile("s/b.jpg", "b", kNewer);
    dir.MakeFile("d/IMG1.jpg", "taken");
    RunOptions options = IntoD(dir);
    for (const bool move : {false, true}) {
        options.mode = move ? RunMode::Move : RunMode::Copy;
        FileCatalog catalog;
        const PreparedRun prepared = PrepareRun(catalog, options, Purpose::Run);
        const RunPlan& plan = prepared.plan;
        EXPECT_EQ(plan.ClashOf(0), move ? Clash::NameTaken : Clash::Replaces);
        EXPECT_EQ(plan.ClashOf(1), Clash::None);
        EXPECT_EQ(ClashReason(plan.ClashOf(0)), move
                                                    ? "移動先に同名のファイルがあるため移動しません"
                                                    : "先フォルダの同名ファイルを置き換えます");
        const std::vector<RunQuestion>& questions = prepared.questions;
        ASSERT_GE(questions.size(), 2u);
        EXPECT_EQ(questions[questions.size() - 2].kind, RunQuestion::Kind::Clashes);
        EXPECT_EQ(
            questions[questions.size() - 2].text,
            move ? "1個のファイルは移動先に同名のファイルがあるため移動されません。実行しますか？"
                 : "先フォルダにある1個のファイルが置き換えられます。実行しますか？");
    }
}

// A source that stays where it is keeps its name: the row whose planned
// name it is may not take it, and the chain before that row stops too.
TEST(RunClashes, ARowMayNotTakeTheNameOfASourceThatStays) {
    for (const bool move : {false, true}) {
        SCOPED_TRACE(move ? "move" : "copy");
        TempFolder dir;
        dir.MakeFile("x/p1.png", "1");
        dir.MakeFile("x/p2.png", "2");
        dir.MakeFile("x/p3.png", "3");
        // p3.png would go to p4.png, where a folder stands: it stays.
        dir.MakeFile("x/p4.png/mine.txt", "the user's own");
        RunOptions options = IntoD(dir);
        options.sourceFolder = options.destFolder = dir.At("x");
        options.pattern = "*.png";
        options.prefix = "p";
        options.start = 2;
        options.mode = move ? RunMode::Move : RunMode::Copy;
        FileCatalog catalog;
        const PreparedRun prepared = PrepareRun(catalog, options, Purpose::Run);
        ASSERT_EQ(prepared.refusal, "");
        EXPECT_EQ((std::vector<Clash>{prepared.plan.ClashOf(0), prepared.plan.ClashOf(1),
                                      prepared.plan.ClashOf(2)}),
                  (std::vector<Clash>{Clash::Duplicate, Clash::Duplicate, Clash::NotAFile}));
    }
}

// Whatever stands at a planned name and is not a file or a link (a folder
// holding the user's files, a named pipe) is never replaced or moved to the
// trash, also after every question was answered Yes; neither is a folder
// named as the list file.
TEST(RunClashes, AFolderAtAPlannedNameIsNeverTaken) {
    struct Case {
        const char* what;
        bool move;
        bool pipe;  // a named pipe at the name instead of a folder
        bool list;
    };
    const Case cases[] = {
        {"a copy onto a folder", false, false, false},
        {"a move onto a folder", true, false, false},
        {"a copy onto a named pipe", false, true, false},
        {"a copy with a folder named as the list", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::StateHome state;
        TempFolder dir;
        dir.MakeFile("s/a.jpg", "a");
        dir.MakeFile("s/b.jpg", "b");
        const std::string taken = c.list ? "d/file.txt" : "d/IMG1.jpg";
        if (c.pipe) {
            dir.MakeFolder("d");
            ASSERT_EQ(mkfifo(dir.At(taken).c_str(), 0600), 0);
        } else {
            dir.MakeFile(taken + "/mine.jpg", "the user's own");
        }
        RunOptions options = IntoD(dir);
        options.mode = c.move ? RunMode::Move : RunMode::Copy;
        options.writeList = c.list;
        FileCatalog catalog;
        const PreparedRun prepared = PrepareRun(catalog, options, Purpose::Run);
        if (c.list) {
            // Refused before anything is written.
            EXPECT_EQ(prepared.refusal,
                      "file.txt open err !\n同じ名前のファイルまたはフォルダが既にあります");
            EXPECT_EQ(test::ReadFile(dir.At(taken + "/mine.jpg")), "the user's own");
            EXPECT_FALSE(std::filesystem::exists(dir.At("d/IMG1.jpg")));
            continue;
        }
        {
            EXPECT_EQ(prepared.plan.ClashOf(0), Clash::NotAFile);
            EXPECT_EQ(ClashReason(Clash::NotAFile),
                      "先フォルダに同名のフォルダなどがあるため処理しません");
            ASSERT_GE(prepared.questions.size(), 2u);
            EXPECT_EQ(prepared.questions[prepared.questions.size() - 2].text,
                      "1個のファイルは先フォルダに同名のフォルダなどがあるため処理されません。"
                      "実行しますか？");
        }

        RunPlan plan;
        const BatchReport report = test::RunConfirmed(options, &plan);
        if (c.pipe) {
            struct stat st {};
            ASSERT_EQ(lstat(dir.At(taken).c_str(), &st), 0);
            EXPECT_TRUE(S_ISFIFO(st.st_mode));
        } else {
            EXPECT_EQ(test::ReadFile(dir.At(taken + "/mine.jpg")), "the user's own");
        }
        EXPECT_TRUE(report.transfer.keptBeside.empty());
        if (c.list) {
            EXPECT_TRUE(report.listFile.empty());
            EXPECT_TRUE(report.transfer.failures.empty());
        } else {
            EXPECT_EQ(plan.Row(0).outcome, Outcome::Failed);
            EXPECT_EQ(test::ReadFile(dir.At("s/a.jpg")), "a");
            ASSERT_EQ(report.transfer.failures.size(), 1u);
            EXPECT_EQ(report.transfer.failures[0].reason, ClashReason(Clash::NotAFile));
        }
        EXPECT_EQ(test::ReadFile(dir.At("d/IMG2.jpg")), "b");
    }
}

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

// The plan the user confirmed is the plan that runs: a file that appears at
// a planned name after the questions (or takes the place of the file a copy
// was to replace) is never replaced; its row fails and says why.
TEST(ConfirmedPlan, AFileThatAppearsSinceIsNotReplaced) {
    struct Case {
        const char* name;
        bool move;
        bool replaces;  // the plan saw a file at the name, which is swapped for another
    };
    const Case cases[] = {
        {"a copy onto a free name", false, false},
        {"a move onto a free name", true, false},
        {"a copy that replaces a file", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::StateHome state;
        test::TempFolder dir;
        dir.MakeFile("s/a.jpg", "a");
        dir.MakeFile("s/b.jpg", "b");
        if (c.replaces) {
            dir.MakeFile("d/IMG1.jpg", "seen by the plan");
        } else {
            dir.MakeFolder("d");
        }
        RunOptions options;
        options.sourceFolder = dir.At("s");
        options.destFolder = dir.At("d");
        options.pattern = "*";
        options.prefix = "IMG";
        options.digits = 1;
        options.mode = c.move ? RunMode::Move : RunMode::Copy;
        FileCatalog catalog;
        PreparedRun prepared = PrepareRun(catalog, options, Purpose::Run);
        ASSERT_EQ(prepared.refusal, "");
        ASSERT_EQ(prepared.plan.ClashOf(0), c.replaces ? Clash::Replaces : Clash::None);

        // While the questions are open, another program writes IMG1.jpg.
        if (c.replaces) {
            std::filesystem::remove(dir.At("d/IMG1.jpg"));
        }
        dir.MakeFile("d/IMG1.jpg", "written since");
        test::NoProgress progress;
        const BatchReport report = RunBatch(catalog, prepared, progress);

        EXPECT_EQ(test::ReadFile(dir.At("d/IMG1.jpg")), "written since");
        EXPECT_EQ(test::ReadFile(dir.At("d/IMG2.jpg")), "b");
        EXPECT_EQ(test::ReadFile(dir.At("s/a.jpg")), "a");
        EXPECT_EQ(prepared.plan.Row(0).outcome, Outcome::Failed);
        EXPECT_EQ(prepared.plan.Row(1).outcome, Outcome::Done);
        ASSERT_EQ(report.transfer.failures.size(), 1u);
        EXPECT_EQ(report.transfer.failures[0].row, 0);
        EXPECT_EQ(report.transfer.failures[0].reason,
                  "実行の確認後に先フォルダに同名のファイルが作られたため処理しません");
    }
}

}  // namespace
}  // namespace tessaly
