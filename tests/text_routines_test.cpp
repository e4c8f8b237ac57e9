#include "text_routines.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "code_page_guard.h"

namespace tessaly {
namespace {

using test::CodePageGuard;

// Shift-JIS bytes: katakana a (0x83 0x41) and small ya (0x83 0x61) have second
// bytes in the letter ranges; the kanji for "table" (0x95 0x5C) ends in 0x5C.
const std::string kSjisKatakanaA = "\x83\x41";
const std::string kSjisSmallYa = "\x83\x61";
const std::string kSjisTable = "\x95\x5C";

TEST(EndsWithSeparator, ReadsBytesWhateverTheCharacterSet) {
    struct Case {
        CodePage codePage;
        std::string text;
        bool expected;
    };
    const Case cases[] = {
        {CodePage::Utf8, "", false},
        {CodePage::Utf8, "/", true},
        {CodePage::Utf8, "/photos/", true},
        {CodePage::Utf8, "/photos", false},
        {CodePage::Utf8, "/写真/", true},
        {CodePage::Utf8, "/写真", false},
        // A lone byte 0x81 is no character start in UTF-8: the slash stands alone.
        {CodePage::Utf8, "/a\x81/", true},
        {CodePage::ShiftJis, "", false},
        {CodePage::ShiftJis, "/", true},
        {CodePage::ShiftJis, "/" + kSjisKatakanaA + "/", true},
        {CodePage::ShiftJis, "/" + kSjisTable, false},
        // Paths are bytes: a slash after a lead byte separates all the same,
        // as it does for the system (a UTF-8 name read in a Shift-JIS locale).
        {CodePage::ShiftJis, "/a\x81/", true},
        {CodePage::ShiftJis, "/\xE3\x81\x82/", true},
        // A lead byte at the very end is a character of its own.
        {CodePage::ShiftJis, "/a/\x81", false},
    };
    for (const Case& c : cases) {
        CodePageGuard guard(c.codePage);
        EXPECT_EQ(EndsWithSeparator(c.text), c.expected) << c.text;
    }
}

TEST(JoinPath, PutsExactlyOneSeparatorBetween) {
    struct Case {
        CodePage codePage;
        std::string folder;
        std::string name;
        std::string expected;
    };
    const Case cases[] = {
        {CodePage::Utf8, "/", "a.jpg", "/a.jpg"},
        {CodePage::Utf8, "/photos", "a.jpg", "/photos/a.jpg"},
        {CodePage::Utf8, "/photos/", "a.jpg", "/photos/a.jpg"},
        {CodePage::Utf8, "/photos", "/a.jpg", "/photos//a.jpg"},  // the name is taken as it is
        {CodePage::Utf8, "/写真", "a.jpg", "/写真/a.jpg"},
        {CodePage::ShiftJis, "/" + kSjisTable, "a.jpg", "/" + kSjisTable + "/a.jpg"},
        {CodePage::ShiftJis, "/x\x81/", "a.jpg", "/x\x81/a.jpg"},
    };
    for (const Case& c : cases) {
        CodePageGuard guard(c.codePage);
        EXPECT_EQ(JoinPath(c.folder, c.name), c.expected);
    }
}

TEST(FoldCase, ChangesAsciiLettersOnly) {
    struct Case {
        CodePage codePage;
        std::string text;
        CaseFold mode;
        std::string expected;
    };
    const Case cases[] = {
        {CodePage::Utf8, "Photo.JPG", CaseFold::ToLower, "photo.jpg"},
        {CodePage::Utf8, "Photo.JPG", CaseFold::ToUpper, "PHOTO.JPG"},
        {CodePage::Utf8, "Photo.JPG", CaseFold::Keep, "Photo.JPG"},
        {CodePage::Utf8, "ＡＢｃｄ 写真 Äé_[@]{`}", CaseFold::ToLower, "ＡＢｃｄ 写真 Äé_[@]{`}"},
        {CodePage::Utf8, "ＡＢｃｄ 写真 Äé_[@]{`}", CaseFold::ToUpper, "ＡＢｃｄ 写真 Äé_[@]{`}"},
        {CodePage::Utf8, "写真Ab.Jpg", CaseFold::ToLower, "写真ab.jpg"},
        // Eight bytes and more at a time: the letters' neighbours and bytes
        // with the top bit set stay.
        {CodePage::Utf8, "ABCDEFGH\xC1\xDA\xE1\xFAxyzXYZ@[`{", CaseFold::ToLower,
         "abcdefgh\xC1\xDA\xE1\xFAxyzxyz@[`{"},
        {CodePage::Utf8, "abcdefgh\xC1\xDA\xE1\xFAxyzXYZ@[`{", CaseFold::ToUpper,
         "ABCDEFGH\xC1\xDA\xE1\xFAXYZXYZ@[`{"},
        // Bytes that are no UTF-8 character are single bytes: 0x41 is a letter.
        {CodePage::Utf8, kSjisKatakanaA, CaseFold::ToLower, "\x83\x61"},
        {CodePage::ShiftJis, kSjisKatakanaA + "B", CaseFold::ToLower, kSjisKatakanaA + "b"},
        {CodePage::ShiftJis, kSjisSmallYa + "b", CaseFold::ToUpper, kSjisSmallYa + "B"},
        {CodePage::ShiftJis, "A" + kSjisTable + "z", CaseFold::ToUpper, "A" + kSjisTable + "Z"},
    };
    for (const Case& c : cases) {
        CodePageGuard guard(c.codePage);
        std::string text = c.text;
        FoldCase(text, c.mode);
        EXPECT_EQ(text, c.expected) << c.text << " mode " << static_cast<int>(c.mode);
    }
}

TEST(ParentFolder, CutsAtTheLastSeparator) {
    struct Case {
        CodePage codePage;
        std::string folder;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {CodePage::Utf8, "/photos/trip", "/photos"},
        {CodePage::Utf8, "/photos", "/"},
        {CodePage::Utf8, "/", "/"},
        {CodePage::Utf8, "/写真/旅行", "/写真"},
        {CodePage::Utf8, "photos", std::nullopt},
        {CodePage::Utf8, "", std::nullopt},
        // Every slash separates, also after a lead byte: a folder named あ in
        // UTF-8, read in a Shift-JIS locale, is still the parent.
        {CodePage::ShiftJis, "/a/x\x81/b", "/a/x\x81"},
        {CodePage::ShiftJis, "/a/\xE3\x81\x82/b.jpg", "/a/\xE3\x81\x82"},
        {CodePage::Utf8, "/a/x\x81/b", "/a/x\x81"},
        {CodePage::ShiftJis, "/" + kSjisTable + "/b", "/" + kSjisTable},
    };
    for (const Case& c : cases) {
        CodePageGuard guard(c.codePage);
        EXPECT_EQ(ParentFolder(c.folder), c.expected) << c.folder;
    }
}

TEST(CodePageFromCharset, RecognisesShiftJisNames) {
    struct Case {
        const char* charset;
        CodePage expected;
    };
    const Case cases[] = {
        {"UTF-8", CodePage::Utf8},           {"utf8", CodePage::Utf8},
        {"ANSI_X3.4-1968", CodePage::Utf8},  {"EUC-JP", CodePage::Utf8},
        {"SHIFT_JIS", CodePage::ShiftJis},   {"Shift_JIS", CodePage::ShiftJis},
        {"SJIS", CodePage::ShiftJis},        {"CP932", CodePage::ShiftJis},
        {"WINDOWS-31J", CodePage::ShiftJis},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CodePageFromCharset(c.charset), c.expected) << c.charset;
    }
}

}  // namespace
}  // namespace tessaly
