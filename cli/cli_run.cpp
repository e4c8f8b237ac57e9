// `tessaly run`: the same checks, plan, questions and run as the dialog's
// 実行, with the questions answered by flags and the plan written out.

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "cli_commands.h"
#include "import_run.h"
#include "interrupt_flag.h"
#include "list_file.h"
#include "next_number.h"
#include "plan_output.h"
#include "run_undo.h"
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
        case Clash::NumberTaken:
            return "number-taken";
        case Clash::Imported:
            return "skipped";
        case Clash::None:
            break;
    }
    return "ok";
}

std::string_view ModeOf(const RunOptions& options) {
    return options.deleteSource ? "move" : "copy";
}

void WriteRow(const OutputRow& row, bool json) {
    WriteOut(json ? JsonRowLine(row) : PlainLine(row));
}

// The dry run: one row per file with its clash, then in JSON a summary.
void WritePlan(const FileCatalog& catalog, std::int32_t count, const RunPlan& plan,
               const RunRequest& request) {
    for (std::int32_t i = 0; i < count; ++i) {
        const FileEntry& entry = catalog.At(i);
        const Clash clash = plan.ClashOf(i);
        WriteRow({JoinPath(entry.folder, entry.name), entry.destName, StatusOf(clash),
                  std::string(ClashReason(clash))},
                 request.json);
    }
    if (request.json) {
        WriteOut(JsonLine()
                     .Flag("summary", true)
                     .Flag("applied", false)
                     .Text("mode", ModeOf(request.options))
                     .Text("dest_folder", request.options.TargetFolder())
                     .Number("count", count)
                     .Number("ok", count - plan.ClashCount() - plan.imported)
                     .Number("replaces", plan.replaces)
                     .Number("name_taken", plan.nameTaken)
                     .Number("duplicate", plan.duplicates)
                     .Number("number_taken", plan.numberTaken)
                     .Number("skipped", plan.imported)
                     .Line());
    }
}

// The finished run: one row per file with what became of it, then in JSON
// a summary.
void WriteResults(const FileCatalog& catalog, std::int32_t count, const BatchReport& report,
                  const RunRequest& request, const std::string& journal) {
    const TransferReport& transfer = report.transfer;
    std::unordered_map<std::string, std::string> reasons;
    for (const TransferFailure& failure : transfer.failures) {
        reasons.emplace(failure.source, failure.reason);
    }
    std::int32_t done = 0;
    std::int32_t failed = 0;
    std::int32_t skipped = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        const FileEntry& entry = catalog.At(i);
        OutputRow row{JoinPath(entry.folder, entry.name), entry.destName, {}, {}};
        const auto index = static_cast<std::size_t>(i);
        if (index < transfer.transferred.size() && transfer.transferred[index]) {
            row.status = request.options.deleteSource ? "moved" : "copied";
            ++done;
        } else if (catalog.import.Skipped(i)) {
            row.status = "skipped";  // its twin is in the destination already
            ++skipped;
        } else if (const auto found = reasons.find(row.source); found != reasons.end()) {
            row.status = "failed";
            row.reason = found->second;
            ++failed;
        } else {
            row.status = "not-done";
        }
        WriteRow(row, request.json);
    }
    if (request.json) {
        WriteOut(JsonLine()
                     .Flag("summary", true)
                     .Flag("applied", true)
                     .Text("mode", ModeOf(request.options))
                     .Text("dest_folder", report.destFolder)
                     .Number("count", count)
                     .Number("done", done)
                     .Number("failed", failed)
                     .Number("skipped", skipped)
                     .Number("not_done", count - done - failed - skipped)
                     .Flag("stopped", transfer.stopped)
                     .Text("list_file",
                           report.listWritten ? JoinPath(report.destFolder, kListFileName) : "")
                     .Text("journal", journal)
                     .Line());
    }
}

bool Exists(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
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
    RunOptions options = request.options;
    TerminalMessages messages;
    if (const std::string refusal = RefusalOf(options); !refusal.empty()) {
        messages.Show(MessageIcon::Error, refusal);
        return ExitStatus::Refused;
    }
    if (options.startNext) {
        // One more than the highest number of the prefix in the destination, else 1.
        options.start =
            NextNumber(options.TargetFolder(), options.prefix, options.digits).value_or(1);
    }
    FileCatalog catalog;
    const std::int32_t count = ScanForRun(catalog, options, messages);
    if (count < 0) {
        return ExitStatus::Refused;
    }
    if (ScanProblemCount(catalog) > 0) {
        messages.Show(MessageIcon::Warning, DescribeScanProblems(catalog, &messages));
    }
    WriteErr(ImportCountText(catalog, count) + "\n");
    if (const std::string refusal = ImportCountRefusal(options, catalog, count); !refusal.empty()) {
        messages.Show(MessageIcon::Error, refusal);
        return ExitStatus::Refused;
    }
    if (options.newFolder && Exists(options.TargetFolder())) {
        // The run would stop there: the new folder must be new.
        messages.Show(MessageIcon::Error, Translate("BatchRun", "新規フォルダを作成できません"));
        return ExitStatus::Refused;
    }

    PlanRunNames(catalog, options);
    const RunPlan plan =
        PlanImportRun(catalog, count, options.TargetFolder(), options.deleteSource);
    if (!request.apply) {
        WritePlan(catalog, count, plan, request);
    }
    std::fflush(stdout);
    if (!AnswerQuestions(QuestionsFor(options, count, plan), request)) {
        return ExitStatus::Refused;
    }
    if (!request.apply) {
        WriteErr(Translate("CommandLine",
                           "試行のみです。ファイルは変更していません。"
                           "実行するには --apply を付けてください。") +
                 "\n");
        return ExitStatus::Success;
    }

    const std::optional<std::string> journalBefore = NewestJournal();
    BatchReport report;
    {
        TerminalProgress progress;
        const InterruptFlag interrupt;
        report = RunBatch(catalog, count, options, progress, interrupt.Flag());
    }
    if (!report.refusal.empty()) {
        ShowBatchReport(report, messages);
        return ExitStatus::CouldNotStart;
    }
    const std::optional<std::string> journal = NewestJournal();
    WriteResults(catalog, count, report, request,
                 journal && journal != journalBefore ? *journal : std::string());
    std::fflush(stdout);
    ShowBatchReport(report, messages);
    // Files the scan could not read were left behind: the run did not do all it was asked.
    const bool whole = report.transfer.failures.empty() && !report.transfer.stopped &&
                       report.listError.empty() && ScanProblemCount(catalog) == 0;
    return whole ? ExitStatus::Success : ExitStatus::SomeFailed;
}

}  // namespace tessaly
