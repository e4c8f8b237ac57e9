#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text of a table for translation where it is written; the text is
// translated where it is shown, with Translate(context, text). The
// translation tools read it as QT_TRANSLATE_NOOP.
#define TESSALY_TEXT(context, text) text

namespace tessaly {

// Turns a text written in Japanese, the program's own language, into the
// language the user reads; nullptr or an empty answer leaves the text as it is.
using TranslateFunction = std::string (*)(const char* context, const char* text);

// Chooses how texts are translated for the whole process; nullptr (the start)
// keeps every text in Japanese.
void SetTranslateFunction(TranslateFunction translate);

// The text in the user's language. Texts joined with values are translated as
// whole sentences with %1, %2, ... in them and filled in with FillText.
[[nodiscard]] std::string Translate(const char* context, const char* text);

// The pattern with %1 ... %9 replaced by the values, in one pass: a value that
// holds a '%' is never read again. Any other '%' stays as it is.
[[nodiscard]] std::string FillText(std::string_view pattern,
                                   std::initializer_list<std::string_view> values);

}  // namespace tessaly
