// The "実行" command: the options and their checks, the scan and the list of
// planned names, the questions, the new subfolder, the batch run, the list
// file and the refresh that follows.

#include <cstdint>
#include <string>

#include "catalog_order.h"
#include "folder_scan.h"
#include "fs_services.h"
#include "list_file.h"
#include "main_dlg.h"
#include "name_planner.h"
#include "progress_bar_sink.h"
#include "resource_ids.h"
#include "text_routines.h"
#include "transfer.h"
#include "wait_cursor.h"

namespace tessaly {
namespace {

// Every option a batch run reads, taken from the controls once at its start.
struct RunOptions : CMainDlg::ListOptions {
    std::string destFolder;
    std::string newFolderName;
    std::string prefix;
    bool newFolder = false;
    bool deleteSource = false;
    bool writeList = false;

    // The two folders are the same when their texts are; no path is resolved.
    [[nodiscard]] bool SameFolder() const { return sourceFolder == destFolder; }
};

// The new folder name and the prefix become parts of paths: neither may
// reach outside the destination folder.
bool IsUnusableFolderName(const std::string& name) {
    return name.find(kSeparator) != std::string::npos || name == "." || name == "..";
}

// Why the options do not allow a run, or nullptr when they do. The checks
// come in a fixed order, and the first that holds is the one the user sees.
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
    if (!options.newFolder && options.SameFolder() && !options.renameEnabled &&
        !options.deleteSource) {
        // Each file would be copied onto itself.
        return "元フォルダと先フォルダが同一フォルダです";
    }
    return nullptr;
}

// The questions that apply, then the final one; true only when every answer
// was Yes.
bool ConfirmRun(MessageSink& messages, const RunOptions& options, std::int32_t count) {
    const bool intoSameFolder = !options.newFolder && options.SameFolder();
    if (intoSameFolder &&
        !messages.Ask("元フォルダと先フォルダが同一フォルダですが、実行しますか？")) {
        return false;
    }
    if (intoSameFolder && !options.deleteSource &&
        !messages.Ask("元ファイルをファイルを削除しませんが、実行しますか？")) {
        return false;
    }
    if (options.renameEnabled && options.prefix.empty() &&
        !messages.Ask("接頭文字が未入力ですが、実行しますか？")) {
        return false;
    }
    const QString confirmation = StatusText(count) + QStringLiteral("実行しますか？");
    return messages.Ask(confirmation.toStdString());
}

}  // namespace

void CMainDlg::OnExecute() {
    RunOptions options;
    static_cast<ListOptions&>(options) = ReadListOptions();
    options.destFolder = FieldText(IDC_DST_FOLDER);
    options.newFolderName = FieldText(IDC_NEW_FOLDER_NAME);
    options.prefix = FieldText(IDC_PREFIX);
    options.newFolder = IsChecked(IDC_NEW_FOLDER);
    options.deleteSource = IsChecked(IDC_DELETE_SRC);
    options.writeList = IsChecked(IDC_WRITE_LIST);

    if (const char* refusal = RefusalOf(options)) {
        Messages().Show(MessageIcon::Error, refusal);
        return;
    }

    std::int32_t count = 0;
    {
        const WaitCursor wait;
        count = ScanFolder(g_catalog, options.sourceFolder, options.pattern, options.subfolders);
        if (SortCatalog(g_catalog, options.sortMode, count, Messages()) != 0) {
            return;
        }
        SetLabelText(IDC_STATUS, StatusText(count));
        // A refusal from here on leaves the list showing the rows of the fill
        // before this scan.
        if (count == 0) {
            Messages().Show(MessageIcon::Error, "対象ファイルがありません");
            return;
        }
        if (options.renameEnabled && !NumberingFits(options.digits, options.start, count)) {
            Messages().Show(MessageIcon::Error, "付番可能数を超えています");
            return;
        }
    }

    PopulateList(count);
    if (!ConfirmRun(Messages(), options, count)) {
        return;
    }

    if (options.newFolder) {
        const std::string newDest = JoinPath(options.destFolder, options.newFolderName);
        if (CreateFolder(newDest) != 0) {
            Messages().Show(MessageIcon::Error, "新規フォルダを作成できません");
            return;
        }
        // The next run goes into the same subfolder unless the user asks for another.
        SetFieldText(IDC_DST_FOLDER, newDest);
        SetFieldText(IDC_NEW_FOLDER_NAME, "");
        SetChecked(IDC_NEW_FOLDER, false);
        SetReadOnly(IDC_NEW_FOLDER_NAME, true);
    }

    const WaitCursor wait;
    if (options.renameEnabled) {
        PlanListedNames();
    }
    TransferFiles(options.deleteSource ? 1 : 0);
    if (options.writeList) {
        // The list goes into the folder that received the batch; a failure
        // has been told to the user, and the refresh follows all the same.
        static_cast<void>(
            WriteTransferList(g_catalog, FieldText(IDC_DST_FOLDER), count, Messages()));
    }
    RefreshList();
}

int CMainDlg::TransferFiles(int deleteSource) {
    CProgressBarSink progress(m_progress);
    static_cast<void>(tessaly::TransferFiles(g_catalog, FieldText(IDC_DST_FOLDER),
                                             deleteSource != 0, progress, Messages()));
    return 0;
}

}  // namespace tessaly
