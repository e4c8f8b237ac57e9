#pragma once

#include <cstdint>
#include <string>

#include "progress_sink.h"
#include "run_plan.h"
#include "transfer.h"

namespace tessaly {

// A run with a second destination carries out two plans of the same rows:
// first the copies into the second destination, then the run itself, so
// that a moved file's source goes only after both its copies are proven.

// A reason about the second destination: it says where.
[[nodiscard]] std::string BackupReason(const std::string& reason);

// Why a row the destination holds already is copied to the second
// destination all the same: that one lacks it.
[[nodiscard]] std::string BackupGapReason();

// Whether row i is one of those: left out of the run itself as imported,
// and planned into the second destination.
[[nodiscard]] bool IsBackupGap(const RunPlan& main, const RunPlan& backup, std::int32_t i);

// The sentences of the clash question about the second destination, one per
// kind of clash there, or empty.
[[nodiscard]] std::string BackupClashText(const RunPlan& backup);

// The plan of the second copies as it runs: the rows that clash in the run
// itself are kept out, so that a file that cannot reach the destination is
// not copied to the second one either.
[[nodiscard]] RunPlan BackupStepsOf(const RunPlan& backup, const RunPlan& main);

// The plan of the run itself once the second copies are made: a row whose
// second copy failed, or was not reached, is kept out (its source stays),
// and rows whose names its source would give up settle again.
[[nodiscard]] RunPlan MainStepsAfter(const RunPlan& main, const RunPlan& backupDone);

// Folds the second copies into the report of the run: each row that was
// kept out because of its second copy takes that outcome, and its failure is
// reported once, as a failure of the second copy.
void FoldBackupInto(RunPlan& main, const RunPlan& mainDone, const RunPlan& backupDone,
                    const TransferReport& backup, TransferReport& report);

// Shows a run of two phases as one: the first phase's positions, then the
// second's after them, over the length of both.
class PhaseProgress : public ProgressSink {
public:
    PhaseProgress(ProgressSink& whole, std::int32_t offset, std::int32_t total)
        : m_whole(whole), m_offset(offset), m_total(total) {}
    void SetRange(std::int32_t /*maximum*/) override { m_whole.SetRange(m_total); }
    void SetPosition(std::int32_t position) override { m_whole.SetPosition(m_offset + position); }
    void SetFilePart(std::int64_t done, std::int64_t total) override {
        m_whole.SetFilePart(done, total);
    }

private:
    ProgressSink& m_whole;
    std::int32_t m_offset;
    std::int32_t m_total;
};

}  // namespace tessaly
