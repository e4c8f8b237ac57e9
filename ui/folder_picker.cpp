/*
 * Converts the current path's bytes to display text for Qt's folder dialog, and the chosen folder
 * back to bytes.
 */
#include "folder_picker.h"

#include "field_text.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QString>

namespace tessaly {

std::optional<std::string> CFolderDialogPicker::PickFolder(QWidget* owner,
                                                           const std::string& current) {
    const QString chosen = QFileDialog::getExistingDirectory(
        owner, QCoreApplication::translate("Dialog", "フォルダを選択してください"),
        DisplayText(current), QFileDialog::ShowDirsOnly);
    // Qt reports a cancelled dialog as a null string, which must not reach the caller as a path.
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return PathBytes(chosen);
}

}  // namespace tessaly
