#pragma once

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "batch_run.h"
#include "run_journal.h"
#include "run_plan.h"
#include "run_undo.h"
#include "temp_folder.h"
#include "undo_plan.h"

namespace tessaly::test {

// Two modification times an hour apart, for runs ordered by date.
inline constexpr time_t kOlder = 1058510786;  // 2003/07/18
inline constexpr time_t kNewer = kOlder + 3600;

// A progress sink that shows nothing.
class NoProgress : public ProgressSink {
public:
    void SetRange(std::int32_t) override {}
    void SetPosition(std::int32_t) override {}
};

// The newest journal, whether or not anything is left to undo.
inline std::string NewestJournal() {
    const std::vector<std::string> journals = ListJournals();
    EXPECT_FALSE(journals.empty());
    return journals.empty() ? std::string() : journals.back();
}

// Kills the process as the run reaches the given file of its naming phase,
// as a crash or `kill -9` would.
class KillAt : public ProgressSink {
public:
    explicit KillAt(std::int32_t position) : m_position(position) {}
    void SetRange(std::int32_t) override {}
    void SetPosition(std::int32_t position) override {
        if (position == m_position) {
            raise(SIGKILL);
        }
    }

private:
    std::int32_t m_position;
};

// Prepares and runs as 実行 does in a child process that is killed as the
// run reaches file killAt, as a crash or `kill -9` would; returns once the
// child has died that way.
inline void RunKilledAt(const RunOptions& options, std::int32_t killAt) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FileCatalog catalog;
        PreparedRun prepared = PrepareRun(catalog, options, Purpose::Run);
        KillAt progress(killAt);
        static_cast<void>(RunBatch(catalog, prepared, progress));
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

// Prepares and runs as 実行 does once every question was answered Yes; the
// plan the questions were asked from, with each row's outcome, goes to plan
// when it is given.
inline BatchReport RunConfirmed(const RunOptions& options, RunPlan* plan = nullptr) {
    FileCatalog catalog;
    PreparedRun prepared = PrepareRun(catalog, options, Purpose::Run);
    EXPECT_EQ(prepared.refusal, "");
    EXPECT_GT(prepared.count, 0);
    NoProgress progress;
    BatchReport report = RunBatch(catalog, prepared, progress);
    if (plan != nullptr) {
        *plan = prepared.plan;
    }
    return report;
}

// Asks to stop as the run reaches the given step (from 1); that step is the
// last one it starts, unless a chain of held files must be finished (or,
// on a share, steps handed out already are under way).
class StopAt : public ProgressSink {
public:
    StopAt(std::int32_t position, std::atomic<bool>& cancel)
        : m_position(position), m_cancel(cancel) {}
    void SetRange(std::int32_t) override {}
    void SetPosition(std::int32_t position) override {
        if (position >= m_position) {
            m_cancel = true;
        }
    }

private:
    std::int32_t m_position;
    std::atomic<bool>& m_cancel;
};

// Numbers the files of source by name into dest from 2, with the prefix
// "p" and that many digits.
inline RunOptions Renumbering(const std::string& source, const std::string& dest, bool move,
                              std::int32_t digits = 1) {
    RunOptions options;
    options.sourceFolder = source;
    options.destFolder = dest;
    options.pattern = "*";
    options.prefix = "p";
    options.digits = digits;
    options.start = 2;
    options.sortMode = SortMode::SortByName;
    options.mode = move ? RunMode::Move : RunMode::Copy;
    return options;
}

// Undoes the newest run that has something left to undo, as 元に戻す does
// once its question was answered Yes.
inline TransferReport UndoNewest() {
    const std::optional<std::string> newest = NewestUndoableJournal();
    EXPECT_TRUE(newest.has_value());
    UndoPlan plan = PlanUndo(newest.value_or(""));
    EXPECT_EQ(plan.refusal, "");
    NoProgress progress;
    return UndoBatch(plan, progress);
}

}  // namespace tessaly::test
