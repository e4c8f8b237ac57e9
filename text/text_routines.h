#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

// The character set of file names and texts, taken from the locale. Routines
// that look at single bytes step over whole multi-byte characters of it.
enum class CodePage { Utf8, ShiftJis };

// The code page in force for the whole process; UTF-8 until set.
CodePage ActiveCodePage();
void SetActiveCodePage(CodePage codePage);

// The code page named by a locale's charset (as nl_langinfo(CODESET) gives it).
CodePage CodePageFromCharset(std::string_view charset);

// The code page of the current locale; call after setlocale(LC_ALL, "").
CodePage CodePageFromLocale();

// The length of the valid UTF-8 character that starts at bytes[pos], or 0
// when none does (a stray or missing continuation byte, an overlong form, a
// surrogate, a value beyond U+10FFFF).
std::size_t ValidUtf8Length(std::string_view bytes, std::size_t pos);

// Byte length of the character that starts at text[pos] (at least 1).
std::size_t CharLength(std::string_view text, std::size_t pos, CodePage codePage);

inline constexpr char kSeparator = '/';

// True when the text ends in the path separator. Paths are bytes: every byte
// 0x2F separates, whatever the character set (as the system reads them).
bool EndsWithSeparator(std::string_view text);

// Whether path begins with "/".
[[nodiscard]] bool IsAbsolute(std::string_view path);

// Whether the absolute path lies below the absolute folder, compared part by
// part; false when either holds a "." or ".." part or is not absolute.
[[nodiscard]] bool PathInside(std::string_view path, std::string_view folder);

// Whether two absolute paths without "." or ".." parts name the same place,
// compared part by part ("/a//b/" is "/a/b"); false for any other path.
[[nodiscard]] bool SamePath(std::string_view a, std::string_view b);

// The folder, one separator unless the folder already ends in one, the name.
std::string JoinPath(std::string_view folder, std::string_view name);

// The folder one level up: the text cut at its last separator byte, or the
// root when that leaves nothing. No value when the text holds no separator.
std::optional<std::string> ParentFolder(std::string_view folder);

// The last part of a path: what follows its last separator, or the whole
// text when it holds none.
std::string_view LastPathPart(std::string_view path);

enum class CaseFold { Keep, ToLower, ToUpper };

// Changes the case of ASCII letters in place: ToLower makes capitals small,
// ToUpper makes small letters capital, Keep leaves them.
// Multi-byte characters stay as they are, whatever their bytes.
void FoldCase(std::string& text, CaseFold mode);
void FoldCase(char* text, std::size_t length, CaseFold mode);

}  // namespace tessaly
