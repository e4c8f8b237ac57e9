// A run or an undo stopped between any two steps leaves every file under a
// real name, and what it did can be undone.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "batch_run.h"
#include "run_helpers.h"
#include "run_undo.h"
#include "state_home.h"
#include "temp_folder.h"

namespace tessaly {
namespace {

using test::FolderTree;
using test::TempFolder;

// The contents of the files in a folder tree, in order, whatever their names.
std::vector<std::string> Contents(const std::vector<std::string>& tree) {
    std::vector<std::string> contents;
    for (const std::string& item : tree) {
        if (const std::size_t equals = item.find('='); equals != std::string::npos) {
            contents.push_back(item.substr(equals + 1));
        }
    }
    std::sort(contents.begin(), contents.end());
    return contents;
}

bool HoldsTemporaryNames(const std::vector<std::string>& tree) {
    return std::any_of(tree.begin(), tree.end(), [](const std::string& item) {
        return item.find(".tessaly-") != std::string::npos;
    });
}

std::optional<UndoPlan> NewestUndo() {
    const std::optional<std::string> newest = NewestUndoableJournal();
    if (!newest) {
        return std::nullopt;
    }
    return PlanUndo(*newest);
}

// Renumbering in place from 2: each name is taken by the file before it, so
// every source but the first waits under a held name.
RunOptions Renumbering(const TempFolder& dir, RunMode mode) {
    RunOptions options;
    options.sourceFolder = dir.At("x");
    options.destFolder = dir.At("x");
    options.pattern = "*";
    options.prefix = "IMG";
    options.digits = 2;
    options.start = 2;
    options.mode = mode;
    return options;
}

const std::vector<test::FileSpec> kFiles = {
    {"x/IMG01.jpg", "1"}, {"x/IMG02.jpg", "2"}, {"x/IMG03.jpg", "3"}, {"x/IMG04.jpg", "4"}};

TEST(Executor, ARunStoppedAtAnyStepHoldsNothingAndUndoes) {
    for (const RunMode mode : {RunMode::Move, RunMode::Copy}) {
        for (std::int32_t stopAt = 1; stopAt < static_cast<std::int32_t>(kFiles.size()); ++stopAt) {
            SCOPED_TRACE(std::string(mode == RunMode::Move ? "move" : "copy") + ", stopped at " +
                         std::to_string(stopAt));
            const test::StateHome state;
            TempFolder dir;
            test::MakeFiles(dir, kFiles);
            const std::vector<std::string> before = FolderTree(dir.Path());

            FileCatalog catalog;
            PreparedRun prepared = PrepareRun(catalog, Renumbering(dir, mode), Purpose::Run);
            ASSERT_EQ(prepared.refusal, "");
            std::atomic<bool> cancel{false};
            test::StopAt progress(stopAt, cancel);
            const BatchReport report = RunBatch(catalog, prepared, progress, &cancel);
            EXPECT_TRUE(report.transfer.stopped);
            EXPECT_GE(report.transfer.done, stopAt);
            EXPECT_EQ(report.transfer.done + report.transfer.notReached, report.transfer.count);
            EXPECT_TRUE(report.transfer.failures.empty());

            const std::vector<std::string> stopped = FolderTree(dir.Path());
            EXPECT_FALSE(HoldsTemporaryNames(stopped)) << testing::PrintToString(stopped);
            if (mode == RunMode::Move) {
                EXPECT_EQ(Contents(stopped), Contents(before));
            }
            if (std::optional<UndoPlan> plan = NewestUndo()) {
                test::NoProgress none;
                EXPECT_TRUE(UndoRun(*plan, none).failures.empty());
            }
            EXPECT_EQ(FolderTree(dir.Path()), before);
        }
    }
}

TEST(Executor, AnUndoStoppedAtAnyStepHoldsNothingAndFinishesLater) {
    for (std::int32_t stopAt = 1; stopAt < static_cast<std::int32_t>(kFiles.size()); ++stopAt) {
        SCOPED_TRACE("stopped at " + std::to_string(stopAt));
        const test::StateHome state;
        TempFolder dir;
        test::MakeFiles(dir, kFiles);
        const std::vector<std::string> before = FolderTree(dir.Path());
        ASSERT_TRUE(test::RunConfirmed(Renumbering(dir, RunMode::Move)).transfer.failures.empty());

        std::optional<UndoPlan> plan = NewestUndo();
        ASSERT_TRUE(plan.has_value());
        std::atomic<bool> cancel{false};
        test::StopAt progress(stopAt, cancel);
        const TransferReport stopped = UndoRun(*plan, progress, &cancel);
        EXPECT_TRUE(stopped.stopped);
        EXPECT_TRUE(stopped.failures.empty());
        const std::vector<std::string> between = FolderTree(dir.Path());
        EXPECT_FALSE(HoldsTemporaryNames(between)) << testing::PrintToString(between);
        EXPECT_EQ(Contents(between), Contents(before));

        plan = NewestUndo();
        ASSERT_TRUE(plan.has_value());
        test::NoProgress none;
        EXPECT_TRUE(UndoRun(*plan, none).failures.empty());
        EXPECT_EQ(FolderTree(dir.Path()), before);
    }
}

// A file made at the last planned name after the question: the chain's
// first rename finds it there and stays, and so does every file whose name
// the one before it was to free. Nothing is moved, nothing is held, and each
// file says why.
TEST(Executor, AFileMadeAtTheFreeEndKeepsTheChainWhereItIs) {
    const test::StateHome state;
    TempFolder dir;
    test::MakeFiles(dir, {{"x/IMG01.jpg", "1"}, {"x/IMG02.jpg", "2"}, {"x/IMG03.jpg", "3"}});
    FileCatalog catalog;
    PreparedRun prepared = PrepareRun(catalog, Renumbering(dir, RunMode::Move), Purpose::Run);
    ASSERT_EQ(prepared.refusal, "");
    dir.MakeFile("x/IMG04.jpg", "made meanwhile");
    const std::vector<std::string> before = FolderTree(dir.Path());
    test::NoProgress progress;
    const BatchReport report = RunBatch(catalog, prepared, progress);
    const std::vector<TransferFailure>& failures = report.transfer.failures;
    ASSERT_EQ(failures.size(), 3u) << DescribeTransfer(report.transfer);
    EXPECT_EQ(failures[0].reason, failures[1].reason);
    EXPECT_NE(failures[2].reason, failures[1].reason);
    EXPECT_TRUE(failures[2].source.ends_with("IMG03.jpg")) << failures[2].source;
    EXPECT_EQ(FolderTree(dir.Path()), before);
    EXPECT_FALSE(NewestUndo().has_value());
}

}  // namespace
}  // namespace tessaly
