#include "folder_picker.h"

#include <QFile>
#include <QFileDialog>
#include <QString>

namespace tessaly {

std::optional<std::string> CFolderDialogPicker::PickFolder(QWidget* owner,
                                                           const std::string& current) {
    const QString chosen = QFileDialog::getExistingDirectory(
        owner, QStringLiteral("フォルダを選択してください"),
        QFile::decodeName(QByteArray::fromStdString(current)), QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return QFile::encodeName(chosen).toStdString();
}

}  // namespace tessaly
