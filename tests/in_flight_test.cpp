// Runs on a share that answers each request after a round trip keep several
// requests in flight: the share tells, once unmounted, the most it answered
// at one time. Whatever goes side by side, the names of a chain or a cycle
// are taken in order, a stop leaves every file under a real name, a refused
// request fails only its own file, copies onto it take their names as
// planned, and undo restores the start.

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "batch_run.h"
#include "fuse_mount.h"
#include "in_flight.h"
#include "run_helpers.h"
#include "run_undo.h"
#include "state_home.h"
#include "temp_folder.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

using test::FolderTree;
using test::TempFolder;

// The share "share" over "backing", each request answered after 1 ms, with
// made-up inode numbers; more arguments (a refused rename) may follow.
class DelayedShare {
public:
    DelayedShare(const TempFolder& dir, std::vector<std::string> more = {}) : m_dir(dir) {
        dir.MakeFolder("backing");
        dir.MakeFolder("share");
        std::vector<std::string> arguments = {dir.At("backing"), dir.At("share"), "--delay-us",
                                              "1000", "--made-up-inodes"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        m_mount = std::make_unique<test::FuseMount>(TESSALY_SHARE_FS, dir.At("share"),
                                                    dir.At("share.log"), arguments);
    }

    [[nodiscard]] const test::FuseMount& Mount() const { return *m_mount; }

    // The most requests in flight are counted from now on.
    void CountFromHere() const {
        struct stat st {};
        static_cast<void>(lstat(m_dir.At("share/.count-in-flight-from-here").c_str(), &st));
    }

    // Unmounts it and returns the most requests it answered at one time
    // since it was mounted, or since CountFromHere.
    int Unmount() {
        m_mount.reset();
        std::ifstream log(m_dir.At("share.log"));
        int most = -1;
        for (std::string line; std::getline(log, line);) {
            if (line.starts_with("in flight at most ")) {
                most = std::stoi(line.substr(18));
            }
        }
        return most;
    }

private:
    const TempFolder& m_dir;
    std::unique_ptr<test::FuseMount> m_mount;
};

#define MOUNT_OR_SKIP(share)                                                              \
    do {                                                                                  \
        if ((share).Mount().unavailable) {                                                \
            GTEST_SKIP() << "no FUSE mount on this machine: " << (share).Mount().problem; \
        }                                                                                 \
        ASSERT_TRUE((share).Mount().Mounted()) << (share).Mount().problem;                \
    } while (false)

// A renumbering in place from 2 by name, one digit more than needed.
RunOptions Renumbering(const std::string& folder) {
    return test::Renumbering(folder, folder, true, 3);
}

// A renaming in place to 1.jpg, 2.jpg ... by date: files whose names and
// dates disagree swap or go round.
RunOptions NumberedByDate(const std::string& folder) {
    RunOptions options = Renumbering(folder);
    options.prefix = "";
    options.digits = 1;
    options.start = 1;
    options.sortMode = SortMode::SortByDate;
    return options;
}

// Files p001.jpg ... in the share's folder "chain", each holding its own name.
void MakeChain(const TempFolder& dir, int count) {
    for (int i = 1; i <= count; ++i) {
        const std::string name =
            "p" + std::string(i < 10 ? "00" : "0") + std::to_string(i) + ".jpg";
        dir.MakeFile("share/chain/" + name, name);
    }
}

bool HoldsTemporaryNames(const std::vector<std::string>& tree) {
    return std::any_of(tree.begin(), tree.end(), [](const std::string& item) {
        return item.find(".tessaly-") != std::string::npos;
    });
}

// After a run on the share: nothing is left under a temporary name, no file
// came or went, and undo of the newest run brings back the tree before.
void ExpectNothingHeldAndUndoRestores(const std::string& backing,
                                      const std::vector<std::string>& before) {
    const std::vector<std::string> after = FolderTree(backing);
    EXPECT_FALSE(HoldsTemporaryNames(after)) << testing::PrintToString(after);
    EXPECT_EQ(after.size(), before.size());
    const TransferReport undone = test::UndoNewest();
    EXPECT_TRUE(undone.failures.empty()) << DescribeUndo(undone);
    EXPECT_EQ(FolderTree(backing), before);
}

TEST(InFlight, OnlyWhereRequestsAreRoundTrips) {
    TempFolder dir;
    DelayedShare share(dir);
    MOUNT_OR_SKIP(share);
    const UniqueFd local(open(dir.Path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    const UniqueFd remote(open(dir.At("share").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    EXPECT_EQ(RequestsInFlight(local.Get()), 1U);
    EXPECT_GT(RequestsInFlight(remote.Get()), 1U);
}

// A renumbering in place (every name taken by the file before it), a swap
// and a cycle: every file under its planned name, with several requests in
// flight; undo puts every file back.
TEST(InFlight, ChainsAndCyclesTakeTheirNamesInOrder) {
    const test::StateHome state;
    TempFolder dir;
    DelayedShare share(dir);
    MOUNT_OR_SKIP(share);
    constexpr int kFiles = 40;
    MakeChain(dir, kFiles);
    const std::vector<std::string> before = FolderTree(dir.At("backing"));

    // Only the run's own requests are counted, not those of its scan.
    FileCatalog catalog;
    PreparedRun prepared = PrepareRun(catalog, Renumbering(dir.At("share/chain")), Purpose::Run);
    ASSERT_EQ(prepared.refusal, "");
    share.CountFromHere();
    test::NoProgress progress;
    const BatchReport report = RunBatch(catalog, prepared, progress);
    const int mostInFlight = share.Unmount();
    EXPECT_GT(mostInFlight, 1) << "the run kept one request in flight at a time";
    for (const TransferFailure& failure : report.transfer.failures) {
        ADD_FAILURE() << failure.source << ": " << failure.reason;
    }
    EXPECT_EQ(report.transfer.done, kFiles);
    for (int i = 1; i <= kFiles; ++i) {
        const auto name = [](int n) {
            return "p" + std::string(n < 10 ? "00" : "0") + std::to_string(n) + ".jpg";
        };
        EXPECT_EQ(test::ReadFile(dir.At("backing/chain/" + name(i + 1))), name(i));
    }
    EXPECT_FALSE(HoldsTemporaryNames(FolderTree(dir.At("backing"))));

    // Sorted by date, 2 and 1 swap their names and 4 -> 3 -> 5 -> 4 go round.
    DelayedShare again(dir);
    MOUNT_OR_SKIP(again);
    dir.MakeFolder("share/cycle");
    const std::vector<test::FileSpec> cycle = {{"share/cycle/2.jpg", "two", test::kOlder},
                                               {"share/cycle/1.jpg", "one", test::kOlder + 1},
                                               {"share/cycle/4.jpg", "four", test::kOlder + 2},
                                               {"share/cycle/5.jpg", "five", test::kOlder + 3},
                                               {"share/cycle/3.jpg", "three", test::kOlder + 4}};
    test::MakeFiles(dir, cycle);
    const RunOptions options = NumberedByDate(dir.At("share/cycle"));
    const BatchReport cycled = test::RunConfirmed(options);
    EXPECT_TRUE(cycled.transfer.failures.empty());
    EXPECT_EQ(FolderTree(dir.At("backing/cycle")),
              (std::vector<std::string>{"1.jpg=two", "2.jpg=one", "3.jpg=four", "4.jpg=five",
                                        "5.jpg=three"}));

    EXPECT_TRUE(test::UndoNewest().failures.empty());
    EXPECT_TRUE(test::UndoNewest().failures.empty());
    std::vector<std::string> after = FolderTree(dir.At("backing"));
    std::erase_if(after, [](const std::string& item) { return item.starts_with("cycle"); });
    EXPECT_EQ(after, before);
}

// 中止 on the share, at several points: the run stops, no file is left
// under a held name, every content is there once, and undo restores the start.
TEST(InFlight, AStopLeavesEveryFileUnderARealName) {
    for (const std::int32_t stopAt : {1, 7, 19}) {
        SCOPED_TRACE("stopped at " + std::to_string(stopAt));
        const test::StateHome state;
        TempFolder dir;
        DelayedShare share(dir);
        MOUNT_OR_SKIP(share);
        MakeChain(dir, 24);
        const std::vector<std::string> before = FolderTree(dir.At("backing"));

        FileCatalog catalog;
        PreparedRun prepared =
            PrepareRun(catalog, Renumbering(dir.At("share/chain")), Purpose::Run);
        ASSERT_EQ(prepared.refusal, "");
        std::atomic<bool> cancel{false};
        test::StopAt progress(stopAt, cancel);
        const BatchReport report = RunBatch(catalog, prepared, progress, &cancel);
        EXPECT_TRUE(report.transfer.stopped);
        EXPECT_TRUE(report.transfer.failures.empty());
        EXPECT_GE(report.transfer.done, stopAt);
        EXPECT_EQ(report.transfer.done + report.transfer.notReached, report.transfer.count);
        ExpectNothingHeldAndUndoRestores(dir.At("backing"), before);
    }
}

// The share refuses one rename of a chain (each file takes the name of the
// one after it, the last one's first): that file fails with the share's
// reason, and so does every file whose name it was to free, which stays
// under its own name; every other file takes its name, nothing is left under
// a held name, and undo restores the start.
TEST(InFlight, ARefusedRenameFailsItsFileAndTheChainBehindIt) {
    constexpr int kFiles = 20;
    for (const int refused : {1, 6, kFiles}) {
        SCOPED_TRACE("rename " + std::to_string(refused) + " refused");
        const test::StateHome state;
        TempFolder dir;
        DelayedShare share(dir, {"--refuse-rename", std::to_string(refused)});
        MOUNT_OR_SKIP(share);
        MakeChain(dir, kFiles);
        const std::vector<std::string> before = FolderTree(dir.At("backing"));

        const BatchReport report = test::RunConfirmed(Renumbering(dir.At("share/chain")));
        // p020 goes first, so the refused rename is that of file kFiles + 1 - refused.
        const int failed = kFiles + 1 - refused;
        ASSERT_EQ(report.transfer.failures.size(), static_cast<std::size_t>(failed))
            << DescribeTransfer(report.transfer);
        const TransferFailure& refusedFile = report.transfer.failures.back();
        EXPECT_TRUE(refusedFile.source.ends_with("/p" + std::string(failed < 10 ? "00" : "0") +
                                                 std::to_string(failed) + ".jpg"))
            << refusedFile.source;
        EXPECT_NE(refusedFile.reason, "");
        // The files behind it say why they stayed: the file at their name did.
        const std::vector<TransferFailure>& failures = report.transfer.failures;
        for (std::size_t n = 0; n + 1 < failures.size(); ++n) {
            EXPECT_EQ(failures[n].reason, failures.front().reason) << failures[n].source;
            EXPECT_NE(failures[n].reason, refusedFile.reason) << failures[n].source;
        }
        EXPECT_EQ(report.transfer.done, kFiles - failed);
        const std::vector<std::string> after = FolderTree(dir.At("backing"));
        EXPECT_FALSE(HoldsTemporaryNames(after)) << testing::PrintToString(after);
        EXPECT_EQ(after.size(), before.size());

        if (report.transfer.done > 0) {
            const TransferReport undone = test::UndoNewest();
            EXPECT_TRUE(undone.failures.empty()) << DescribeUndo(undone);
        } else {
            EXPECT_FALSE(NewestUndoableJournal().has_value());
        }
        EXPECT_EQ(FolderTree(dir.At("backing")), before) << DescribeTransfer(report.transfer);
    }
}

// A swap: both files are held first (renames 1 and 2), then each takes the
// other's name. The share refuses the first of those: that file cannot go
// back to its own name either (the other file takes it), so it waits beside
// it under a recovery name, which the journal learns; undo puts both back.
TEST(InFlight, AHeldFileThatCannotTakeItsNameWaitsBesideItsOwn) {
    const test::StateHome state;
    TempFolder dir;
    DelayedShare share(dir, {"--refuse-rename", "3"});
    MOUNT_OR_SKIP(share);
    dir.MakeFolder("share/swap");
    test::MakeFiles(dir, {{"share/swap/2.jpg", "two", test::kOlder},
                          {"share/swap/1.jpg", "one", test::kOlder + 1}});
    const std::vector<std::string> before = FolderTree(dir.At("backing"));
    const RunOptions options = NumberedByDate(dir.At("share/swap"));

    const BatchReport report = test::RunConfirmed(options);
    ASSERT_EQ(report.transfer.failures.size(), 1U) << DescribeTransfer(report.transfer);
    EXPECT_NE(report.transfer.failures[0].reason.find(".recovered-1.jpg"), std::string::npos)
        << report.transfer.failures[0].reason;
    ExpectNothingHeldAndUndoRestores(dir.At("backing"), before);
}

// Files from a local folder into the share: a move crosses file systems and
// a verified copy is read back, so that each copy is proven in batches while
// other files are still being copied beside them. Every file arrives once
// with its content and is counted as proven, a moved source goes only once
// its copy is, and undo restores the start.
TEST(InFlight, CopiesAreProvenInBatchesWhileOthersGoOn) {
    // More files than one batch of proofs holds.
    constexpr int kFiles = 300;
    struct Case {
        const char* name;
        bool move;
        bool verify;
    };
    for (const Case& c :
         {Case{"moved across", true, false}, Case{"verified copies", false, true}}) {
        SCOPED_TRACE(c.name);
        const test::StateHome state;
        TempFolder dir;
        // A shorter round trip than the other tests': hundreds of files go
        // there and back. (The share takes the last delay it is given.)
        DelayedShare share(dir, {"--delay-us", "100"});
        MOUNT_OR_SKIP(share);
        dir.MakeFolder("share/dest");
        for (int i = 0; i < kFiles; ++i) {
            const std::string name = "f" + std::to_string(1000 + i) + ".jpg";
            dir.MakeFile("src/" + name, name);
        }
        const std::vector<std::string> before = FolderTree(dir.At("src"));

        RunOptions options = test::Renumbering(dir.At("src"), dir.At("share/dest"), c.move, 3);
        options.verify = c.verify;
        share.CountFromHere();
        const BatchReport report = test::RunConfirmed(options);
        EXPECT_TRUE(report.transfer.failures.empty()) << DescribeTransfer(report.transfer);
        EXPECT_EQ(report.transfer.done, kFiles);
        EXPECT_EQ(report.transfer.proven, kFiles);
        std::vector<std::string> expected;
        for (int i = 0; i < kFiles; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "p%03d.jpg", 2 + i);
            expected.push_back(name + ("=f" + std::to_string(1000 + i) + ".jpg"));
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(FolderTree(dir.At("backing/dest")), expected);
        EXPECT_EQ(FolderTree(dir.At("src")).size(), c.move ? 0U : before.size());

        const TransferReport undone = test::UndoNewest();
        EXPECT_TRUE(undone.failures.empty()) << DescribeUndo(undone);
        EXPECT_EQ(FolderTree(dir.At("src")), before);
        EXPECT_TRUE(FolderTree(dir.At("backing/dest")).empty());
        EXPECT_GT(share.Unmount(), 1) << "the run kept one request in flight at a time";
    }
}

// Copies from a local folder onto the share, side by side, plain and
// verified: each takes its planned name with its source's bytes, a file
// that took one of those names after the plan was made stays as it was and
// only that row fails, nothing of the program's own is left in the folder,
// and undo removes the copies.
TEST(InFlight, CopiesOntoTheShareTakeTheirNamesAndNothingElse) {
    constexpr int kFiles = 30;
    for (const bool verify : {false, true}) {
        SCOPED_TRACE(verify ? "verified" : "plain");
        const test::StateHome state;
        TempFolder dir;
        DelayedShare share(dir);
        MOUNT_OR_SKIP(share);
        dir.MakeFolder("share/copies");
        std::vector<std::string> expected;
        for (int i = 1; i <= kFiles; ++i) {
            const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
            dir.MakeFile("local/a" + n + ".jpg", "bytes of " + n, test::kOlder);
            const int to = i + 1;
            expected.push_back("p" + std::string(to < 10 ? "0" : "") + std::to_string(to) +
                               ".jpg=" + (to == 5 ? "late" : "bytes of " + n));
        }

        RunOptions options = test::Renumbering(dir.At("local"), dir.At("share/copies"), false, 2);
        options.verify = verify;
        FileCatalog catalog;
        PreparedRun prepared = PrepareRun(catalog, options, Purpose::Run);
        ASSERT_EQ(prepared.refusal, "");
        dir.MakeFile("backing/copies/p05.jpg", "late");
        share.CountFromHere();
        test::NoProgress progress;
        const BatchReport report = RunBatch(catalog, prepared, progress);
        ASSERT_EQ(report.transfer.failures.size(), 1U) << DescribeTransfer(report.transfer);
        EXPECT_EQ(report.transfer.failures[0].source, dir.At("local/a04.jpg"));
        EXPECT_EQ(report.transfer.done, kFiles - 1);
        EXPECT_EQ(report.transfer.proven, verify ? kFiles - 1 : 0);
        EXPECT_EQ(FolderTree(dir.At("backing/copies")), expected);
        struct stat copy {};
        ASSERT_EQ(stat(dir.At("backing/copies/p02.jpg").c_str(), &copy), 0);
        EXPECT_EQ(copy.st_mtim.tv_sec, test::kOlder);
        EXPECT_EQ(copy.st_nlink, 1U);

        const TransferReport undone = test::UndoNewest();
        EXPECT_TRUE(undone.failures.empty()) << DescribeUndo(undone);
        EXPECT_EQ(FolderTree(dir.At("backing/copies")), (std::vector<std::string>{"p05.jpg=late"}));
        EXPECT_GT(share.Unmount(), 1) << "the copies went one at a time";
    }
}

}  // namespace
}  // namespace tessaly
