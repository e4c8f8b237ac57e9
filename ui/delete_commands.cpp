// "選択ファイル削除" and "対象ファイル削除": deleting the selected file or every
// listed file, and removing the source folder once nothing is left in it.

#include <QCoreApplication>
#include <QLocale>
#include <QProgressBar>

#include <optional>
#include <string>

#include "field_text.h"
#include "file_catalog.h"
#include "file_list_view.h"
#include "fs_services.h"
#include "main_dlg.h"
#include "resource_ids.h"
#include "text_routines.h"
#include "wait_cursor.h"

namespace tessaly {

void CMainDlg::OnDeleteSelected() {
    const int row = m_list->SelectionMark();
    // The list may still show rows of an earlier fill that the catalog no longer has.
    if (row < 0 || row >= m_catalog.count) {
        return;
    }
    const FileEntry& entry = m_catalog.At(row);
    m_selectedPath = JoinPath(entry.folder, entry.name);
    if (!Messages().Ask(QCoreApplication::translate("Dialog", "%1を削除してもよろしいですか？")
                            .arg(QString::fromStdString(DisplayBytes(m_selectedPath)))
                            .toStdString())) {
        return;
    }
    // A file that cannot be deleted stays in the list after the refresh.
    static_cast<void>(DeleteFile(m_selectedPath));
    RefreshList();
}

void CMainDlg::OnDeleteTargets() {
    const bool subfolders = IsChecked(IDC_SUBFOLDERS);
    const std::string source = FieldText(IDC_SRC_FOLDER);

    if (m_catalog.count != 0) {
        if (!Messages().Ask(QCoreApplication::translate(
                                "Dialog",
                                "対象となっている%1ファイルを全て削除してもよろしいですか？",
                                nullptr, m_catalog.count)
                                .arg(QLocale().toString(m_catalog.count))
                                .toStdString())) {
            return;
        }
        {
            const CursorOverride busy(Qt::BusyCursor);
            RunInBackground(
                [this](ProgressSink& progress, const std::atomic<bool>& cancel) {
                    progress.SetRange(m_catalog.count);
                    for (std::int32_t i = 0; i < m_catalog.count && !cancel; ++i) {
                        progress.SetPosition(i + 1);
                        const FileEntry& entry = m_catalog.At(i);
                        // Files that cannot be deleted stay listed, and then
                        // keep their folder from being offered for removal.
                        static_cast<void>(DeleteFile(JoinPath(entry.folder, entry.name)));
                    }
                },
                true);
            m_progress->setValue(0);
        }
        RefreshList();
    }

    // The folder is offered only when the list covers it whole: no subfolders
    // searched, every file listed, and none left.
    if (subfolders || source.empty()) {
        return;
    }
    RefreshList();
    if (source.size() < std::string_view("/").size()) {
        return;
    }
    if (m_catalog.count != 0 || !IsChecked(IDC_ALL_FILES)) {
        return;
    }
    if (!Messages().Ask(QCoreApplication::translate("Dialog", "フォルダ%1を削除しますか？")
                            .arg(QString::fromStdString(DisplayBytes(source)))
                            .toStdString())) {
        return;
    }
    if (RemoveFolder(source) != 0) {
        Messages().Show(
            MessageIcon::Error,
            QCoreApplication::translate("Dialog", "フォルダを削除できません").toStdString());
        return;
    }
    const std::optional<std::string> parent = ParentFolder(source);
    if (!parent) {
        return;
    }
    SetFieldText(IDC_SRC_FOLDER, *parent);
    RefreshList();
}

}  // namespace tessaly
