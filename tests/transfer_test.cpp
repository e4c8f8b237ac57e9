/*
 * Checks runs that copy or move real files in temporary folders, from the planned names to the
 * report and the order of progress. A catalog comes either from a scan followed by PlanNames or
 * from entries written by hand; Transfer then plans the run, carries it out and shows the report,
 * while RunLog keeps messages and progress steps in one list. The tests compare the report with
 * what is on disk: bytes, modes, times and temporary files left behind. DescribeTransfer is also
 * checked on reports filled in by hand, without a run.
 */
#include "transfer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "batch_run.h"
#include "catalog_helpers.h"
#include "error_text.h"
#include "folder_scan.h"
#include "name_planner.h"
#include "run_helpers.h"
#include "temp_folder.h"
#include "text_routines.h"

namespace tessaly {
namespace {

using test::ReadFile;
using test::TempFolder;

// Records the progress and the messages of a run in the order they came.
class RunLog : public ProgressSink, public test::RecordingSink {
public:
    void SetRange(std::int32_t maximum) override {
        events.push_back("range " + std::to_string(maximum));
    }
    void SetPosition(std::int32_t position) override { events.push_back(std::to_string(position)); }
    void Show(MessageIcon icon, std::string_view text) override {
        // The base class keeps icon and text; the entry in events only marks when the message came
        // among the progress steps.
        RecordingSink::Show(icon, text);
        events.push_back("message");
    }
    std::vector<std::string> events;
};

// Plans and carries out a run of the whole catalog as 実行 does, then shows
// its report and puts the progress back at 0 as the dialog does.
TransferReport Transfer(const FileCatalog& catalog, const std::string& dest, bool move,
                        RunLog& log) {
    // The plan is made from the new names in the catalog, so they must be set before this call.
    RunPlan plan = PlanRun(catalog, catalog.count, dest, move);
    BatchReport batch;
    batch.transfer = RunTransfer(catalog, plan, dest, log);
    ShowBatchReport(batch, log);
    // This last 0 comes from the helper, not from the run, and ends the event lists expected
    // below.
    log.SetPosition(0);
    return batch.transfer;
}

FileCatalog Scan(const std::string& folder, const char* pattern = "*") {
    FileCatalog catalog;
    // SameDestinationNameTwice passes 1 instead of 0 because its files lie in subfolders.
    ScanFolder(catalog, folder, pattern, 0);
    return catalog;
}

// The names of the program's temporary files left in a folder.
std::vector<std::string> Temporaries(const std::string& folder) {
    std::vector<std::string> left;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        const std::string name = item.path().filename().string();
        // Position 0 limits rfind to a match at the very start of the name.
        if (name.rfind(".tessaly-", 0) == 0) {
            left.push_back(name);
        }
    }
    return left;
}

struct stat StatOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return st;
}

FileEntry EntryFor(const TempFolder& dir, std::string name, std::string destName) {
    // The entry is taken as written, with no look at the disk, so a test can name a missing file
    // or give a new name that a run must refuse.
    return {dir.Path(), name, std::move(destName), "2003/07/18 08:46:26"};
}

TEST(RunTransfer, CopyReplacesAndKeepsModeAndTime) {
    TempFolder src;
    TempFolder dst;
    src.MakeFile("a.jpg", "new bytes", test::kOlder);
    // 0640 differs from the 0644 a new file gets under the usual umask, so a mode that was not
    // carried over would show.
    ASSERT_EQ(chmod(src.At("a.jpg").c_str(), 0640), 0);
    // A file already stands at the new name; a copy replaces it, while MoveNeverReplaces checks
    // that a move does not.
    dst.MakeFile("IMG1.jpg", "old");
    FileCatalog catalog = Scan(src.Path());
    PlanNames(catalog, "IMG", 1, 1, ExtensionCase::ExtKeep, true);
    RunLog log;
    const TransferReport report = Transfer(catalog, dst.Path(), false, log);
    EXPECT_TRUE(report.failures.empty());
    EXPECT_EQ(ReadFile(dst.At("IMG1.jpg")), "new bytes");
    EXPECT_EQ(ReadFile(src.At("a.jpg")), "new bytes");
    const struct stat copied = StatOf(dst.At("IMG1.jpg"));
    EXPECT_EQ(copied.st_mode & 0777, 0640u);
    EXPECT_EQ(copied.st_mtim.tv_sec, test::kOlder);
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(log.shown[0].text, "処理が完了しました");
    EXPECT_TRUE(Temporaries(dst.Path()).empty());
}

TEST(RunTransfer, MoveNeverReplaces) {
    TempFolder src;
    TempFolder dst;
    src.MakeFile("a.jpg", "a", test::kOlder);
    src.MakeFile("b.jpg", "b", test::kOlder);
    ASSERT_EQ(chmod(src.At("a.jpg").c_str(), 0604), 0);
    dst.MakeFile("x2.jpg", "taken");
    // One entry has a free name and the other a taken one, so the same run shows that a refused
    // file does not undo its neighbour's move.
    FileCatalog catalog =
        test::CatalogOf({EntryFor(src, "a.jpg", "x1.jpg"), EntryFor(src, "b.jpg", "x2.jpg")});
    RunLog log;
    const TransferReport report = Transfer(catalog, dst.Path(), true, log);
    EXPECT_EQ(ReadFile(dst.At("x1.jpg")), "a");
    EXPECT_FALSE(std::filesystem::exists(src.At("a.jpg")));
    const struct stat moved = StatOf(dst.At("x1.jpg"));
    EXPECT_EQ(moved.st_mode & 0777, 0604u);
    EXPECT_EQ(moved.st_mtim.tv_sec, test::kOlder);
    // The taken name keeps its file, and the source stays where it was.
    EXPECT_EQ(ReadFile(dst.At("x2.jpg")), "taken");
    EXPECT_EQ(ReadFile(src.At("b.jpg")), "b");
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures[0].source, src.At("b.jpg"));
    EXPECT_EQ(report.failures[0].reason, "移動先に同名のファイルがあるため移動しません");
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].icon, MessageIcon::Warning);
}

TEST(RunTransfer, SameDestinationNameTwice) {
    // Without renaming, files of one name from two subfolders meet in one folder.
    for (const bool move : {false, true}) {
        TempFolder src;
        TempFolder dst;
        src.MakeFile("one/p.jpg", "first");
        src.MakeFile("two/p.jpg", "second");
        FileCatalog catalog;
        ScanFolder(catalog, src.Path(), "*", 1);
        ASSERT_EQ(catalog.count, 2);
        // Which subfolder is scanned first is not fixed, so the test asks the catalog which file
        // came first instead of assuming one/p.jpg.
        const std::string first = JoinPath(catalog.At(0).folder, "p.jpg");
        const std::string later = JoinPath(catalog.At(1).folder, "p.jpg");
        const std::string firstBytes = ReadFile(first);
        const std::string laterBytes = ReadFile(later);
        PlanNames(catalog, "", 5, 1, ExtensionCase::ExtKeep, false);
        RunLog log;
        const TransferReport report = Transfer(catalog, dst.Path(), move, log);
        // The first keeps the name; the later one stays where it was and is reported.
        EXPECT_EQ(ReadFile(dst.At("p.jpg")), firstBytes);
        EXPECT_EQ(std::filesystem::exists(first), !move);
        EXPECT_EQ(ReadFile(later), laterBytes);
        ASSERT_EQ(report.failures.size(), 1u);
        EXPECT_EQ(report.failures[0].source, later);
        EXPECT_EQ(report.failures[0].reason, "新ファイル名が重複しています");
        EXPECT_TRUE(Temporaries(dst.Path()).empty());
    }
}

TEST(RunTransfer, CopyInsideItsOwnFolderLosesNothing) {
    // a.jpg becomes b1.jpg while the old b1.jpg becomes b2.jpg: the old b1.jpg
    // must be read before a.jpg's copy takes its name.
    TempFolder dir;
    dir.MakeFile("a.jpg", "bytes of a");
    dir.MakeFile("b1.jpg", "bytes of b1");
    FileCatalog catalog = Scan(dir.Path());
    ASSERT_EQ(catalog.count, 2);
    PlanNames(catalog, "b", 1, 1, ExtensionCase::ExtKeep, true);
    // Whatever order the folder gave, a.jpg must come first for the fault to show.
    if (catalog.At(0).name != "a.jpg") {
        std::swap(catalog.At(0), catalog.At(1));
        // Names are given in catalog order, and the swap carried the old ones along: planning
        // again turns a.jpg into b1.jpg and b1.jpg into b2.jpg.
        PlanNames(catalog, "b", 1, 1, ExtensionCase::ExtKeep, true);
    }
    RunLog log;
    const TransferReport report = Transfer(catalog, dir.Path(), false, log);
    EXPECT_TRUE(report.failures.empty());
    EXPECT_EQ(ReadFile(dir.At("b1.jpg")), "bytes of a");
    EXPECT_EQ(ReadFile(dir.At("b2.jpg")), "bytes of b1");
    EXPECT_EQ(ReadFile(dir.At("a.jpg")), "bytes of a");
    EXPECT_TRUE(Temporaries(dir.Path()).empty());
}

TEST(RunTransfer, CopyOntoItselfLeavesTheFile) {
    TempFolder dir;
    dir.MakeFile("keep.jpg", "keep", test::kOlder);
    dir.MakeFile("other.jpg", "other");
    // Writing a copy and renaming it over the file would leave the same bytes under a new inode,
    // so the inode number shows a replacement that the content cannot.
    const ino_t inode = StatOf(dir.At("keep.jpg")).st_ino;
    {
        FileCatalog catalog = test::CatalogOf({EntryFor(dir, "keep.jpg", "keep.jpg")});
        RunLog log;
        EXPECT_TRUE(Transfer(catalog, dir.Path(), false, log).failures.empty());
        EXPECT_EQ(StatOf(dir.At("keep.jpg")).st_ino, inode);  // not even replaced by a copy
        EXPECT_EQ(ReadFile(dir.At("keep.jpg")), "keep");
    }
    {
        // An earlier entry plans the name of a file that is copied onto
        // itself: the file standing at the name keeps it.
        FileCatalog catalog = test::CatalogOf(
            {EntryFor(dir, "other.jpg", "keep.jpg"), EntryFor(dir, "keep.jpg", "keep.jpg")});
        RunLog log;
        const TransferReport report = Transfer(catalog, dir.Path(), false, log);
        ASSERT_EQ(report.failures.size(), 1u);
        // The entry listed first is the one refused: giving it the name would destroy keep.jpg,
        // which the second entry needs as its source.
        EXPECT_EQ(report.failures[0].source, dir.At("other.jpg"));
        EXPECT_EQ(ReadFile(dir.At("keep.jpg")), "keep");
        EXPECT_EQ(ReadFile(dir.At("other.jpg")), "other");
    }
    EXPECT_TRUE(Temporaries(dir.Path()).empty());
}

TEST(RunTransfer, MoveOntoItselfStaysInPlace) {
    TempFolder dir;
    dir.MakeFile("same.jpg", "same");
    FileCatalog catalog = test::CatalogOf({EntryFor(dir, "same.jpg", "same.jpg")});
    RunLog log;
    // A move refuses a taken name, but here the file holding the name is the source itself, so no
    // failure is reported.
    EXPECT_TRUE(Transfer(catalog, dir.Path(), true, log).failures.empty());
    EXPECT_EQ(ReadFile(dir.At("same.jpg")), "same");
    EXPECT_TRUE(Temporaries(dir.Path()).empty());
}

TEST(RunTransfer, AcrossFileSystemsKeepsModeAndTime) {
    TempFolder src;
    // A rename does not work between file systems, so here a move has to copy the bytes and remove
    // the source, and mode and time must be set on the new file. The pointer is held to the end
    // because its destruction removes the folder.
    const std::unique_ptr<TempFolder> across = test::FolderAcross(src.Path());
    if (across == nullptr) {
        GTEST_SKIP() << "no second file system at /dev/shm";
    }
    const std::string dst = across->Path();
    for (const bool move : {false, true}) {
        const std::string name = move ? "moved.jpg" : "copied.jpg";
        src.MakeFile(name, "content " + name, test::kOlder);
        ASSERT_EQ(chmod(src.At(name).c_str(), 0604), 0);
        FileCatalog catalog = test::CatalogOf({EntryFor(src, name, "n_" + name)});
        RunLog log;
        EXPECT_TRUE(Transfer(catalog, dst, move, log).failures.empty());
        const struct stat arrived = StatOf(dst + "/n_" + name);
        EXPECT_EQ(arrived.st_mode & 0777, 0604u);
        EXPECT_EQ(arrived.st_mtim.tv_sec, test::kOlder);
        EXPECT_EQ(ReadFile(dst + "/n_" + name), "content " + name);
        EXPECT_EQ(std::filesystem::exists(src.At(name)), !move);
        EXPECT_TRUE(Temporaries(dst).empty());
    }
}

TEST(RunTransfer, RefusesNamesThatLeaveTheFolder) {
    TempFolder src;
    TempFolder dst;
    // The folder exists so that sub/x.jpg would succeed if the name were let through.
    dst.MakeFolder("sub");
    // The length is given because the literal would otherwise end at the NUL. A system call would
    // read that name as a, which is why no file a may appear in dst.
    const std::string names[] = {"", ".", "..", "sub/x.jpg", "../x.jpg", std::string("a\0b", 3)};
    for (const bool move : {false, true}) {
        for (const std::string& destName : names) {
            src.MakeFile("a.jpg", "a");
            FileCatalog catalog = test::CatalogOf({EntryFor(src, "a.jpg", destName)});
            RunLog log;
            const TransferReport report = Transfer(catalog, dst.Path(), move, log);
            ASSERT_EQ(report.failures.size(), 1u) << destName;
            EXPECT_EQ(report.failures[0].reason, "新しいファイル名として使えない名前です");
            EXPECT_EQ(ReadFile(src.At("a.jpg")), "a");
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(dst.At("sub")));
    // Both folders lie directly in the system's temporary folder, so the parent of src is also
    // where ../x.jpg would land when taken from dst.
    EXPECT_FALSE(std::filesystem::exists(src.Path() + "/../x.jpg"));
    EXPECT_FALSE(std::filesystem::exists(dst.At("a")));
}

TEST(RunTransfer, ReportsWhatCannotBeTransferred) {
    TempFolder src;
    TempFolder dst;
    // Despite its name this file stays in place; the ENOENT at the end of the test comes from the
    // missing destination folder.
    src.MakeFile("gone.jpg", "x");
    // Opening a pipe to read normally waits for a writer, so a run that treated it as a plain file
    // could hang here.
    ASSERT_EQ(mkfifo(src.At("pipe.jpg").c_str(), 0600), 0);
    for (const bool move : {false, true}) {
        FileCatalog catalog = test::CatalogOf(
            {EntryFor(src, "missing.jpg", "m.jpg"), EntryFor(src, "pipe.jpg", "p.jpg")});
        RunLog log;
        const TransferReport report = Transfer(catalog, dst.Path(), move, log);
        ASSERT_EQ(report.failures.size(), 2u);
        EXPECT_EQ(report.failures[0].reason, ErrorText(ENOENT));
        EXPECT_EQ(report.failures[1].reason, "通常のファイルではありません");
        EXPECT_TRUE(std::filesystem::is_empty(dst.Path()));
    }
    // A destination folder that is not there fails every entry, and says why.
    FileCatalog catalog = test::CatalogOf({EntryFor(src, "gone.jpg", "g.jpg")});
    RunLog log;
    const TransferReport report = Transfer(catalog, dst.At("nowhere"), false, log);
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures[0].reason, ErrorText(ENOENT));
}

TEST(RunTransfer, ProgressFollowsEveryFile) {
    for (const bool move : {false, true}) {
        TempFolder src;
        TempFolder dst;
        test::MakeFiles(src, {{"a"}, {"b"}, {"c"}});
        FileCatalog catalog = Scan(src.Path());
        PlanNames(catalog, "n", 2, 1, ExtensionCase::ExtKeep, true);
        RunLog log;
        Transfer(catalog, dst.Path(), move, log);
        // Each file adds one step, the message comes after the last step, and the closing 0 is
        // Transfer's.
        EXPECT_EQ(log.events,
                  (std::vector<std::string>{"range 3", "0", "1", "2", "3", "message", "0"}));
    }
    FileCatalog empty;
    RunLog log;
    TempFolder dst;
    Transfer(empty, dst.Path(), false, log);
    // An empty catalog still sets a range and reports that it is done, without a step in between.
    EXPECT_EQ(log.events, (std::vector<std::string>{"range 0", "0", "message", "0"}));
    EXPECT_EQ(log.shown.at(0).text, "処理が完了しました");
}

TEST(DescribeTransfer, ListsUpToTenFailures) {
    TransferReport report;
    EXPECT_EQ(DescribeTransfer(report), "処理が完了しました");
    // The number in the sentence is that of the recorded failures, 1, not the 12 that 13 less 1
    // would give.
    report.count = 13;
    report.done = 1;
    report.failures.push_back({"/src/a.jpg", "Permission denied"});
    EXPECT_EQ(DescribeTransfer(report),
              "処理が完了しました\n1個のファイルを処理できませんでした。\n/src/a.jpg: Permission "
              "denied");
    std::string expected = "処理が完了しました\n12個のファイルを処理できませんでした。";
    report.failures.clear();
    for (int i = 0; i < 12; ++i) {
        report.failures.push_back({"/src/" + std::to_string(i), "why"});
        // Ten are written out; the other 12 - 10 = 2 are only counted in the last line.
        if (i < 10) {
            expected += "\n/src/" + std::to_string(i) + ": why";
        }
    }
    expected += "\nほか2個";
    EXPECT_EQ(DescribeTransfer(report), expected);
}

// A run in which every file failed does not say it is done; one stopped
// says it was stopped.
TEST(DescribeTransfer, NeverCallsARunWithNothingDoneDone) {
    struct Case {
        const char* what;
        std::int32_t done;
        bool stopped;
        const char* first;  // the first line
    };
    const Case cases[] = {
        {"every file failed", 0, false, "どのファイルも処理できませんでした"},
        {"one file done", 1, false, "処理が完了しました"},
        {"stopped before any was done", 0, true, "中止しました"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TransferReport report;
        report.count = 2;
        report.done = c.done;
        report.stopped = c.stopped;
        // Each case has the same failure, so the first line can differ only through done and
        // stopped.
        report.failures.push_back({"/src/a.jpg", "why"});
        const std::string text = DescribeTransfer(report);
        EXPECT_EQ(text.substr(0, text.find('\n')), c.first) << text;
        EXPECT_NE(text.find("\n1個のファイルを処理できませんでした。\n/src/a.jpg: why"),
                  std::string::npos)
            << text;
    }
}

TEST(RunTransfer, DiskThatFillsKeepsTheOldDestination) {
    // Into another folder, and inside the source's own folder, where copies
    // wait under temporary names until every source has been read.
    for (const char* destination : {"dst", "src"}) {
        TempFolder dir;
        // Four times the 64 KiB limit set below, so the copy has to break off partway. The file is
        // made in the parent, where the limit does not apply.
        dir.MakeFile("src/big.jpg", std::string(256 * 1024, 'b'));
        dir.MakeFile(std::string(destination) + "/n1.jpg", "old destination");
        const int status = test::WithFileSizeLimit(64 * 1024, [&] {
            FileCatalog catalog;
            // The pattern keeps n1.jpg out of the catalog when the destination is src, so it is
            // only the file in the way.
            ScanFolder(catalog, dir.At("src"), "big.jpg", 0);
            PlanNames(catalog, "n", 1, 1, ExtensionCase::ExtKeep, true);
            RunLog log;
            const TransferReport report = Transfer(catalog, dir.At(destination), false, log);
            // A failed expectation in the child would not reach the parent's results, so the
            // checks are folded into one value and returned as the exit status.
            const bool reported =
                report.failures.size() == 1 && report.failures[0].reason == std::strerror(EFBIG) &&
                log.shown.size() == 1 && log.shown[0].icon == MessageIcon::Warning;
            return reported ? 0 : 1;
        });
        // 1 means the failure was not reported as expected, 2 that the limit could not be set, 3
        // that the child could not be started or did not exit normally.
        EXPECT_EQ(status, 0) << destination;
        EXPECT_EQ(ReadFile(dir.At(std::string(destination) + "/n1.jpg")), "old destination");
        EXPECT_TRUE(Temporaries(dir.At(destination)).empty()) << destination;
    }
}

}  // namespace
}  // namespace tessaly
