// `tessaly undo`: the plan of undoing a run, built from its journal, and with
// --apply that same plan carried out, by the same engine as the dialog's.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli_commands.h"
#include "escape.h"
#include "interrupt_flag.h"
#include "plan_output.h"
#include "run_undo.h"
#include "texts.h"

namespace tessaly {
namespace {

std::string_view PlannedStatus(UndoAction action) {
    switch (action) {
        case UndoAction::MoveBack:
            return "move-back";
        case UndoAction::RemoveCopy:
        case UndoAction::RemoveList:
            return "remove";
        case UndoAction::PutBack:
            return "put-back";
        case UndoAction::RemoveFolder:
            return "remove-folder";
    }
    return {};
}

std::string_view DoneStatus(UndoAction action) {
    switch (action) {
        case UndoAction::MoveBack:
            return "moved-back";
        case UndoAction::PutBack:
            return "restored";
        case UndoAction::RemoveCopy:
        case UndoAction::RemoveList:
        case UndoAction::RemoveFolder:
            break;
    }
    return "removed";
}

void WriteStep(const OutputRow& row, bool json) {
    if (json) {
        WriteOut(JsonRowLine(row));
    } else if (row.dest.empty()) {
        // A removal names one path only.
        WriteOut(std::string(row.status) + "\t" + TerminalText(row.source) +
                 (row.reason.empty() ? "" : "\t" + TerminalText(row.reason)) + "\n");
    } else {
        WriteOut(PlainLine(row));
    }
}

// How many steps (and folders) of an undo came to what.
struct UndoTally {
    std::int32_t done = 0;
    std::int32_t failed = 0;
    std::int32_t kept = 0;
};

// Sets a row's status from what became of its step or folder, and counts it:
// doneStatus when done, with the failure's reason or the reason it was kept.
void Tally(OutputRow& row, Outcome outcome, std::string_view doneStatus,
           const std::function<std::string()>& failure, const std::string& keptReason,
           UndoTally& tally) {
    switch (outcome) {
        case Outcome::Done:
            row.status = doneStatus;
            ++tally.done;
            break;
        case Outcome::Failed:
            row.status = "failed";
            row.reason = failure();
            ++tally.failed;
            break;
        case Outcome::Skipped:
            row.status = "kept";  // a folder the run made, used since
            row.reason = keptReason;
            ++tally.kept;
            break;
        case Outcome::Planned:
        case Outcome::NotReached:
            row.status = "not-done";
            break;
    }
}

// The reason of the failure that matches, or nothing.
std::string FailureWhere(const TransferReport& report,
                         const std::function<bool(const TransferFailure&)>& matches) {
    std::string reason;
    for (const TransferFailure& failure : report.failures) {
        if (matches(failure)) {
            reason = failure.reason;
        }
    }
    return reason;
}

// Why the folder the run made at path stays, or nothing.
std::string KeptReason(const UndoPlan& plan, const std::string& path) {
    std::string reason;
    for (const KeptFolder& stays : plan.keptFolders) {
        if (stays.path == path) {
            reason = stays.reason;
        }
    }
    return reason;
}

// One row per step, in the order the undo takes them, then one per folder
// the run made; with a report, what became of each. In JSON a summary follows.
void WriteUndo(const UndoPlan& plan, const TransferReport* report, bool json) {
    UndoTally tally;
    for (std::size_t k = 0; k < plan.steps.size(); ++k) {
        const UndoStep& step = plan.steps[k];
        OutputRow row{step.path, step.back, PlannedStatus(step.action), {}};
        if (report != nullptr) {
            Tally(
                row, step.outcome, DoneStatus(step.action),
                [&] {
                    return FailureWhere(*report, [&](const TransferFailure& failure) {
                        return failure.row == static_cast<std::int32_t>(k);
                    });
                },
                KeptReason(plan, step.path), tally);
        }
        WriteStep(row, json);
    }
    for (const FolderRemoval& folder : plan.folders) {
        OutputRow row{folder.path, {}, "remove-folder", {}};
        if (report != nullptr) {
            Tally(
                row, folder.outcome, "removed",
                [&] {
                    return FailureWhere(*report, [&](const TransferFailure& failure) {
                        return failure.row < 0 && failure.source == folder.path;
                    });
                },
                KeptReason(plan, folder.path), tally);
        }
        WriteStep(row, json);
    }
    // The files the undo cannot bring back, planned or not: named all the same.
    for (const LeftFile& file : plan.left) {
        WriteStep({file.path, {}, "left", file.reason}, json);
    }
    if (json) {
        const auto count = static_cast<std::int32_t>(plan.steps.size() + plan.folders.size());
        JsonLine summary;
        summary.Flag("summary", true)
            .Flag("applied", report != nullptr)
            .Text("mode", "undo")
            .Text("journal", plan.journal)
            .Number("count", count)
            .Number("move_back", plan.moveBacks)
            .Number("put_back", plan.putBacks)
            .Number("remove", count - plan.moveBacks - plan.putBacks)
            .Number("left", static_cast<std::int32_t>(plan.left.size()));
        if (report != nullptr) {
            summary.Number("done", tally.done)
                .Number("failed", tally.failed)
                .Number("kept", tally.kept)
                .Number("not_done", count - tally.done - tally.failed - tally.kept)
                .Flag("stopped", report->stopped);
        }
        WriteOut(summary.Line());
    }
    std::fflush(stdout);
}

}  // namespace

ExitStatus UndoCommand(const UndoRequest& request) {
    TerminalMessages messages;
    std::string path = request.journal;
    std::optional<UndoPlan> newest;
    if (path.empty()) {
        // A folder of journals that cannot be trusted is named, not passed over.
        if (std::string problem; ListJournals(&problem).empty() && !problem.empty()) {
            messages.Show(MessageIcon::Error, problem);
            return ExitStatus::CouldNotStart;
        }
        newest = NewestUndoablePlan();
        if (newest) {
            path = newest->journal;
        } else if (const std::vector<std::string> journals = ListJournals();
                   journals.empty() || ReadJournal(journals.back()).problem.empty()) {
            messages.Show(MessageIcon::Error,
                          Translate("CommandLine", "元に戻せる実行がありません"));
            return ExitStatus::Refused;
        } else {
            // The newest journal could not be read: say why rather than
            // that there is nothing to undo.
            path = journals.back();
        }
    }
    UndoPlan plan = newest ? std::move(*newest) : PlanUndo(path);
    if (!plan.unreadable) {
        WriteErr(FillText(Translate("CommandLine", "記録: %1"), {TerminalText(path)}) + "\n");
    }
    if (plan.unreadable) {
        messages.Show(MessageIcon::Error,
                      FillText(Translate("CommandLine", "実行の記録を読み込めません: %1"),
                               {messages.PathText(path)}) +
                          (plan.problem.empty() ? "" : "\n" + plan.problem));
        return ExitStatus::CouldNotStart;
    }
    if (!plan.refusal.empty()) {
        messages.Show(MessageIcon::Error, UndoRefusalText(plan, &messages));
        return ExitStatus::Refused;
    }
    if (!request.apply) {
        WriteUndo(plan, nullptr, request.json);
        WriteErr(UndoQuestion(plan, &messages) + "\n");
        WriteErr(Translate("CommandLine",
                           "試行のみです。ファイルは変更していません。"
                           "元に戻すには --apply を付けてください。") +
                 "\n");
        return ExitStatus::Success;
    }
    WriteErr(
        FillText(Translate("CommandLine", "%1 はい（--apply）"), {UndoQuestion(plan, &messages)}) +
        "\n");

    TransferReport report;
    {
        TerminalProgress progress;
        const InterruptFlag interrupt;
        report = UndoBatch(plan, progress, interrupt.Flag());
    }
    WriteUndo(plan, &report, request.json);
    const bool whole = report.failures.empty() && !report.stopped;
    messages.Show(whole ? MessageIcon::Information : MessageIcon::Warning,
                  DescribeUndo(report, &messages, &plan));
    return whole ? ExitStatus::Success : ExitStatus::SomeFailed;
}

}  // namespace tessaly
