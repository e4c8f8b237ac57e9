#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// Whether bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing beyond U+10FFFF).
[[nodiscard]] bool IsValidUtf8(std::string_view bytes);

// How bytes are written as text that shows every one of them: a byte that
// is no part of a valid UTF-8 character is always written "\xNN"; the rule
// says what else is.
struct EscapeRule {
    enum class Breaks {
        Escape,  // TAB, LF and CR as \xNN, as every other control character
        Named,   // TAB, LF and CR as \t, \n and \r
        Keep,    // TAB and LF as they are (a text's own lines and columns); CR as \xNN
    };
    bool controls = false;           // C0 control characters and DEL as \xNN
    Breaks breaks = Breaks::Escape;  // with controls
    bool unicodeControls = false;    // C1 controls and bidirectional marks as \u{NNNN}
    bool doubleBackslash = false;    // "\" as "\\", so that the text reads back unambiguously
    bool capitalHex = false;         // \xFF rather than \xff
};

// Text for a terminal: no byte can move the cursor, change the terminal's
// state or turn the order of what follows (C0 and C1 controls, DEL, the
// bidirectional overrides, isolates and marks), nor be taken for another
// character. The rule of every line the command line writes.
inline constexpr EscapeRule kTerminalRule{true, EscapeRule::Breaks::Escape, true, true, false};
// A block of text the program wrote for a terminal, such as a message with
// its lines: the same, but its own line feeds and TABs stay and backslashes
// stay single (the paths in it were written with kTerminalRule already).
inline constexpr EscapeRule kTerminalBlockRule{true, EscapeRule::Breaks::Keep, true, false, false};
// A field of a journal: one line of TAB-separated fields whatever the name.
inline constexpr EscapeRule kJournalFieldRule{true, EscapeRule::Breaks::Named, false, true, false};
// A name that is not UTF-8, as JSON output carries it ("escaped": true).
inline constexpr EscapeRule kJsonBytesRule{false, EscapeRule::Breaks::Escape, false, true, false};
// A name as the dialog shows it when it is neither UTF-8 nor Shift-JIS.
inline constexpr EscapeRule kDisplayBytesRule{false, EscapeRule::Breaks::Escape, false, false,
                                              true};

// Appends bytes to out, escaped by the rule.
void AppendEscaped(std::string& out, std::string_view bytes, const EscapeRule& rule);
[[nodiscard]] std::string Escaped(std::string_view bytes, const EscapeRule& rule);

// The bytes of a text escaped by a rule with doubled backslashes (and named
// breaks, when it has them); false when the text holds an escape the rule
// never writes. Raw TAB and LF are refused where breaks are named.
[[nodiscard]] bool Unescape(std::string_view text, const EscapeRule& rule, std::string& bytes);

// Bytes written to a terminal by kTerminalRule, and a block by kTerminalBlockRule.
[[nodiscard]] std::string TerminalText(std::string_view bytes);
[[nodiscard]] std::string TerminalBlock(std::string_view text);

}  // namespace tessaly
