// `tessaly run`: the same checks, plan, questions and run as the dialog's
// 実行, with the questions answered by flags and the plan written out.

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backup_copies.h"
#include "camera_names.h"
#include "capture_cache.h"
#include "cli_commands.h"
#include "clock_text.h"
#include "interrupt_flag.h"
#include "plan_output.h"
#include "scan_report.h"
#include "text_routines.h"
#include "texts.h"

namespace tessaly {
namespace {

std::string_view StatusOf(Clash clash) {
    switch (clash) {
        case Clash::Replaces:
            return "replaces";
        case Clash::NameTaken:
            return "name-taken";
        case Clash::Duplicate:
            return "duplicate";
        case Clash::TooLong:
            return "too-long";
        case Clash::NumberTaken:
            return "number-taken";
        case Clash::NotAFile:
            return "folder";
        case Clash::Imported:
        case Clash::InBatch:
            return "skipped";
        case Clash::None:
            break;
    }
    return "ok";
}

std::string_view ModeOf(const RunOptions& options) {
    return options.Moves() ? "move" : "copy";
}

void WriteRow(const OutputRow& row, bool json) {
    WriteOut(json ? JsonRowLine(row) : PlainLine(row));
}

// Whether the dry run's rows tell the time each file was placed by: where
// asked, and in JSON whenever the order or the folders go by it.
bool TellsTimes(const RunRequest& request) {
    const RunOptions& o = request.options;
    return request.showTimes ||
           (request.json && (o.sortMode == SortMode::SortByTaken || o.dateFolders));
}

// The capture time of each planned row as the order and the folders by date
// read it (else its modification time), in the clock it was shown in.
std::vector<RowTime> RowTimesOf(FileCatalog& catalog, const PreparedRun& prepared,
                                const RunRequest& request) {
    const std::int32_t count = prepared.plan.Count();
    const CaptureTimes times = CaptureTimesOf(catalog, count, prepared.options.videoTime);
    std::vector<RowTime> rows;
    rows.reserve(times.taken.size());
    for (std::size_t i = 0; i < times.taken.size(); ++i) {
        const CaptureClock& clock = times.clocks[i];
        const std::int64_t instant = times.taken[i] != kNoCaptureTime
                                         ? times.taken[i]
                                         : catalog.At(static_cast<std::int32_t>(i)).modifiedNs;
        const CameraName camera = CameraOfNumber(clock.camera);
        RowTime row;
        if (request.json) {
            row.time = Rfc3339ClockTime(instant, clock.offsetSeconds);
            row.from = std::string(TimeSourceKey(clock.source));
        } else {
            row.time = FormatClockTime(instant, clock.offsetSeconds);
            row.from = TimeSourceText(clock.source);
        }
        row.camera = CameraLabel(camera);
        row.serial = camera.serial;
        rows.push_back(std::move(row));
    }
    return rows;
}

// The dry run: one row per file with its clash, then in JSON a summary.
void WritePlan(const FileCatalog& catalog, const PreparedRun& prepared, const RunRequest& request,
               const std::vector<RowTime>& times) {
    const RunPlan& plan = prepared.plan;
    const std::int32_t count = plan.Count();
    const RunPlan& backup = prepared.backupPlan;
    std::int32_t ok = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        const FileEntry& entry = catalog.At(i);
        const Clash clash = plan.ClashOf(i);
        const bool gap = IsBackupGap(plan, backup, i);
        // A clash in the second destination shows where the run itself has
        // none, or where only the second destination gets the file.
        const Clash second = clash == Clash::None || gap ? backup.ClashOf(i) : Clash::None;
        ok += clash == Clash::None && second == Clash::None ? 1 : 0;
        const auto row = static_cast<std::size_t>(i);
        if (gap && second == Clash::None) {
            WriteRow({JoinPath(entry.folder, entry.name), catalog.PlannedPath(i), "backup",
                      BackupGapReason(), row < times.size() ? &times[row] : nullptr},
                     request.json);
            continue;
        }
        WriteRow({JoinPath(entry.folder, entry.name), catalog.PlannedPath(i),
                  StatusOf(second != Clash::None ? second : clash),
                  second != Clash::None ? BackupReason(ClashReason(second))
                                        : std::string(ClashReason(clash)),
                  row < times.size() ? &times[row] : nullptr},
                 request.json);
    }
    if (request.json) {
        WriteOut(JsonLine()
                     .Flag("summary", true)
                     .Flag("applied", false)
                     .Text("mode", ModeOf(prepared.options))
                     .Text("dest_folder", prepared.options.TargetFolder())
                     .Number("count", count)
                     .Number("ok", ok)
                     .Number("replaces", plan.replaces)
                     .Number("name_taken", plan.nameTaken)
                     .Number("duplicate", plan.duplicates)
                     .Number("too_long", plan.tooLong)
                     .Flag("list_replaces", prepared.listReplaces)
                     .Number("number_taken", plan.numberTaken)
                     .Number("folder", plan.notAFile)
                     .Number("skipped", plan.imported)
                     .Text("backup_folder", prepared.options.BackupTargetFolder())
                     .Number("backup_replaces", backup.replaces)
                     .Number("backup_clashes", backup.ClashCount())
                     .Number("backup_only", prepared.backupGaps)
                     .Line());
    }
}

// The finished run: one row per file with what became of it, then in JSON
// a summary.
void WriteResults(const FileCatalog& catalog, const PreparedRun& prepared,
                  const BatchReport& report, const RunRequest& request) {
    const TransferReport& transfer = report.transfer;
    // The failures in row order, each read beside its row.
    std::vector<const TransferFailure*> failureOf(prepared.plan.rows.size(), nullptr);
    for (const TransferFailure& failure : transfer.failures) {
        if (failure.row >= 0 && static_cast<std::size_t>(failure.row) < failureOf.size()) {
            failureOf[static_cast<std::size_t>(failure.row)] = &failure;
        }
    }
    const std::int32_t count = prepared.plan.Count();
    std::int32_t done = 0;
    std::int32_t failed = 0;
    std::int32_t skipped = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        const FileEntry& entry = catalog.At(i);
        OutputRow row{JoinPath(entry.folder, entry.name), catalog.PlannedPath(i), {}, {}};
        switch (prepared.plan.Row(i).outcome) {
            case Outcome::Done:
                row.status = prepared.options.Moves() ? "moved" : "copied";
                ++done;
                break;
            case Outcome::Failed:
                row.status = "failed";
                if (const TransferFailure* failure = failureOf[static_cast<std::size_t>(i)]) {
                    row.reason = failure->reason;
                }
                ++failed;
                break;
            case Outcome::Planned:
            case Outcome::NotReached:
                row.status = "not-done";
                break;
            case Outcome::Skipped:
                // Its twin is in the destination already; the second
                // destination may have got its copy.
                row.status = IsBackupGap(prepared.plan, prepared.backupPlan, i) &&
                                     prepared.backupPlan.Row(i).outcome == Outcome::Done
                                 ? "backup"
                                 : "skipped";
                ++skipped;
                break;
        }
        WriteRow(row, request.json);
    }
    if (request.json) {
        WriteOut(JsonLine()
                     .Flag("summary", true)
                     .Flag("applied", true)
                     .Text("mode", ModeOf(prepared.options))
                     .Text("dest_folder", report.destFolder)
                     .Number("count", count)
                     .Number("done", done)
                     .Number("failed", failed)
                     .Number("skipped", skipped)
                     .Number("not_done", count - done - failed - skipped)
                     .Number("proven", transfer.proven)
                     .Text("backup_folder", report.backupFolder)
                     .Number("backup_done", report.backup.done)
                     .Number("backup_proven", report.backup.proven)
                     .Flag("stopped", transfer.stopped)
                     .Text("list_file", report.listFile)
                     .Text("journal", report.journal)
                     .Line());
    }
}

// Answers the questions of the dialog with the flags; false when one needs
// a flag that was not given.
bool AnswerQuestions(const std::vector<RunQuestion>& questions, const RunRequest& request) {
    for (const RunQuestion& question : questions) {
        switch (question.kind) {
            case RunQuestion::Kind::Final:
                break;  // the count has been written; --apply is the Yes
            case RunQuestion::Kind::Clashes:
                if (!request.force) {
                    WriteErr(FillText(Translate("CommandLine", "%1 いいえ（--force がありません）"),
                                      {question.text}) +
                             "\n");
                    return false;
                }
                WriteErr(FillText(Translate("CommandLine", "%1 はい（--force）"), {question.text}) +
                         "\n");
                break;
            case RunQuestion::Kind::SameFolder:
            case RunQuestion::Kind::KeepingSources:
            case RunQuestion::Kind::EmptyPrefix:
                WriteErr((request.apply ? FillText(Translate("CommandLine", "%1 はい（--apply）"),
                                                   {question.text})
                                        : question.text) +
                         "\n");
                break;
        }
    }
    return true;
}

}  // namespace

ExitStatus RunCommand(const RunRequest& request) {
    TerminalMessages messages;
    FileCatalog catalog;
    PreparedRun prepared = PrepareRun(catalog, request.options, Purpose::Run);
    if (prepared.scanProblems > 0) {
        messages.Show(MessageIcon::Warning, DescribeScanProblems(catalog, &messages));
    }
    if (prepared.scanned) {
        WriteErr(prepared.status + "\n");
    }
    if (prepared.allImported) {
        // Nothing new on the card: a scheduled import has nothing to do, and
        // that is no error.
        messages.Show(MessageIcon::Information, prepared.refusal);
        return ExitStatus::Success;
    }
    if (!prepared.refusal.empty()) {
        messages.Show(MessageIcon::Error, prepared.refusal);
        return ExitStatus::Refused;
    }
    if (!request.apply) {
        const std::vector<RowTime> times =
            TellsTimes(request) ? RowTimesOf(catalog, prepared, request) : std::vector<RowTime>();
        WritePlan(catalog, prepared, request, times);
        if (prepared.listReplaces) {
            WriteErr(ListReplacedText() + "\n");
        }
    }
    std::fflush(stdout);
    if (!AnswerQuestions(prepared.questions, request)) {
        return ExitStatus::Refused;
    }
    if (!request.apply) {
        WriteErr(Translate("CommandLine",
                           "試行のみです。ファイルは変更していません。"
                           "実行するには --apply を付けてください。") +
                 "\n");
        return ExitStatus::Success;
    }

    BatchReport report;
    {
        TerminalProgress progress;
        const InterruptFlag interrupt;
        report = RunBatch(catalog, prepared, progress, interrupt.Flag());
    }
    if (!report.refusal.empty()) {
        ShowBatchReport(report, messages);
        return ExitStatus::CouldNotStart;
    }
    WriteResults(catalog, prepared, report, request);
    std::fflush(stdout);
    ShowBatchReport(report, messages);
    // Files the scan could not read were left behind: the run did not do all it was asked.
    const bool whole = report.transfer.failures.empty() && !report.transfer.stopped &&
                       report.listError.empty() && prepared.scanProblems == 0;
    if (!whole) {
        // What is left on the card may be tried again: it stays in.
        return ExitStatus::SomeFailed;
    }
    return request.eject ? EjectSourceCard(request.options.sourceFolder) : ExitStatus::Success;
}

}  // namespace tessaly
