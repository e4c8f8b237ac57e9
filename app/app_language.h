#pragma once

#include <QLocale>

#include <string_view>

namespace tessaly {

// The languages the program speaks: Japanese, its own, and English.
enum class Language { Japanese, English };

// The language for a locale name as LC_ALL, LC_MESSAGES or LANG give it:
// Japanese for a Japanese locale and for C and POSIX (with or without a
// character set) or no name at all, English for every other.
[[nodiscard]] Language LanguageOfLocaleName(std::string_view name);

// The language of the environment: the first of LC_ALL, LC_MESSAGES and LANG
// that is set and not empty decides, as it does for the C library's messages.
// Only the names are read, so a locale that is not generated on the machine
// decides all the same.
[[nodiscard]] Language LanguageOfEnvironment();

// The locale whose texts (Qt's own included) the window shows in `language`.
[[nodiscard]] QLocale LocaleOf(Language language);

// Makes every text of the program speak `language` from here on: the code
// without Qt (messages and system error reasons), the command line, and, once
// the application object exists, every tr() of the dialog. False when the
// English texts could not be loaded; the texts then stay Japanese.
bool UseLanguage(Language language);

}  // namespace tessaly
