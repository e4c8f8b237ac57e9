/*
 * Rewrites bytes so that control characters and broken UTF-8 show up as visible backslash escapes,
 * and reads such text back. An EscapeRule decides what is escaped and how; AppendEscaped does the
 * work for Escaped and the terminal functions, which differ in the rule they pass. Unescape is the
 * way back and has to be given the rule the text was written with.
 */
#include "escape.h"

#include <cstdint>

#include "text_routines.h"

namespace tessaly {
namespace {

constexpr char kSmallHex[] = "0123456789abcdef";
constexpr char kCapitalHex[] = "0123456789ABCDEF";

void AppendHexByte(std::string& out, unsigned char byte, bool capital) {
    const char* digits = capital ? kCapitalHex : kSmallHex;
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
}

// The code point of the valid UTF-8 character of length bytes at text.
std::uint32_t CodePoint(std::string_view text, std::size_t length) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    if (length == 2) {
        return ((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
    }
    if (length == 3) {
        return ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
    }
    return ((byte(0) & 0x07u) << 18) | ((byte(1) & 0x3Fu) << 12) | ((byte(2) & 0x3Fu) << 6) |
           (byte(3) & 0x3Fu);
}

// C1 controls, and the characters that turn the order in which a terminal
// shows what follows them: the embeddings and overrides, the isolates and
// the marks.
bool IsUnicodeControl(std::uint32_t c) {
    return (c >= 0x80 && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F || c == 0x061C;
}

void AppendCodePoint(std::string& out, std::uint32_t c) {
    out += "\\u{";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += kSmallHex[(c >> shift) & 0x0F];
    }
    out += '}';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t length = ValidUtf8Length(bytes, pos);
        if (length == 0) {
            return false;
        }
        pos += length;
    }
    return true;
}

void AppendEscaped(std::string& out, std::string_view bytes, const EscapeRule& rule) {
    out.reserve(out.size() + bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[pos]);
        if (c >= 0x80) {
            const std::size_t length = ValidUtf8Length(bytes, pos);
            // A byte that starts no valid character is escaped whatever the rule says, and the
            // scan moves on by that one byte, so a valid character right after it is still found.
            if (length == 0) {
                AppendHexByte(out, c, rule.capitalHex);
                ++pos;
                continue;
            }
            if (const std::uint32_t point = CodePoint(bytes.substr(pos), length);
                rule.unicodeControls && IsUnicodeControl(point)) {
                AppendCodePoint(out, point);
            } else {
                out.append(bytes.substr(pos, length));
            }
            pos += length;
            continue;
        }
        ++pos;
        // Doubling keeps the text reversible: an input that already spells \x41 becomes \\x41,
        // which Unescape returns as it was. Undoubled, it would be read back as the letter A.
        if (c == '\\' && rule.doubleBackslash) {
            out += "\\\\";
        } else if ((c >= 0x20 && c != 0x7F) || !rule.controls) {
            out += static_cast<char>(c);
        } else if (rule.breaks == EscapeRule::Breaks::Named &&
                   (c == '\t' || c == '\n' || c == '\r')) {
            out += c == '\t' ? "\\t" : c == '\n' ? "\\n" : "\\r";
        } else if (rule.breaks == EscapeRule::Breaks::Keep && (c == '\t' || c == '\n')) {
            out += static_cast<char>(c);
        } else {
            AppendHexByte(out, c, rule.capitalHex);
        }
    }
}

std::string Escaped(std::string_view bytes, const EscapeRule& rule) {
    std::string out;
    AppendEscaped(out, bytes, rule);
    return out;
}

bool Unescape(std::string_view text, const EscapeRule& rule, std::string& bytes) {
    bytes.clear();
    bytes.reserve(text.size());
    // With controls off, AppendEscaped writes tabs and line breaks raw even under Named, so the
    // named escapes count only when both settings hold.
    const bool named = rule.controls && rule.breaks == EscapeRule::Breaks::Named;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c != '\\') {
            // Under this rule a tab or newline is written as an escape, so a raw one cannot be
            // part of escaped text.
            if (named && (c == '\t' || c == '\n')) {
                return false;
            }
            bytes += c;
            continue;
        }
        // A backslash at the very end has nothing to escape.
        if (++pos >= text.size()) {
            return false;
        }
        const char escape = text[pos];
        if (escape == '\\') {
            bytes += '\\';
        } else if (named && (escape == 't' || escape == 'n' || escape == 'r')) {
            bytes += escape == 't' ? '\t' : escape == 'n' ? '\n' : '\r';
        } else if (escape == 'x' && pos + 2 < text.size() && HexValue(text[pos + 1]) >= 0 &&
                   HexValue(text[pos + 2]) >= 0) {
            bytes += static_cast<char>(HexValue(text[pos + 1]) * 16 + HexValue(text[pos + 2]));
            // Skips the two digits; the loop's own step then passes the last one. For \x1b the
            // value is 1 * 16 + 11 = 27.
            pos += 2;
        } else {
            return false;
        }
    }
    return true;
}

std::string TerminalText(std::string_view bytes) {
    return Escaped(bytes, kTerminalRule);
}

std::string TerminalBlock(std::string_view text) {
    return Escaped(text, kTerminalBlockRule);
}

}  // namespace tessaly
