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

namespace tessaly {
namespace {

// The new folder name and the prefix become parts of paths: neither may
// reach outside the destination folder.
bool IsUnusableFolderName(const std::string& name) {
    return name.find(kSeparator) != std::string::npos || name == "." || name == "..";
}

bool IntoSameFolder(const RunOptions& options) {
    return !options.newFolder && SameFolder(options.sourceFolder, options.destFolder);
}

// The clash question: what will happen to the clashing files, then the question.
std::string ClashQuestion(const RunPlan& plan) {
    std::string text;
    if (plan.replaces > 0) {
        text +=
            "先フォルダにある" + std::to_string(plan.replaces) + "個のファイルが置き換えられます。";
    }
    if (plan.nameTaken > 0) {
        text += std::to_string(plan.nameTaken) +
                "個のファイルは移動先に同名のファイルがあるため移動されません。";
    }
    if (plan.duplicates > 0) {
        text += std::to_string(plan.duplicates) +
                "個のファイルは新ファイル名が重複するため処理されません。";
    }
    return text + "実行しますか？";
}

}  // namespace

std::string RunOptions::TargetFolder() const {
    return newFolder ? JoinPath(destFolder, newFolderName) : destFolder;
}

const char* RefusalOf(const RunOptions& options) {
    if (options.sourceFolder.empty()) {
        return "元フォルダを選択してください";
    }
    if (options.destFolder.empty()) {
        return "先フォルダを選択してください";
    }
    if (options.newFolder && options.newFolderName.empty()) {
        return "新規フォルダ名を入力してください";
    }
    if (options.newFolder && IsUnusableFolderName(options.newFolderName)) {
        return "新規フォルダ名に使用できない文字が含まれています";
    }
    if (options.renameEnabled && options.prefix.find(kSeparator) != std::string::npos) {
        return "接頭文字に使用できない文字が含まれています";
    }
    if (!IsEnterableFolder(options.sourceFolder)) {
        return "元フォルダが存在しません";
    }
    if (!IsEnterableFolder(options.destFolder)) {
        return "先フォルダが存在しません";
    }
    if (options.renameEnabled && options.digits > 6) {
        return "番号桁数は、６桁以内にして下さい";
    }
    if (options.renameEnabled && options.digits < 1) {
        return "番号桁数は、１桁以上にして下さい";
    }
    if (IntoSameFolder(options) && !options.renameEnabled && !options.deleteSource) {
        // Each file would be copied onto itself.
        return "元フォルダと先フォルダが同一フォルダです";
    }
    return nullptr;
}

std::int32_t ScanForRun(FileCatalog& catalog, const RunOptions& options, MessageSink& messages) {
    const std::int32_t count =
        ScanFolder(catalog, options.sourceFolder, options.pattern, options.subfolders);
    if (SortCatalog(catalog, options.sortMode, count, messages) != 0) {
        return -1;
    }
    return count;
}

const char* CountRefusal(const RunOptions& options, std::int32_t count) {
    if (count == 0) {
        return "対象ファイルがありません";
    }
    if (options.renameEnabled && !NumberingFits(options.digits, options.start, count)) {
        return "付番可能数を超えています";
    }
    return nullptr;
}

void PlanRunNames(FileCatalog& catalog, const RunOptions& options) {
    PlanNames(catalog, options.prefix, options.digits, options.start, options.extCase,
              options.renameEnabled);
}

std::string CountText(std::int32_t count) {
    return std::to_string(count) + "個のファイルが対象です。";
}

std::vector<RunQuestion> QuestionsFor(const RunOptions& options, std::int32_t count,
                                      const RunPlan& plan) {
    std::vector<RunQuestion> questions;
    const bool intoSameFolder = IntoSameFolder(options);
    if (intoSameFolder) {
        questions.push_back({RunQuestion::Kind::SameFolder,
                             "元フォルダと先フォルダが同一フォルダですが、実行しますか？"});
    }
    if (intoSameFolder && !options.deleteSource) {
        questions.push_back({RunQuestion::Kind::KeepingSources,
                             "元ファイルをファイルを削除しませんが、実行しますか？"});
    }
    if (options.renameEnabled && options.prefix.empty()) {
        questions.push_back(
            {RunQuestion::Kind::EmptyPrefix, "接頭文字が未入力ですが、実行しますか？"});
    }
    if (plan.ClashCount() > 0) {
        questions.push_back({RunQuestion::Kind::Clashes, ClashQuestion(plan)});
    }
    questions.push_back({RunQuestion::Kind::Final, CountText(count) + "実行しますか？"});
    return questions;
}

BatchReport RunBatch(FileCatalog& catalog, std::int32_t count, const RunOptions& options,
                     ProgressSink& progress, const CancelFlag* cancel) {
    BatchReport report;
    report.destFolder = options.TargetFolder();
    if (options.newFolder && CreateFolder(report.destFolder) != 0) {
        report.refusal = "新規フォルダを作成できません";
        return report;
    }
    PlanRunNames(catalog, options);
    const RunPlan plan = PlanRun(catalog, count, report.destFolder, options.deleteSource);

    JournalHeader header;
    header.time = std::chrono::duration_cast<std::chrono::seconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
    header.move = options.deleteSource;
    header.sourceFolder = options.sourceFolder;
    header.destFolder = report.destFolder;
    header.createdFolder = options.newFolder ? report.destFolder : std::string();
    const std::unique_ptr<JournalWriter> journal = JournalWriter::Create(header);

    TransferControl control;
    control.plan = &plan;
    control.journal = journal.get();
    control.cancel = cancel;
    report.transfer =
        RunTransfer(catalog, report.destFolder, options.deleteSource, progress, control);

    if (options.writeList) {
        struct stat written {};
        report.listError = WriteListFile(catalog, report.destFolder, count,
                                         &report.transfer.transferred, plan.foldsCase, &written);
        report.listWritten = report.listError.empty();
        if (report.listWritten && journal) {
            journal->List(JoinPath(report.destFolder, kListFileName), FileIdentity::Of(written));
        }
    }
    if (journal) {
        journal->End(report.transfer.stopped);
    }
    return report;
}

void ShowBatchReport(const BatchReport& report, MessageSink& messages) {
    if (!report.refusal.empty()) {
        messages.Show(MessageIcon::Error, report.refusal);
        return;
    }
    const TransferReport& transfer = report.transfer;
    messages.Show(transfer.failures.empty() && !transfer.stopped ? MessageIcon::Information
                                                                 : MessageIcon::Warning,
                  DescribeTransfer(transfer, &messages));
    if (!report.listError.empty()) {
        messages.Show(MessageIcon::Error, report.listError);
    }
}

}  // namespace tessaly
