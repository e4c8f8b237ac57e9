#include "pattern_match.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaly {
namespace {

struct Case {
    std::string pattern;
    std::string name;
    bool utf8;
    bool shiftJis;
};

TEST(MatchPattern, WildcardsAndLetterCase) {
    const Case cases[] = {
        {"*.jpg", "a.jpg", true, true},
        {"*.jpg", "A.JPG", true, true},
        {"*.JPG", "photo.jpg", true, true},
        {"*.jpg", "a.jpeg", false, false},
        {"*.jpg", "a.jpg.txt", false, false},
        {"*.jpg", ".jpg", true, true},
        {"*.jpg", "jpg", false, false},
        {"*写.jpg", "x写.JPG", true, true},
        {"*.写", "x.写", true, true},
        {"*.jpg*", "a.jpg.txt", true, true},
        {"*", ".hidden", true, true},
        {"*", "a", true, true},
        {"*.", "a.", true, true},
        {"*.", "a", false, false},
        {"?.jpg", "a.jpg", true, true},
        {"?.jpg", "ab.jpg", false, false},
        {"?.jpg", ".jpg", false, false},
        {"*a*b*c", "xaxbxc", true, true},
        {"*a*b*c", "xaxbxcx", false, false},
        {"a*a*a", "aaaa", true, true},
        {"IMG_????.*", "img_0001.png", true, true},
        {"**.txt", "x.txt", true, true},
        // Brackets and backslashes are plain characters.
        {"[a].jpg", "[a].jpg", true, true},
        {"[a].jpg", "a.jpg", false, false},
        {"a\\*", "a\\b", true, true},
        // Only ASCII letters ignore case.
        {"*.ä", "x.Ä", false, false},
        {"ｊｐｇ", "ＪＰＧ", false, false},
        // '?' is one whole character.
        {"?.jpg", "写.jpg", true, false},
        {"??.jpg", "写.jpg", false, false},
        {"写真*", "写真1.jpg", true, true},
        {"写真*", "写眞.jpg", false, false},
        // No pattern, and no pattern with a folder part, matches anything.
        {"", "a", false, false},
        {"a/b", "a", false, false},
        {"*/", "a", false, false},
        // Shift-JIS: katakana a (83 41) is one character whose second byte
        // is no letter; in UTF-8 the same bytes are two single bytes.
        {"?", "\x83\x41", false, true},
        {"*a", "\x83\x41", true, false},
        {"\x83\x61", "\x83\x41", true, false},
        {"\x83*", "\x83\x41", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchPattern(c.pattern, c.name, CodePage::Utf8), c.utf8)
            << c.pattern << " ~ " << c.name << " (UTF-8)";
        EXPECT_EQ(MatchPattern(c.pattern, c.name, CodePage::ShiftJis), c.shiftJis)
            << c.pattern << " ~ " << c.name << " (Shift-JIS)";
    }
}

TEST(MatchPattern, ManyStarsStayFast) {
    // Back-tracking over many stars must not explode on a long non-match.
    const std::string name(250, 'a');
    EXPECT_FALSE(MatchPattern("*a*a*a*a*a*a*a*a*a*a*a*a*b", name, CodePage::Utf8));
    EXPECT_TRUE(MatchPattern("*a*a*a*a*a*a*a*a*a*a*a*a*a", name, CodePage::Utf8));
}

}  // namespace
}  // namespace tessaly
