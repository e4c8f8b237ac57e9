/*
 * Measures characters, folds ASCII case and takes paths apart, working on raw bytes.
 * CodePageFromLocale merely returns a code page; it takes effect once SetActiveCodePage stores it,
 * and FoldCase then follows it, while CharLength uses the one its caller passes. The path
 * functions ignore the code page: PathInside and SamePath compare lists of parts, the others look
 * for separator bytes. None of them asks the file system, so symbolic links are not resolved.
 */
#include "text_routines.h"

#include <langinfo.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace tessaly {
namespace {

// Neither atomic nor locked: set it before other threads start to fold text.
CodePage g_codePage = CodePage::Utf8;

// The gap from 0xA0 to 0xDF holds the single-byte half-width katakana, which must not swallow the
// byte after them.
bool IsShiftJisLead(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

bool IsUtf8Continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Looser than ValidUtf8Length: the second byte's narrower ranges are not checked, so E0 80 80
// counts as 3 here and as 0 there. The result is at least 1 and stays within the text, so a loop
// that steps by it ends. pos must be below text.size().
std::size_t Utf8Length(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    if (pos + length > text.size()) {
        return 1;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (!IsUtf8Continuation(static_cast<unsigned char>(text[pos + k]))) {
            return 1;  // a broken sequence: each byte stands for itself
        }
    }
    return length;
}

}  // namespace

std::size_t ValidUtf8Length(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[at + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;  // the range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 a second byte below A0 would be an overlong form; after ED one above 9F would
        // be a surrogate.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After F0 a second byte below 90 would be overlong; after F4 one above 8F would pass
        // U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size is tested first, so byte(1) is not read beyond the end.
    if (bytes.size() - at < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(k) < 0x80 || byte(k) > 0xBF) {
            return 0;
        }
    }
    return length;
}

CodePage ActiveCodePage() {
    return g_codePage;
}

void SetActiveCodePage(CodePage codePage) {
    g_codePage = codePage;
}

CodePage CodePageFromCharset(std::string_view charset) {
    static constexpr std::array<std::string_view, 6> kShiftJisNames = {
        "SHIFT_JIS", "SHIFT-JIS", "SJIS", "CP932", "WINDOWS-31J", "MS_KANJI"};
    std::string upper(charset);
    FoldCase(upper, CaseFold::ToUpper);
    // A charset not in the list, even another multi-byte one, counts as UTF-8.
    return std::find(kShiftJisNames.begin(), kShiftJisNames.end(), upper) != kShiftJisNames.end()
               ? CodePage::ShiftJis
               : CodePage::Utf8;
}

CodePage CodePageFromLocale() {
    return CodePageFromCharset(nl_langinfo(CODESET));
}

std::size_t CharLength(std::string_view text, std::size_t pos, CodePage codePage) {
    if (codePage == CodePage::ShiftJis) {
        // A lead byte that ends the text counts as 1, which keeps callers within it. The second
        // byte's value is not checked.
        return IsShiftJisLead(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2
                                                                                              : 1;
    }
    return Utf8Length(text, pos);
}

bool EndsWithSeparator(std::string_view text) {
    // A path is bytes: the system takes every byte 0x2F as a separator,
    // whatever the character set of the names around it.
    return !text.empty() && text.back() == kSeparator;
}

bool IsAbsolute(std::string_view path) {
    return !path.empty() && path.front() == '/';
}

namespace {

// The parts of an absolute path without "." or ".." parts, or nothing.
std::optional<std::vector<std::string_view>> PathParts(std::string_view path) {
    if (!IsAbsolute(path)) {
        return std::nullopt;
    }
    // The parts are views into path and live no longer than its bytes. "/" gives an empty list,
    // which is not the same as no value.
    std::vector<std::string_view> parts;
    for (std::string_view rest = path; !rest.empty();) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (part == "." || part == "..") {
            return std::nullopt;
        }
        // Empty parts come from the leading slash and from doubled ones: "/a//b/" yields "a" and
        // "b".
        if (!part.empty()) {
            parts.push_back(part);
        }
        // Without this break slash + 1 would wrap to 0 and the loop would never end.
        if (slash == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(slash + 1);
    }
    return parts;
}

}  // namespace

bool PathInside(std::string_view path, std::string_view folder) {
    const std::optional<std::vector<std::string_view>> parts = PathParts(path);
    const std::optional<std::vector<std::string_view>> base = PathParts(folder);
    // Strictly more parts: a folder is not inside itself, and std::equal cannot run past the end
    // of parts. "/ab" is not inside "/a", as whole parts are compared.
    return parts && base && parts->size() > base->size() &&
           std::equal(base->begin(), base->end(), parts->begin());
}

bool SamePath(std::string_view a, std::string_view b) {
    const std::optional<std::vector<std::string_view>> first = PathParts(a);
    const std::optional<std::vector<std::string_view>> second = PathParts(b);
    return first && second && *first == *second;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path.append(folder);
    // An empty folder does not end in a separator, so the result is then "/name".
    if (!EndsWithSeparator(folder)) {
        path.push_back(kSeparator);
    }
    path.append(name);
    return path;
}

std::optional<std::string> ParentFolder(std::string_view folder) {
    const std::size_t last = folder.rfind(kSeparator);
    if (last == std::string_view::npos) {
        return std::nullopt;
    }
    // "/a" gives "/", and "/" gives "/" again, so a loop climbing an absolute path must stop at
    // the root itself. "/a/b/" loses just its last slash.
    return last == 0 ? std::string(1, kSeparator) : std::string(folder.substr(0, last));
}

std::string_view LastPathPart(std::string_view path) {
    const std::size_t slash = path.rfind(kSeparator);
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

void FoldCase(char* text, std::size_t length, CaseFold mode) {
    if (mode == CaseFold::Keep) {
        return;
    }
    const bool toLower = mode == CaseFold::ToLower;
    const char first = toLower ? 'A' : 'a';
    const char last = toLower ? 'Z' : 'z';
    const int shift = toLower ? 0x20 : -0x20;
    const CodePage codePage = g_codePage;
    if (codePage == CodePage::Utf8) {
        // No byte of a UTF-8 multi-byte character is an ASCII letter: eight
        // bytes are folded at once. A letter of either case differs from the
        // other case in one bit (0x20); the top bit of each byte tells whether
        // it lies from `first` to `last`, and no byte carries into the next.
        constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
        // For ToLower the addends are 0x3F and 0x25: 'A' (0x41) reaches 0x80 with the first, while
        // 'Z' (0x5A) stops at 0x7F with the second and '[' reaches 0x80.
        const std::uint64_t fromFirst = (0x80 - static_cast<unsigned char>(first)) * kOnes;
        const std::uint64_t pastLast = (0x7F - static_cast<unsigned char>(last)) * kOnes;
        std::size_t pos = 0;
        for (; pos + 8 <= length; pos += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, text + pos, 8);
            const std::uint64_t low = word & (0x7F * kOnes);
            // ~word drops bytes from 0x80 up: 0xC1 without its top bit would pass for 'A'.
            const std::uint64_t letters =
                (low + fromFirst) & ~(low + pastLast) & ~word & (0x80 * kOnes);
            // Each mark is 0x80, and shifted by two it becomes 0x20, the case bit.
            word ^= letters >> 2;
            std::memcpy(text + pos, &word, 8);
        }
        for (; pos < length; ++pos) {
            if (text[pos] >= first && text[pos] <= last) {
                text[pos] = static_cast<char>(text[pos] + shift);
            }
        }
        return;
    }
    const std::string_view view(text, length);
    std::size_t pos = 0;
    while (pos < length) {
        const char c = text[pos];
        if (c >= first && c <= last) {
            text[pos] = static_cast<char>(c + shift);
            ++pos;
        } else if (static_cast<unsigned char>(c) < 0x80) {
            ++pos;
        } else {
            // A Shift-JIS second byte can equal a letter: in 83 41 the 0x41 must not be folded, or
            // the character would change.
            pos += CharLength(view, pos, codePage);
        }
    }
}

void FoldCase(std::string& text, CaseFold mode) {
    FoldCase(text.data(), text.size(), mode);
}

}  // namespace tessaly
