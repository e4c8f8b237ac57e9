/*
 * Takes a batch run from its options to a report. RefusalOf checks the options, ScanForRun fills
 * and sorts the catalog, CountRefusal checks the count, and QuestionsFor lists what has to be
 * confirmed for a given plan. RunBatch then works out names and plan itself, transfers the files
 * and writes the journal and the list. It asks nothing and repeats none of the earlier checks, so
 * a caller must have done both before.
 */
#include "batch_run.h"

#include <chrono>
#include <memory>

#include "catalog_order.h"
#include "folder_scan.h"
#include "fs_services.h"
#include "list_file.h"
#include "name_planner.h"
#include "run_journal.h"
#include "text_routines.h"
#include "texts.h"

namespace tessaly {
namespace {

// The new folder name and the prefix become parts of paths: neither may
// reach outside the destination folder.
bool IsUnusableFolderName(const std::string& name) {
    // The dots are compared with the whole name: ".." is refused, but "..a" passes.
    return name.find(kSeparator) != std::string::npos || name == "." || name == "..";
}

bool IntoSameFolder(const RunOptions& options) {
    // SameFolder asks the file system instead of comparing text, so a path through a symbolic link
    // still matches the folder it leads to.
    return !options.newFolder && SameFolder(options.sourceFolder, options.destFolder);
}

// Two sentences in a row: Japanese writes them without a space between.
std::string Sentences(const std::string& first, const std::string& second) {
    // An empty first part gives the second alone, so callers can start from an empty text. The
    // joining pattern goes through Translate so that a language which needs a space between
    // sentences can add one.
    return first.empty() ? second : FillText(Translate("BatchRun", "%1%2"), {first, second});
}

// The clash question: what will happen to the clashing files, then the question.
std::string ClashQuestion(const RunPlan& plan) {
    // PlanRun counts replaces only for a copy and nameTaken only for a move, so at most one of
    // those two sentences appears. A copy with replaces 2 and duplicates 1 gives the first
    // sentence, the third and then the question.
    std::string text;
    if (plan.replaces > 0) {
        text = Sentences(
            text,
            FillText(Translate("BatchRun", "先フォルダにある%1個のファイルが置き換えられます。"),
                     {std::to_string(plan.replaces)}));
    }
    if (plan.nameTaken > 0) {
        text = Sentences(
            text,
            FillText(Translate("BatchRun",
                               "%1個のファイルは移動先に同名のファイルがあるため移動されません。"),
                     {std::to_string(plan.nameTaken)}));
    }
    if (plan.duplicates > 0) {
        text = Sentences(
            text, FillText(Translate("BatchRun",
                                     "%1個のファイルは新ファイル名が重複するため処理されません。"),
                           {std::to_string(plan.duplicates)}));
    }
    return Sentences(text, Translate("BatchRun", "実行しますか？"));
}

}  // namespace

std::string RunOptions::TargetFolder() const {
    return newFolder ? JoinPath(destFolder, newFolderName) : destFolder;
}

// Returns the first reason that applies, or an empty text when the run may go on. The texts are
// checked for being empty before the folders are looked up on disk.
std::string RefusalOf(const RunOptions& options) {
    if (options.sourceFolder.empty()) {
        return Translate("BatchRun", "元フォルダを選択してください");
    }
    if (options.destFolder.empty()) {
        return Translate("BatchRun", "先フォルダを選択してください");
    }
    if (options.newFolder && options.newFolderName.empty()) {
        return Translate("BatchRun", "新規フォルダ名を入力してください");
    }
    if (options.newFolder && IsUnusableFolderName(options.newFolderName)) {
        return Translate("BatchRun", "新規フォルダ名に使用できない文字が含まれています");
    }
    if (options.renameEnabled && options.prefix.find(kSeparator) != std::string::npos) {
        return Translate("BatchRun", "接頭文字に使用できない文字が含まれています");
    }
    if (!IsEnterableFolder(options.sourceFolder)) {
        return Translate("BatchRun", "元フォルダが存在しません");
    }
    if (!IsEnterableFolder(options.destFolder)) {
        return Translate("BatchRun", "先フォルダが存在しません");
    }
    if (options.renameEnabled && options.digits > 6) {
        return Translate("BatchRun", "番号桁数は、６桁以内にして下さい");
    }
    if (options.renameEnabled && options.digits < 1) {
        return Translate("BatchRun", "番号桁数は、１桁以上にして下さい");
    }
    // Renaming or deleting the source lets a run within one folder through; QuestionsFor then asks
    // about it.
    if (IntoSameFolder(options) && !options.renameEnabled && !options.deleteSource) {
        // Each file would be copied onto itself.
        return Translate("BatchRun", "元フォルダと先フォルダが同一フォルダです");
    }
    return {};
}

// The result -1 means that sorting was refused and the user has been told. Callers must test for
// it before CountRefusal, which treats only 0 as an empty scan.
std::int32_t ScanForRun(FileCatalog& catalog, const RunOptions& options, MessageSink& messages) {
    const std::int32_t count =
        ScanFolder(catalog, options.sourceFolder, options.pattern, options.subfolders);
    if (const std::string refusal = SortCatalog(catalog, options.sortMode, count);
        !refusal.empty()) {
        messages.Show(MessageIcon::Error, refusal);
        return -1;
    }
    return count;
}

std::string CountRefusal(const RunOptions& options, std::int32_t count) {
    if (count == 0) {
        return Translate("BatchRun", "対象ファイルがありません");
    }
    // Without renaming no numbers are given out, so digits and start set no limit on the count.
    if (options.renameEnabled && !NumberingFits(options.digits, options.start, count)) {
        return Translate("BatchRun", "付番可能数を超えています");
    }
    return {};
}

// Must run before PlanRun, which compares the planned names that this puts into the catalog.
void PlanRunNames(FileCatalog& catalog, const RunOptions& options) {
    PlanNames(catalog, options.prefix, options.digits, options.start, options.extCase,
              options.renameEnabled);
}

std::string CountText(std::int32_t count) {
    return FillText(Translate("BatchRun", "%1個のファイルが対象です。"), {std::to_string(count)});
}

// Each question carries its kind, so that a caller can answer it by kind instead of by its text.
// The final question is added in every case and stays last, after the warnings.
std::vector<RunQuestion> QuestionsFor(const RunOptions& options, std::int32_t count,
                                      const RunPlan& plan) {
    std::vector<RunQuestion> questions;
    const bool intoSameFolder = IntoSameFolder(options);
    if (intoSameFolder) {
        questions.push_back(
            {RunQuestion::Kind::SameFolder,
             Translate("BatchRun", "元フォルダと先フォルダが同一フォルダですが、実行しますか？")});
    }
    // RefusalOf lets this case through only with renaming on, so the copies land beside their
    // originals under new names.
    if (intoSameFolder && !options.deleteSource) {
        questions.push_back(
            {RunQuestion::Kind::KeepingSources,
             Translate("BatchRun", "元ファイルをファイルを削除しませんが、実行しますか？")});
    }
    if (options.renameEnabled && options.prefix.empty()) {
        questions.push_back({RunQuestion::Kind::EmptyPrefix,
                             Translate("BatchRun", "接頭文字が未入力ですが、実行しますか？")});
    }
    if (plan.ClashCount() > 0) {
        questions.push_back({RunQuestion::Kind::Clashes, ClashQuestion(plan)});
    }
    questions.push_back({RunQuestion::Kind::Final,
                         Sentences(CountText(count), Translate("BatchRun", "実行しますか？"))});
    return questions;
}

BatchReport RunBatch(FileCatalog& catalog, std::int32_t count, const RunOptions& options,
                     ProgressSink& progress, const CancelFlag* cancel) {
    BatchReport report;
    report.destFolder = options.TargetFolder();
    // The folder is made before planning, so PlanRun looks at the real target. On failure the run
    // ends here, before a journal is opened or a file is touched.
    if (options.newFolder && CreateFolder(report.destFolder) != 0) {
        report.refusal = Translate("BatchRun", "新規フォルダを作成できません");
        return report;
    }
    PlanRunNames(catalog, options);
    // Planned from the folder as it is now; a plan shown to the user earlier may be out of date.
    const RunPlan plan = PlanRun(catalog, count, report.destFolder, options.deleteSource);

    JournalHeader header;
    header.time = std::chrono::duration_cast<std::chrono::seconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
    header.move = options.deleteSource;
    header.sourceFolder = options.sourceFolder;
    header.destFolder = report.destFolder;
    // Stays empty when the run made no folder of its own.
    header.createdFolder = options.newFolder ? report.destFolder : std::string();
    // Create may give no writer; the transfer still runs, and the journal calls below are left
    // out.
    const std::unique_ptr<JournalWriter> journal = JournalWriter::Create(header);

    TransferControl control;
    // The control only borrows the plan and the journal, which both live until this function
    // returns.
    control.plan = &plan;
    control.journal = journal.get();
    control.cancel = cancel;
    report.transfer =
        RunTransfer(catalog, report.destFolder, options.deleteSource, progress, control);

    if (options.writeList) {
        // Receives the status of the written list, from which the journal entry takes the file's
        // identity.
        struct stat written {};
        report.listError = WriteListFile(catalog, report.destFolder, count,
                                         &report.transfer.transferred, plan.foldsCase, &written);
        report.listWritten = report.listError.empty();
        // The list is recorded only once it has been written, so the journal does not name a file
        // this run failed to make.
        if (report.listWritten && journal) {
            journal->List(JoinPath(report.destFolder, kListFileName), FileIdentity::Of(written));
        }
    }
    // Closes the journal after the list entry and notes whether the run was stopped early.
    if (journal) {
        journal->End(report.transfer.stopped);
    }
    return report;
}

void ShowBatchReport(const BatchReport& report, MessageSink& messages) {
    // A refused run transferred nothing, so its transfer report is left out.
    if (!report.refusal.empty()) {
        messages.Show(MessageIcon::Error, report.refusal);
        return;
    }
    const TransferReport& transfer = report.transfer;
    // One failed file or an early stop is enough to turn the summary into a warning. A list error
    // follows as a message of its own, because the transfer may have succeeded without it.
    messages.Show(transfer.failures.empty() && !transfer.stopped ? MessageIcon::Information
                                                                 : MessageIcon::Warning,
                  DescribeTransfer(transfer, &messages));
    if (!report.listError.empty()) {
        messages.Show(MessageIcon::Error, report.listError);
    }
}

}  // namespace tessaly
