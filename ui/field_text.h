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
// File-system bytes as the dialog shows them, in UTF-8. Two different names
// never look the same: valid UTF-8 is shown as it is; otherwise bytes that
// are valid Shift-JIS (code page 932, as names from old archives and memory
// cards often are) are decoded from it; otherwise each byte that is no part
// of a valid UTF-8 character is written as \xNN.
[[nodiscard]] std::string DisplayBytes(std::string_view bytes);
// The same as a QString, for labels, fields and the list.
[[nodiscard]] QString DisplayText(std::string_view bytes);
// Shown text back to the bytes of a file-system path.
[[nodiscard]] std::string PathBytes(const QString& text);
[[nodiscard]] std::string FieldBytes(const QLineEdit* field);

}  // namespace tessaly
