// A double click in the list opens the file of the selected row with the
// program the desktop associates with its type, after asking.

#include <QCoreApplication>

#include <string>

#include "field_text.h"
#include "file_catalog.h"
#include "file_list_view.h"
#include "main_dlg.h"
#include "open_file.h"
#include "text_routines.h"

namespace tessaly {

void CMainDlg::SetOpener(FileOpener* opener) {
    m_opener = opener != nullptr ? opener : &m_desktopOpener;
}

// The row that was hit is not looked at: the command acts on the selection mark.
void CMainDlg::OnListDblClk() {
    const int row = m_list->SelectionMark();
    // The list may still show rows of an earlier fill that the catalog no longer has.
    if (row < 0 || row >= m_catalog.count) {
        return;
    }
    // Copies: the question runs a modal loop of its own.
    const std::string name = m_catalog.At(row).name;
    const std::string path = JoinPath(m_catalog.At(row).folder, name);
    const std::string extension(OpenExtension(name));
    if (extension.empty()) {
        return;
    }
    if (IsBlockedExtension(extension)) {
        Messages().Show(MessageIcon::Information,
                        QCoreApplication::translate("Dialog", "このファイルはオープンできません")
                            .toStdString());
        return;
    }
    if (!Messages().Ask(QCoreApplication::translate(
                            "Dialog", "拡張子%1に関連付けられたプログラムでオープンしますか？")
                            .arg(QString::fromStdString(DisplayBytes(extension)))
                            .toStdString())) {
        return;
    }
    const OpenResult result = m_opener->Open(path);
    if (!result.opened) {
        Messages().Show(
            MessageIcon::Information,
            QCoreApplication::translate("Dialog",
                                        "%1のオープン処理でエラーが発生しました。エラーコード=%2")
                .arg(QString::fromStdString(DisplayBytes(name)), QString::number(result.code))
                .toStdString());
    }
}

}  // namespace tessaly
