#include "natural_order.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaly {
namespace {

int Sign(int value) {
    return (value > 0) - (value < 0);
}

// Shift-JIS bytes of full-width digits: ０ is 82 4F, ９ is 82 58.
std::string ShiftJisDigits(std::string_view digits) {
    std::string bytes;
    for (const char digit : digits) {
        bytes.push_back('\x82');
        bytes.push_back(static_cast<char>(0x4F + (digit - '0')));
    }
    return bytes;
}

TEST(NaturalOrder, ComparesNamesAsAPersonReadsThem) {
    struct Case {
        std::string a;
        std::string b;
        int expected;  // the sign of CompareNaturalName(a, b)
    };
    const Case cases[] = {
        {"img2.jpg", "img10.jpg", -1},
        {"photo (2).jpg", "photo (10).jpg", -1},
        {"photo (11).jpg", "photo (2).jpg", 1},
        // The name before the extension first: a shorter name comes first.
        {"photo.jpg", "photo (1).jpg", -1},
        {"photo.png", "photo (1).jpg", -1},
        {"a.b.jpg", "a.jpg", 1},
        // Letters as the name order takes them: ASCII case ignored, '_' before letters.
        {"B.jpg", "a.jpg", 1},
        {"_c.jpg", "a.jpg", -1},
        {"IMG10.JPG", "img9.jpg", 1},
        // A digit is a '0' against anything else.
        {"img2.jpg", "img_2.jpg", -1},
        {"img.jpg", "img2.jpg", -1},
        // Numbers of any length, beyond 64 bits too.
        {"n99999999999999999999999.txt", "n100000000000000000000000.txt", -1},
        // Full-width digits are digits, also mixed with ASCII ones.
        {"写真２.jpg", "写真１０.jpg", -1},
        {"写真１0.jpg", "写真9.jpg", 1},
        {"IMG２.jpg", "img10.jpg", -1},
        // Japanese characters by their code bytes, after ASCII.
        {"あ.jpg", "z.jpg", 1},
        // Equal by value and letters: the plain bytes decide, so the order is total.
        {"a007.jpg", "a7.jpg", -1},
        {"a7.jpg", "a007.jpg", 1},
        {"a.JPG", "a.jpg", -1},
        {"写真２.jpg", "写真2.jpg", 1},
        {"same.jpg", "same.jpg", 0},
        {"", "a", -1},
        {".png", "a.png", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(CompareNaturalName(c.a, c.b, CodePage::Utf8)), c.expected)
            << c.a << " / " << c.b;
        EXPECT_EQ(Sign(CompareNaturalName(c.b, c.a, CodePage::Utf8)), -c.expected)
            << c.b << " / " << c.a;
    }
}

TEST(NaturalOrder, TextOrderLeavesEqualNumbersEqual) {
    EXPECT_EQ(CompareNaturalText("a007", "A7", CodePage::Utf8), 0);
    EXPECT_EQ(CompareNaturalText("x0", "x00", CodePage::Utf8), 0);
    EXPECT_LT(CompareNaturalText("x0", "x00a", CodePage::Utf8), 0);
}

TEST(NaturalOrder, ShiftJisFullWidthDigitsAndCharacters) {
    const std::string two = "p" + ShiftJisDigits("2") + ".jpg";
    const std::string ten = "p" + ShiftJisDigits("10") + ".jpg";
    EXPECT_LT(CompareNaturalName(two, ten, CodePage::ShiftJis), 0);
    // In UTF-8 these bytes are no digits: compared as bytes, ten comes first.
    EXPECT_GT(CompareNaturalName(two, ten, CodePage::Utf8), 0);
    // A double-byte character whose second byte is an ASCII capital is not folded:
    // ア is 83 41, and stays apart from 83 61 (ャ).
    EXPECT_NE(CompareNaturalText("\x83\x41", "\x83\x61", CodePage::ShiftJis), 0);
}

TEST(NaturalOrder, FoldersKeepTheirSubfoldersTogether) {
    struct Case {
        std::string a;
        std::string b;
        int expected;
    };
    const Case cases[] = {
        {"/card/DCIM/100CANON", "/card/DCIM/101CANON", -1},
        {"/card/dcim9", "/card/dcim10", -1},
        // The separator before any other character: a folder's own
        // subfolders before a sibling whose name continues it.
        {"/photos/a/sub", "/photos/a-2", -1},
        {"/photos/a", "/photos/a/sub", -1},
        {"/photos/A", "/photos/a", -1},
        {"/same", "/same", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(CompareNaturalFolder(c.a, c.b, CodePage::Utf8)), c.expected)
            << c.a << " / " << c.b;
        EXPECT_EQ(Sign(CompareNaturalFolder(c.b, c.a, CodePage::Utf8)), -c.expected)
            << c.b << " / " << c.a;
    }
}

}  // namespace
}  // namespace tessaly
