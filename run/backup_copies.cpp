/*
 * Joins the plans and reports of a run with two destinations, matching rows by index. The copies
 * into the second destination run on the plan from BackupStepsOf; their outcomes then go through
 * MainStepsAfter to decide which rows the run itself still carries out. FoldBackupInto comes last
 * and needs both finished plans. The step plans are copies, so the confirmed plans stay unchanged
 * until the outcomes are folded in.
 */
#include "backup_copies.h"

#include <algorithm>
#include <utility>

#include "sentences.h"
#include "text_routines.h"
#include "texts.h"

namespace tessaly {
namespace {

// A row the plan keeps out with a clash of its own.
bool ClashKeepsOut(const RunRow& row) {
    // A row left out as imported does not count here, so its copy to the second destination can
    // still go ahead.
    return row.step == Step::Skip && row.clash != Clash::None && !LeftOut(row.clash);
}

// Keeps a row out of a plan without a failure of its own: it is carried out
// nowhere, and what became of it is told by the other plan.
void KeepOut(RunRow& row) {
    row.clash = Clash::Imported;
    row.step = Step::Skip;
    row.holder = -1;
}

}  // namespace

std::string BackupReason(const std::string& reason) {
    return FillText(Translate("BackupCopies", "2つ目の保存先: %1"), {reason});
}

std::string BackupGapReason() {
    return Translate("BackupCopies", "先フォルダにあるため2つ目の保存先にだけコピーします");
}

bool IsBackupGap(const RunPlan& main, const RunPlan& backup, std::int32_t i) {
    return main.ClashOf(i) == Clash::Imported && i >= 0 && i < backup.Count() &&
           !LeftOut(backup.Row(i).clash);
}

std::string BackupClashText(const RunPlan& backup) {
    // Duplicates and taken numbers share a sentence: 2 and 1 are told as 3 files.
    return CountedSentences(
        "BackupCopies",
        {{backup.replaces,
          TESSALY_COUNT_TEXT("BackupCopies",
                             "2つ目の保存先にある%1個のファイルが置き換えられます。")},
         {backup.duplicates + backup.numberTaken,
          TESSALY_COUNT_TEXT(
              "BackupCopies",
              "%1個のファイルは2つ目の保存先で新ファイル名が重なるため処理されません。")},
         {backup.tooLong,
          TESSALY_COUNT_TEXT(
              "BackupCopies",
              "%1個のファイルは2つ目の保存先では新ファイル名が長すぎるため処理されません。")},
         {backup.notAFile,
          TESSALY_COUNT_TEXT(
              "BackupCopies",
              "%1個のファイルは2つ目の保存先に同名のフォルダなどがあるため処理されません。")}});
}

RunPlan BackupStepsOf(const RunPlan& backup, const RunPlan& main) {
    RunPlan steps = backup;
    for (std::int32_t i = 0; i < steps.Count() && i < main.Count(); ++i) {
        if (ClashKeepsOut(main.Row(i))) {
            KeepOut(steps.Row(i));
        }
    }
    return steps;
}

RunPlan MainStepsAfter(const RunPlan& main, const RunPlan& backupDone) {
    RunPlan steps = main;
    for (std::int32_t i = 0; i < steps.Count() && i < backupDone.Count(); ++i) {
        const Outcome second = backupDone.Row(i).outcome;
        if (second == Outcome::Failed || second == Outcome::NotReached) {
            KeepOut(steps.Row(i));
        }
    }
    // Settled once, after the loop, when every row kept out is known.
    SettleChains(steps);
    return steps;
}

void FoldBackupInto(RunPlan& main, const RunPlan& mainDone, const RunPlan& backupDone,
                    const TransferReport& backup, TransferReport& report) {
    for (std::int32_t i = 0; i < main.Count() && i < mainDone.Count(); ++i) {
        // A row with no second copy counts as done, so it keeps the outcome of the run itself.
        const Outcome second = i < backupDone.Count() ? backupDone.Row(i).outcome : Outcome::Done;
        // Both conditions are needed: a second copy that failed gives its outcome only to a row
        // the run skipped.
        const bool keptOut = (second == Outcome::Failed || second == Outcome::NotReached) &&
                             mainDone.Row(i).outcome == Outcome::Skipped;
        main.Row(i).outcome = keptOut ? second : mainDone.Row(i).outcome;
        report.notReached += keptOut && second == Outcome::NotReached ? 1 : 0;
    }
    for (const TransferFailure& failure : backup.failures) {
        TransferFailure second = failure;
        second.reason = BackupReason(failure.reason);
        report.failures.push_back(std::move(second));
    }
    // Stable, so that for one row the run's own failure stays ahead of the second copy's, which
    // was appended later.
    std::stable_sort(
        report.failures.begin(), report.failures.end(),
        [](const TransferFailure& a, const TransferFailure& b) { return a.row < b.row; });
    report.stopped = report.stopped || backup.stopped;
}

}  // namespace tessaly
