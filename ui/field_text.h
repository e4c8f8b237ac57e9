#pragma once

#include <string>
#include <string_view>

#include <QString>

class QLineEdit;

namespace tessaly {

// The texts of edit fields as bytes. A field that the program filled from
// bytes (a folder path, a file name) gives back exactly those bytes while it
// shows them, even where they are no valid text of the character set; text
// the user typed is encoded the way file names are.
void SetFieldBytes(QLineEdit* field, std::string_view bytes);
// File-system bytes as the dialog shows them.
[[nodiscard]] QString DisplayText(std::string_view bytes);
// Shown text back to the bytes of a file-system path.
[[nodiscard]] std::string PathBytes(const QString& text);
[[nodiscard]] std::string FieldBytes(const QLineEdit* field);

}  // namespace tessaly
