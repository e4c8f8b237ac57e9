#pragma once

#include <QLocale>

#include <optional>
#include <span>
#include <string_view>

#include "language.h"

namespace tessaly {

// Every language, Japanese first.
[[nodiscard]] std::span<const Language> AllLanguages();

// The language's code as the names of locales and of the translation files
// write it ("ja", "en", "de", ..., "pt_BR", "zh_CN").
[[nodiscard]] std::string_view LanguageCode(Language language);

// The language the program speaks for a language or locale name ("de",
// "pt_BR", "fr_CA.UTF-8", "sr@latin"), if it speaks it: every Portuguese
// reads the Brazilian translation, Chinese of China and Singapore (or with no
// territory) the simplified one. Nothing for C, POSIX and any other.
[[nodiscard]] std::optional<Language> SpokenLanguage(std::string_view name);

// The language for a locale name as LC_ALL, LC_MESSAGES or LANG give it:
// Japanese for C and POSIX (with or without a character set) or no name at
// all, the language of the name where the program speaks it, English for
// every other.
[[nodiscard]] Language LanguageOfLocaleName(std::string_view name);

// The language of the environment, as the C library's messages choose it:
// the first entry of the colon-separated list LANGUAGE that the program
// speaks; else the first of LC_ALL, LC_MESSAGES and LANG that is set and not
// empty decides. LANGUAGE counts in the C locale too, whose language here is
// Japanese rather than untranslated ASCII. Only the names are read, so a
// locale that is not generated on the machine decides all the same.
[[nodiscard]] Language LanguageOfEnvironment();

// The locale whose texts (Qt's own included), numbers and dates the window
// shows in `language`.
[[nodiscard]] QLocale LocaleOf(Language language);

// Makes every text of the program speak `language` from here on: the code
// without Qt (messages, numbers and system error reasons), the command line,
// and, once the application object exists, every tr() of the dialog and the
// default QLocale. A text the language's file lacks is shown in English. False
// when the texts of the language could not be loaded; the texts then stay
// Japanese.
bool UseLanguage(Language language);

}  // namespace tessaly
