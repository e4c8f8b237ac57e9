// The one escaping of the program: every rule it writes text by, and their
// way back.

#include "escape.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaly {
namespace {

// Each row gives one input and what the five rules make of it. The terminal and block rules also
// escape C1 controls and direction marks; the other three leave these alone.
TEST(Escape, EachRuleWritesWhatItMust) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string terminal;
        // Keeps TAB and LF, for text of several lines, and does not double a backslash. That is
        // why text already escaped for the terminal passes through unchanged.
        std::string block;
        // TAB, LF and CR become \t, \n and \r, so a field cannot break the line it is written in.
        std::string journal;
        std::string json;
        // Leaves a backslash single and writes stray bytes in capitals. The byte FF and a name
        // that spells out \xFF thus give the same text, so this rule is not among those read back
        // below.
        std::string display;
    };
    // The length 4 is passed because the NUL would otherwise end the string. The C1 literal is
    // split in two since \x9b followed by 1 would be read as one longer hex escape.
    const Case cases[] = {
        {"plain", "IMG_0001.jpg", "IMG_0001.jpg", "IMG_0001.jpg", "IMG_0001.jpg", "IMG_0001.jpg",
         "IMG_0001.jpg"},
        {"Japanese", "写真.jpg", "写真.jpg", "写真.jpg", "写真.jpg", "写真.jpg", "写真.jpg"},
        {"ESC of a title sequence", "a\x1b]0;t\x07", "a\\x1b]0;t\\x07", "a\\x1b]0;t\\x07",
         "a\\x1b]0;t\\x07", "a\x1b]0;t\x07", "a\x1b]0;t\x07"},
        {"TAB, LF and CR", "t\tl\nc\r", "t\\x09l\\x0ac\\x0d", "t\tl\nc\\x0d", "t\\tl\\nc\\r",
         "t\tl\nc\r", "t\tl\nc\r"},
        {"NUL and DEL", std::string("n\0d\x7f", 4), "n\\x00d\\x7f", "n\\x00d\\x7f", "n\\x00d\\x7f",
         std::string("n\0d\x7f", 4), std::string("n\0d\x7f", 4)},
        {"a C1 control",
         "c\xc2\x9b"
         "1m",
         "c\\u{009b}1m", "c\\u{009b}1m",
         "c\xc2\x9b"
         "1m",
         "c\xc2\x9b"
         "1m",
         "c\xc2\x9b"
         "1m"},
        {"a right-to-left override", "x\xe2\x80\xaegpj", "x\\u{202e}gpj", "x\\u{202e}gpj",
         "x\xe2\x80\xaegpj", "x\xe2\x80\xaegpj", "x\xe2\x80\xaegpj"},
        {"an embedding", "\xe2\x80\xaa", "\\u{202a}", "\\u{202a}", "\xe2\x80\xaa", "\xe2\x80\xaa",
         "\xe2\x80\xaa"},
        {"isolates", "\xe2\x81\xa6\xe2\x81\xa9", "\\u{2066}\\u{2069}", "\\u{2066}\\u{2069}",
         "\xe2\x81\xa6\xe2\x81\xa9", "\xe2\x81\xa6\xe2\x81\xa9", "\xe2\x81\xa6\xe2\x81\xa9"},
        {"marks", "\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c", "\\u{200e}\\u{200f}\\u{061c}",
         "\\u{200e}\\u{200f}\\u{061c}", "\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c",
         "\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c", "\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c"},
        {"next to the marks", "\xe2\x80\x8d\xe2\x80\xaf", "\xe2\x80\x8d\xe2\x80\xaf",
         "\xe2\x80\x8d\xe2\x80\xaf", "\xe2\x80\x8d\xe2\x80\xaf", "\xe2\x80\x8d\xe2\x80\xaf",
         "\xe2\x80\x8d\xe2\x80\xaf"},
        {"bytes that are not UTF-8", "b\xff\xfe\x9b", "b\\xff\\xfe\\x9b", "b\\xff\\xfe\\x9b",
         "b\\xff\\xfe\\x9b", "b\\xff\\xfe\\x9b", "b\\xFF\\xFE\\x9B"},
        {"a character cut off", "\xe5\x86\x99\xe7\x9c", "写\\xe7\\x9c", "写\\xe7\\x9c",
         "写\\xe7\\x9c", "写\\xe7\\x9c", "写\\xE7\\x9C"},
        {"a backslash", "a\\x1b", "a\\\\x1b", "a\\x1b", "a\\\\x1b", "a\\\\x1b", "a\\x1b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TerminalText(c.bytes), c.terminal);
        EXPECT_EQ(TerminalBlock(c.bytes), c.block);
        EXPECT_EQ(Escaped(c.bytes, kJournalFieldRule), c.journal);
        EXPECT_EQ(Escaped(c.bytes, kJsonBytesRule), c.json);
        EXPECT_EQ(Escaped(c.bytes, kDisplayBytesRule), c.display);
        // Text that is already safe for a terminal stays as it is in a block.
        EXPECT_EQ(TerminalBlock(c.terminal), c.terminal);
        // The journal's and the JSON's escapes give the bytes back.
        for (const EscapeRule* rule : {&kJournalFieldRule, &kJsonBytesRule}) {
            // Both rules double a backslash, so an escape they wrote cannot be mistaken for one
            // that was in the name, and the way back is exact.
            std::string back;
            ASSERT_TRUE(Unescape(Escaped(c.bytes, *rule), *rule, back));
            EXPECT_EQ(back, c.bytes);
        }
    }
}

// Valid is not the same as printable: C2 85 is a control character, yet well-formed.
TEST(Escape, ValidUtf8) {
    for (const char* good : {"", "a", "写真", "\xF0\x9F\x93\xB7", "\xc2\x85"}) {
        EXPECT_TRUE(IsValidUtf8(good)) << good;
    }
    // In order: a byte that UTF-8 never uses, an overlong form of the slash, a surrogate, a value
    // just past U+10FFFF, and a character cut off after two of its three bytes.
    for (const char* bad : {"\xff", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xe5\x86"}) {
        EXPECT_FALSE(IsValidUtf8(bad)) << bad;
    }
}

}  // namespace
}  // namespace tessaly
