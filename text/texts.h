#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text of a table for translation where it is written; the text is
// translated where it is shown, with Translate(context, text). The
// translation tools read it as QT_TRANSLATE_NOOP.
#define TESSALY_TEXT(context, text) text
// The same for a text with a count in it, which languages with plural forms
// translate once for each form; the tools read it as QT_TRANSLATE_N_NOOP.
#define TESSALY_COUNT_TEXT(context, text) text

namespace tessaly {

// Turns a text written in Japanese, the program's own language, into the
// language the user reads; nullptr or an empty answer leaves the text as it is.
// `count` picks the plural form of a text with a count in it; it is -1 for
// any other text.
using TranslateFunction = std::string (*)(const char* context, const char* text, int count);

// Writes a number for the user: digit groups as the user's language writes them.
using NumberFunction = std::string (*)(std::int64_t number);

// Chooses how texts are translated for the whole process; nullptr (the start)
// keeps every text in Japanese.
void SetTranslateFunction(TranslateFunction translate);

// Chooses how numbers are written for the whole process; nullptr (the start)
// writes plain digits.
void SetNumberFunction(NumberFunction write);

// The text in the user's language. Texts joined with values are translated as
// whole sentences with %1, %2, ... in them and filled in with FillText.
[[nodiscard]] std::string Translate(const char* context, const char* text);

// The text with a count in it, in the plural form of the user's language for
// `count`. The disambiguation, always nullptr, keeps the arguments where the
// translation tools read them (as those of translate()).
[[nodiscard]] std::string Translate(const char* context, const char* text,
                                    const char* disambiguation, std::int64_t count);

// A count or other number shown to the user (never one written to disk).
[[nodiscard]] std::string NumberText(std::int64_t number);

// The pattern with %1 ... %9 replaced by the values, in one pass: a value that
// holds a '%' is never read again. Any other '%' stays as it is.
[[nodiscard]] std::string FillText(std::string_view pattern,
                                   std::initializer_list<std::string_view> values);

}  // namespace tessaly
