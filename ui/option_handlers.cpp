// The option controls, the folder pickers and the list's right click.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include <QCoreApplication>

#include "card_folder.h"
#include "file_catalog.h"
#include "file_list_view.h"
#include "main_dlg.h"
#include "open_file.h"
#include "resource_ids.h"
#include "wait_cursor.h"

namespace tessaly {

void CMainDlg::ApplyRenameRule() {
    const bool readOnly = IsChecked(IDC_NO_RENAME);
    for (const int id : {IDC_PREFIX, IDC_START_NO, IDC_DIGITS}) {
        SetReadOnly(id, readOnly);
    }
}

void CMainDlg::ApplyNewFolderRule() {
    SetReadOnly(IDC_NEW_FOLDER_NAME, !IsChecked(IDC_NEW_FOLDER));
}

void CMainDlg::ApplyDateFolderRule() {
    SetReadOnly(IDC_DATE_PATTERN, !IsChecked(IDC_DATE_FOLDERS));
}

// The extension field is open to typing only while "その他拡張子" is chosen,
// the pattern field only while "ワイルドカード指定" is.
void CMainDlg::ApplyFilterRule() {
    SetReadOnly(IDC_OTHER_EXT, !IsChecked(IDC_EXT_OTHER));
    SetReadOnly(IDC_WILDCARD_TEXT, !IsChecked(IDC_WILDCARD));
}

void CMainDlg::OnRefreshList() {
    RefreshList();
}

void CMainDlg::OnNoRename() {
    ApplyRenameRule();
    RefreshList();
}

void CMainDlg::OnNewFolder() {
    ApplyNewFolderRule();
}

void CMainDlg::OnDateFolders() {
    ApplyDateFolderRule();
    RefreshList();
}

void CMainDlg::OnSubfolders() {
    RefreshList();
}

void CMainDlg::OnOtherExtension() {
    ApplyFilterRule();
    RefreshList();
}

void CMainDlg::OnWildcard() {
    ApplyFilterRule();
    RefreshList();
}

void CMainDlg::OnFixedFilter() {
    ApplyFilterRule();
    RefreshList();
}

void CMainDlg::OnOrderOrCase() {
    RefreshList();
}

void CMainDlg::OnImportOption() {
    RefreshList();
}

// "続き": the start number that continues the numbering the destination
// holds for the prefix and digit count; with no such file it stays.
void CMainDlg::OnNextNumber() {
    const RunOptions options = ReadRunOptions();
    if (options.TargetFolder().empty()) {
        Messages().Show(
            MessageIcon::Error,
            QCoreApplication::translate("BatchRun", "先フォルダを選択してください").toStdString());
        return;
    }
    // The destination may be large or on a share: it is read on the worker.
    std::optional<std::int32_t> next;
    {
        const WaitCursor wait;
        RunInBackground(
            [&](ProgressSink&, const std::atomic<bool>&) { next = NextStartNumber(options); },
            false);
    }
    if (next) {
        SetFieldText(IDC_START_NO, std::to_string(*next));
    }
    RefreshList();
}

void CMainDlg::OnPreviewClicked() {}

// The columns do not sort.
void CMainDlg::OnListColumnClick() {}

void CMainDlg::OnBrowseSource() {
    const std::string source = FieldText(IDC_SRC_FOLDER);
    const std::string dest = FieldText(IDC_DST_FOLDER);
    const std::optional<std::string> chosen = m_picker->PickFolder(this, source);
    if (!chosen) {
        return;
    }
    SetFieldText(IDC_SRC_FOLDER, *chosen);
    const WaitCursor wait;
    RefreshList();
    if (dest.empty()) {
        SetFieldText(IDC_DST_FOLDER, *chosen);
    }
}

void CMainDlg::OpenSource(const std::string& folder) {
    // Given a card's top folder, the pictures are in the folders of its DCIM
    // (100CANON, 101CANON, ...), which only a search of subfolders finds.
    if (const std::optional<std::string> media = CardMediaFolder(folder)) {
        SetFieldText(IDC_SRC_FOLDER, *media);
        SetChecked(IDC_SUBFOLDERS, true);
    } else {
        SetFieldText(IDC_SRC_FOLDER, folder);
    }
    RefreshList();
}

void CMainDlg::OnBrowseDest() {
    const std::string source = FieldText(IDC_SRC_FOLDER);
    const std::string dest = FieldText(IDC_DST_FOLDER);
    const std::optional<std::string> chosen = m_picker->PickFolder(this, dest);
    if (!chosen) {
        return;
    }
    SetFieldText(IDC_DST_FOLDER, *chosen);
    if (source.empty()) {
        // Choosing a destination alone also chooses the source, and lists it.
        SetFieldText(IDC_SRC_FOLDER, *chosen);
        const WaitCursor wait;
        RefreshList();
    }
}

// The second destination: choosing one also asks for the second copies.
void CMainDlg::OnBrowseBackup() {
    const std::optional<std::string> chosen =
        m_picker->PickFolder(this, FieldText(IDC_BACKUP_FOLDER));
    if (!chosen) {
        return;
    }
    SetFieldText(IDC_BACKUP_FOLDER, *chosen);
    SetChecked(IDC_BACKUP, true);
}

// Takes the file of the selected row into the filter fields: its name between
// two "*" as the pattern, its extension as the other extension.
void CMainDlg::OnListRClick() {
    const int row = m_list->SelectionMark();
    if (row < 0 || row >= m_catalog.count) {
        return;
    }
    const std::string& name = m_catalog.At(row).name;
    SetFieldText(IDC_WILDCARD_TEXT, "*" + name + "*");
    // A name without a dot, or ending in one, leaves the extension field as it is.
    if (const std::string_view extension = OpenExtension(name); !extension.empty()) {
        SetFieldText(IDC_OTHER_EXT, extension);
    }
}

}  // namespace tessaly
