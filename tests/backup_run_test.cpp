// A run with a second destination: every file is also copied there under
// the same name, the checks and questions cover both places before anything
// is written, a moved file's source goes only once both its copies are
// proven, and undo takes both copies away again.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch_run.h"
#include "fuse_mount.h"
#include "recovery.h"
#include "run_helpers.h"
#include "run_undo.h"
#include "state_home.h"
#include "temp_folder.h"
#include "time_zone.h"

namespace tessaly {
namespace {

using test::FolderTree;
using test::TempFolder;

RunOptions Options(const TempFolder& dir, bool move) {
    RunOptions options;
    options.sourceFolder = dir.At("s");
    options.destFolder = dir.At("d");
    options.backup = true;
    options.backupFolder = dir.At("b");
    options.pattern = "*.jpg";
    options.prefix = "IMG";
    options.digits = 2;
    options.mode = move ? RunMode::Move : RunMode::Copy;
    return options;
}

// Copy and move, into the folders as they are, into a new subfolder in both
// and into folders by date in both: both copies are there, the sources are
// gone only after a move, and undo brings back the start, folders and all.
TEST(BackupRun, BothPlacesReceiveEveryFileAndUndoTakesBothAway) {
    const test::ScopedTimeZone utc("UTC0");
    struct Case {
        const char* name;
        bool move;
        bool newFolder;
        std::vector<std::string> tree;
        const char* datePattern = nullptr;
    };
    const Case cases[] = {
        {"copy",
         false,
         false,
         {"b/", "b/IMG01.jpg=one", "b/IMG02.jpg=two", "d/", "d/IMG01.jpg=one", "d/IMG02.jpg=two",
          "s/", "s/a.jpg=one", "s/b.jpg=two"}},
        {"move",
         true,
         false,
         {"b/", "b/IMG01.jpg=one", "b/IMG02.jpg=two", "d/", "d/IMG01.jpg=one", "d/IMG02.jpg=two",
          "s/"}},
        {"move into a new folder",
         true,
         true,
         {"b/", "b/new/", "b/new/IMG01.jpg=one", "b/new/IMG02.jpg=two", "d/", "d/new/",
          "d/new/IMG01.jpg=one", "d/new/IMG02.jpg=two", "s/"}},
        {"move into folders by date",
         true,
         false,
         {"b/", "b/2003/", "b/2003/07-18/", "b/2003/07-18/IMG01.jpg=one", "b/2003/07-19/",
          "b/2003/07-19/IMG02.jpg=two", "d/", "d/2003/", "d/2003/07-18/",
          "d/2003/07-18/IMG01.jpg=one", "d/2003/07-19/", "d/2003/07-19/IMG02.jpg=two", "s/"},
         "%Y/%m-%d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::StateHome state;
        TempFolder dir;
        test::MakeFiles(dir, {{"s/a.jpg", "one", test::kOlder},
                              {"s/b.jpg", "two", test::kOlder + 86400},
                              {"d/"},
                              {"b/"}});
        RunOptions options = Options(dir, c.move);
        options.newFolder = c.newFolder;
        options.newFolderName = "new";
        options.dateFolders = c.datePattern != nullptr;
        options.datePattern = c.datePattern != nullptr ? c.datePattern : "";
        RunPlan plan;
        const BatchReport report = test::RunConfirmed(options, &plan);
        EXPECT_TRUE(report.transfer.failures.empty());
        EXPECT_EQ(report.transfer.done, 2);
        EXPECT_EQ(report.backup.done, 2);
        // A move proves the second copies before any source goes.
        EXPECT_EQ(report.backup.proven, c.move ? 2 : 0);
        EXPECT_EQ(FolderTree(dir.Path()), c.tree);

        const TransferReport undo = test::UndoNewest();
        EXPECT_TRUE(undo.failures.empty());
        const std::vector<std::string> start = {"b/", "d/", "s/", "s/a.jpg=one", "s/b.jpg=two"};
        EXPECT_EQ(FolderTree(dir.Path()), start);
    }
}

// New folders in both places that hold a file of someone else's after the
// run both stay after its undo, and the undo names each with why.
TEST(BackupRun, UndoNamesEachNewFolderThatStays) {
    const test::StateHome state;
    TempFolder dir;
    test::MakeFiles(dir, {{"s/a.jpg", "one"}, {"d/"}, {"b/"}});
    RunOptions options = Options(dir, false);
    options.newFolder = true;
    options.newFolderName = "new";
    ASSERT_TRUE(test::RunConfirmed(options).transfer.failures.empty());
    test::MakeFiles(dir, {{"d/new/mine.txt", "x"}, {"b/new/mine.txt", "y"}});

    const std::optional<std::string> newest = NewestUndoableJournal();
    ASSERT_TRUE(newest.has_value());
    UndoPlan plan = PlanUndo(*newest);
    test::NoProgress progress;
    const TransferReport undo = UndoBatch(plan, progress);
    EXPECT_TRUE(undo.failures.empty());
    const std::string told = DescribeUndo(undo, nullptr, &plan);
    for (const char* folder : {"d/new", "b/new"}) {
        EXPECT_NE(told.find(dir.At(folder) + " は残します"), std::string::npos) << told;
    }
    EXPECT_EQ(FolderTree(dir.Path()),
              (std::vector<std::string>{"b/", "b/new/", "b/new/mine.txt=y", "d/", "d/new/",
                                        "d/new/mine.txt=x", "s/", "s/a.jpg=one"}));
}

TEST(BackupRun, UnusableSecondDestinationsAreRefusedBeforeAnythingIsWritten) {
    struct Case {
        const char* name;
        std::function<void(RunOptions&, const TempFolder&)> change;
        const char* refusal;
    };
    const Case cases[] = {
        {"not chosen", [](RunOptions& o, const TempFolder&) { o.backupFolder.clear(); },
         "2つ目の保存先を選択してください"},
        {"missing", [](RunOptions& o, const TempFolder& d) { o.backupFolder = d.At("none"); },
         "2つ目の保存先が存在しません"},
        {"a file", [](RunOptions& o, const TempFolder& d) { o.backupFolder = d.At("file"); },
         "2つ目の保存先が存在しません"},
        {"the destination",
         [](RunOptions& o, const TempFolder& d) { o.backupFolder = d.At("d/."); },
         "2つ目の保存先が先フォルダと同一フォルダです"},
        {"the source", [](RunOptions& o, const TempFolder& d) { o.backupFolder = d.At("s"); },
         "2つ目の保存先が元フォルダと同一フォルダです"},
        {"the new folder exists there",
         [](RunOptions& o, const TempFolder&) {
             o.newFolder = true;
             o.newFolderName = "taken";
         },
         "新規フォルダを作成できません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::StateHome state;
        TempFolder dir;
        test::MakeFiles(dir, {{"s/a.jpg", "one"}, {"s/sub/"}, {"d/"}, {"b/taken/"}, {"file", "x"}});
        RunOptions options = Options(dir, true);
        c.change(options, dir);
        FileCatalog catalog;
        const PreparedRun prepared = PrepareRun(catalog, options, Purpose::Run);
        EXPECT_EQ(prepared.refusal, c.refusal);
        EXPECT_EQ(FolderTree(dir.Path()),
                  (std::vector<std::string>{"b/", "b/taken/", "d/", "file=x", "s/", "s/a.jpg=one",
                                            "s/sub/"}));
    }
}

TEST(BackupRun, AFolderBelowTheSourceServesWhenSubfoldersAreNotSearched) {
    const test::StateHome state;
    TempFolder dir;
    test::MakeFiles(dir, {{"s/a.jpg", "one"}, {"s/b/"}, {"d/"}});
    RunOptions options = Options(dir, true);
    options.backupFolder = dir.At("s/b");
    test::RunConfirmed(options);
    EXPECT_EQ(FolderTree(dir.Path()), (std::vector<std::string>{"d/", "d/IMG01.jpg=one", "s/",
                                                                "s/b/", "s/b/IMG01.jpg=one"}));
}

// A clash in the second destination is asked about with the others before
// anything is written; a file that cannot go there keeps its source and is
// reported once, saying where.
TEST(BackupRun, AClashInTheSecondDestinationIsAskedAndKeepsItsSource) {
    const test::StateHome state;
    TempFolder dir;
    test::MakeFiles(
        dir,
        {{"s/a.jpg", "one"}, {"s/b.jpg", "two"}, {"d/"}, {"b/IMG01.jpg", "old"}, {"b/IMG02.jpg/"}});
    const RunOptions options = Options(dir, true);
    FileCatalog catalog;
    PreparedRun prepared = PrepareRun(catalog, options, Purpose::Run);
    ASSERT_EQ(prepared.refusal, "");
    ASSERT_EQ(prepared.questions.size(), 2u);
    EXPECT_EQ(prepared.questions[0].kind, RunQuestion::Kind::Clashes);
    EXPECT_EQ(prepared.questions[0].text,
              "2つ目の保存先にある1個のファイルが置き換えられます。"
              "1個のファイルは2つ目の保存先に同名のフォルダなどがあるため処理されません。"
              "実行しますか？");
    EXPECT_EQ(prepared.backupPlan.ClashOf(1), Clash::NotAFile);
    EXPECT_EQ(FolderTree(dir.At("d")), std::vector<std::string>{});

    test::NoProgress progress;
    const BatchReport report = RunBatch(catalog, prepared, progress);
    ASSERT_EQ(report.transfer.failures.size(), 1u);
    EXPECT_EQ(report.transfer.failures[0].source, dir.At("s/b.jpg"));
    EXPECT_EQ(report.transfer.failures[0].reason,
              "2つ目の保存先: 先フォルダに同名のフォルダなどがあるため処理しません");
    EXPECT_EQ(prepared.plan.Row(0).outcome, Outcome::Done);
    EXPECT_EQ(prepared.plan.Row(1).outcome, Outcome::Failed);
    EXPECT_EQ(FolderTree(dir.Path()),
              (std::vector<std::string>{"b/", "b/IMG01.jpg=one", "b/IMG02.jpg/", "d/",
                                        "d/IMG01.jpg=one", "s/", "s/b.jpg=two"}));
    // The file the second copy replaced comes back with the undo.
    EXPECT_TRUE(test::UndoNewest().failures.empty());
    EXPECT_EQ(FolderTree(dir.Path()),
              (std::vector<std::string>{"b/", "b/IMG01.jpg=old", "b/IMG02.jpg/", "d/", "s/",
                                        "s/a.jpg=one", "s/b.jpg=two"}));
}

// A file that clashes in the destination itself is not copied to the second
// one either.
TEST(BackupRun, AFileKeptFromTheDestinationIsNotCopiedToTheSecond) {
    const test::StateHome state;
    TempFolder dir;
    test::MakeFiles(dir,
                    {{"s/a.jpg", "one"}, {"s/b.jpg", "two"}, {"d/IMG02.jpg", "there"}, {"b/"}});
    FileCatalog catalog;
    PreparedRun prepared = PrepareRun(catalog, Options(dir, true), Purpose::Run);
    ASSERT_EQ(prepared.plan.ClashOf(1), Clash::NameTaken);
    test::NoProgress progress;
    const BatchReport report = RunBatch(catalog, prepared, progress);
    EXPECT_EQ(report.transfer.failures.size(), 1u);
    EXPECT_EQ(report.backup.done, 1);
    EXPECT_EQ(FolderTree(dir.Path()),
              (std::vector<std::string>{"b/", "b/IMG01.jpg=one", "d/", "d/IMG01.jpg=one",
                                        "d/IMG02.jpg=there", "s/", "s/b.jpg=two"}));
}

// A copy into the same folder, where a file takes another source's name:
// the second copies are made from the sources as they were, and undo only
// removes them (they never took a source's place).
TEST(BackupRun, ACopyInPlaceIsUndoneBesideItsSecondCopies) {
    const test::StateHome state;
    TempFolder dir;
    test::MakeFiles(dir, {{"s/IMG01.jpg", "two"}, {"s/a.jpg", "one"}, {"b/"}});
    RunOptions options = Options(dir, false);
    options.destFolder = dir.At("s");
    test::RunConfirmed(options);
    EXPECT_EQ(FolderTree(dir.Path()),
              (std::vector<std::string>{"b/", "b/IMG01.jpg=one", "b/IMG02.jpg=two", "s/",
                                        "s/IMG01.jpg=one", "s/IMG02.jpg=two", "s/a.jpg=one"}));
    EXPECT_TRUE(test::UndoNewest().failures.empty());
    EXPECT_EQ(FolderTree(dir.Path()),
              (std::vector<std::string>{"b/", "s/", "s/IMG01.jpg=two", "s/a.jpg=one"}));
}

// What the progress shows: both places, one after the other, over one range.
class Positions : public ProgressSink {
public:
    void SetRange(std::int32_t maximum) override { range = maximum; }
    void SetPosition(std::int32_t position) override { seen.push_back(position); }
    std::int32_t range = 0;
    std::vector<std::int32_t> seen;
};

TEST(BackupRun, TheProgressCountsBothPlaces) {
    const test::StateHome state;
    TempFolder dir;
    test::MakeFiles(dir, {{"s/a.jpg", "one"}, {"s/b.jpg", "two"}, {"d/"}, {"b/"}});
    FileCatalog catalog;
    PreparedRun prepared = PrepareRun(catalog, Options(dir, false), Purpose::Run);
    Positions progress;
    static_cast<void>(RunBatch(catalog, prepared, progress));
    EXPECT_EQ(progress.range, 4);
    EXPECT_EQ(progress.seen, (std::vector<std::int32_t>{0, 1, 2, 2, 3, 4}));
}

// Stopped while the second copies are made: the run itself does not begin,
// every source stays, and the second copies made so far are recorded, so
// that undo takes them away.
TEST(BackupRun, AStopDuringTheSecondCopiesLeavesEverySource) {
    const test::StateHome state;
    TempFolder dir;
    test::MakeFiles(dir,
                    {{"s/a.jpg", "one"}, {"s/b.jpg", "two"}, {"s/c.jpg", "three"}, {"d/"}, {"b/"}});
    FileCatalog catalog;
    PreparedRun prepared = PrepareRun(catalog, Options(dir, true), Purpose::Run);
    CancelFlag cancel{false};
    test::StopAt progress(2, cancel);  // the file in progress is finished
    const BatchReport report = RunBatch(catalog, prepared, progress, &cancel);
    EXPECT_TRUE(report.transfer.stopped);
    EXPECT_TRUE(report.transfer.failures.empty());
    EXPECT_EQ(report.transfer.done, 0);
    EXPECT_EQ(report.transfer.notReached, 3);
    EXPECT_EQ(report.backup.done, 2);
    for (std::int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(prepared.plan.Row(i).outcome, Outcome::NotReached) << i;
    }
    EXPECT_EQ(FolderTree(dir.Path()),
              (std::vector<std::string>{"b/", "b/IMG01.jpg=one", "b/IMG02.jpg=two", "d/", "s/",
                                        "s/a.jpg=one", "s/b.jpg=two", "s/c.jpg=three"}));
    EXPECT_TRUE(test::UndoNewest().failures.empty());
    EXPECT_EQ(FolderTree(dir.Path()), (std::vector<std::string>{"b/", "d/", "s/", "s/a.jpg=one",
                                                                "s/b.jpg=two", "s/c.jpg=three"}));
}

// The journal names the second destination and the folder made there, and
// tells the second copies from the run's own.
TEST(BackupRun, TheJournalNamesTheSecondDestination) {
    const test::StateHome state;
    TempFolder dir;
    test::MakeFiles(dir, {{"s/a.jpg", "one"}, {"d/"}, {"b/"}});
    RunOptions options = Options(dir, true);
    options.newFolder = true;
    options.newFolderName = "n";
    const BatchReport report = test::RunConfirmed(options);
    const Journal journal = ReadJournal(report.journal);
    EXPECT_EQ(journal.damaged, 0);
    EXPECT_EQ(journal.header.backupFolder, dir.At("b/n"));
    EXPECT_EQ(journal.header.backupCreatedFolder, dir.At("b/n"));
    EXPECT_TRUE(journal.backupFolderKnown);
    ASSERT_EQ(journal.done.size(), 2u);
    EXPECT_TRUE(journal.IsBackupCopy(journal.done[0]));
    EXPECT_FALSE(journal.IsBackupCopy(journal.done[1]));
}

// The second destination on another file system, and a destination that
// damages what is written to it (the tests' FUSE file system inverting a
// byte on its way to the disk) in either place: a copy that is not proven
// keeps its source, and the row is reported.
// A picture of whole pages: the kernel keeps what was written of it as it
// was written, so that only a read from the disk sees the damage.
std::string Photo() {
    std::string photo(8192, 'p');
    photo.replace(0, 9, "photo one");
    return photo;
}

// The names below a folder, as FolderTree lists them, without their bytes.
std::vector<std::string> Names(const std::string& path) {
    std::vector<std::string> names;
    for (const std::string& item : FolderTree(path)) {
        names.push_back(item.substr(0, item.find('=')));
    }
    return names;
}

TEST(BackupRun, EachPlaceIsProvenOnAnotherFileSystem) {
    struct Case {
        const char* name;
        bool faulty;       // the mounted place damages what is written
        bool mountBackup;  // the mount is the second destination, else the destination
        std::size_t failures;
        std::vector<std::string> local;    // the local folders afterwards
        std::vector<std::string> mounted;  // what reached the mount's disk
    };
    const Case cases[] = {
        {"a sound second destination", false, true, 0, {"d/", "d/IMG01.jpg", "s/"}, {"IMG01.jpg"}},
        {"a faulty second destination", true, true, 1, {"d/", "s/", "s/a.jpg"}, {}},
        {"a faulty destination", true, false, 1, {"b/", "b/IMG01.jpg", "s/", "s/a.jpg"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::StateHome state;
        TempFolder dir;
        TempFolder mount;
        test::MakeFiles(dir, {{"s/a.jpg", Photo()}});
        dir.MakeFolder(c.mountBackup ? "d" : "b");
        mount.MakeFolder("backing");
        mount.MakeFolder("m");
        const test::FuseMount fuse(
            TESSALY_CASEFOLD_FS, mount.At("m"), mount.At("mount.log"),
            test::FoldingArguments(mount.At("backing"), mount.At("m"), c.faulty ? 1 : -1));
        if (fuse.unavailable) {
            GTEST_SKIP() << "no FUSE mount on this machine: " << fuse.problem;
        }
        ASSERT_TRUE(fuse.Mounted()) << fuse.problem;
        RunOptions options = Options(dir, true);
        (c.mountBackup ? options.backupFolder : options.destFolder) = mount.At("m");
        RunPlan plan;
        const BatchReport report = test::RunConfirmed(options, &plan);
        EXPECT_EQ(report.transfer.failures.size(), c.failures);
        EXPECT_EQ(plan.Row(0).outcome, c.failures == 0 ? Outcome::Done : Outcome::Failed);
        if (c.failures > 0 && c.mountBackup) {
            EXPECT_EQ(report.transfer.failures[0].reason,
                      "2つ目の保存先: "
                      "コピーを読み返した内容が元ファイルと違うためコピーを削除しました");
        }
        EXPECT_EQ(Names(dir.Path()), c.local);
        EXPECT_EQ(Names(mount.At("backing")), c.mounted);
        for (const char* copy : {"s/a.jpg", "d/IMG01.jpg", "b/IMG01.jpg"}) {
            struct stat st {};
            if (stat(dir.At(copy).c_str(), &st) == 0) {
                EXPECT_EQ(test::ReadFile(dir.At(copy)), Photo()) << copy;
            }
        }
        // Whatever stands, undo takes back.
        if (c.failures == 0 || !c.mountBackup) {
            EXPECT_TRUE(test::UndoNewest().failures.empty());
            EXPECT_EQ(FolderTree(mount.At("backing")), std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace tessaly
