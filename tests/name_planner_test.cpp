/*
 * Pins down how file names are numbered, using tables of inputs and expected results. PlanNames
 * gives each catalog entry a destination name from the prefix, the number and the extension of its
 * source name, and leaves the source name alone. NumberText, NumberValue and NumberingFits are
 * checked on their own for writing a number, reading one, and comparing the last number of a run
 * with the digits available. PlanNames returns 0 even where numbers do not fit, so planning does
 * not replace the NumberingFits check.
 */
#include "name_planner.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "catalog_helpers.h"

namespace tessaly {
namespace {

using test::CatalogOfNames;
using test::DestNamesOf;

TEST(PlanNames, PlansEveryEntry) {
    using enum ExtensionCase;
    struct Case {
        std::vector<std::string> names;
        std::string prefix;
        // Zero and negative digit counts are valid input here: the name then carries no number at
        // all, as in "same.jpg" or "n".
        std::int32_t digits;
        std::int32_t start;
        ExtensionCase extCase;
        // When false, the prefix, digits and start have no effect, so even a digit count of -3
        // does no harm.
        bool rename;
        // In the order of names: numbers follow the list order, not the alphabet, so b.TXT gets 07
        // and a.txt gets 08.
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{"photo.JPG"}, "IMG", 4, 1, ExtLower, true, {"IMG0001.jpg"}},
        {{"a.jpg", "b.jpg", "c.jpg"},
         "",
         5,
         1,
         ExtKeep,
         true,
         {"00001.jpg", "00002.jpg", "00003.jpg"}},
        {{"a.jpg", "b.jpg"}, "p", 3, 998, ExtKeep, true, {"p998.jpg", "p999.jpg"}},
        {{"a.jpg"}, "p", 5, 0, ExtKeep, true, {"p00000.jpg"}},
        {{"a.jpg", "b.png"}, "same", 0, 1, ExtKeep, true, {"same.jpg", "same.png"}},
        // Numbers that do not fit lose their leading digit.
        {{"a", "b"}, "n", 2, 99, ExtKeep, true, {"n99", "n00"}},
        {{"a"}, "n", 2, 123, ExtKeep, true, {"n23"}},
        {{"archive.tar.gz"}, "p", 2, 1, ExtKeep, true, {"p01.gz"}},
        {{".profile"}, "p", 2, 1, ExtKeep, true, {"p01.profile"}},
        {{"name."}, "p", 2, 1, ExtKeep, true, {"p01."}},
        {{"README"}, "doc", 3, 1, ExtUpper, true, {"doc001"}},
        {{"a.jpeg", "b.JpG"}, "x", 1, 1, ExtUpper, true, {"x1.JPEG", "x2.JPG"}},
        {{"a.jpeg", "b.JpG"}, "x", 1, 1, ExtKeep, true, {"x1.jpeg", "x2.JpG"}},
        {{"b.TXT", "a.txt"}, "x", 2, 7, ExtKeep, true, {"x07.TXT", "x08.txt"}},
        {{"写真.JPG"}, "旅行_", 3, 1, ExtLower, true, {"旅行_001.jpg"}},
        // Without renaming only the extension's letters may change.
        {{"photo.JPG", "Notes", "x.Tar.GZ"},
         "IMG",
         4,
         1,
         ExtLower,
         false,
         {"photo.jpg", "Notes", "x.Tar.gz"}},
        {{"photo.JPG", "Notes"}, "IMG", 4, 1, ExtKeep, false, {"photo.JPG", "Notes"}},
        {{"Photo.jpg"}, "IMG", -3, 1, ExtUpper, false, {"Photo.JPG"}},
        // A dot in the prefix never becomes part of the extension.
        {{"file"}, "a.b", 3, 1, ExtUpper, true, {"a.b001"}},
        // Counts and starts far outside what a run allows plan without overflow.
        {{"a", "b"}, "n", 3, INT_MAX, ExtKeep, true, {"n147", "n147"}},
        {{"a"}, "n", 5, -5, ExtKeep, true, {"n9995"}},
        {{"a"}, "n", -1, 1, ExtKeep, true, {"n"}},
    };
    for (const Case& c : cases) {
        FileCatalog catalog = CatalogOfNames(c.names);
        EXPECT_EQ(PlanNames(catalog, c.prefix, c.digits, c.start, c.extCase, c.rename), 0);
        // The failure text reads the first name, so a case needs at least one.
        EXPECT_EQ(DestNamesOf(catalog), c.expected) << c.names.front() << " " << c.prefix;
        for (const FileEntry& entry : catalog.entries) {
            // The address difference is the entry's index; it checks that planning left the source
            // name unchanged.
            EXPECT_EQ(entry.name, c.names[&entry - &catalog.entries.front()]);
        }
    }
}

// The extension has to come from the source name on each run. Taken from the earlier plan,
// "a.b002" would seem to have the extension ".b002" and the second run would give "a.b002.b002".
TEST(PlanNames, SecondRunGivesTheSameNames) {
    FileCatalog catalog = CatalogOfNames({"photo.JPG", "file"});
    ASSERT_EQ(PlanNames(catalog, "a.b", 3, 1, ExtensionCase::ExtLower, true), 0);
    const std::vector<std::string> first = DestNamesOf(catalog);
    ASSERT_EQ(PlanNames(catalog, "a.b", 3, 1, ExtensionCase::ExtLower, true), 0);
    EXPECT_EQ(DestNamesOf(catalog), first);
    EXPECT_EQ(first, (std::vector<std::string>{"a.b001.jpg", "a.b002"}));
}

TEST(NumberText, WritesTheNumberWithItsDigits) {
    struct Case {
        // 64 bits wide, because a start near INT_MAX plus an entry's index leaves the 32-bit
        // range.
        std::int64_t number;
        std::int32_t digits;
        std::string expected;
    };
    // The expected texts follow one rule: add ten to the power of digits, drop the first
    // character, keep at most digits characters. For 1000 with 2 digits, 1100 becomes "100" and
    // then "10", not "00". For -5 with 5 digits, 99995 becomes "9995", one character short. The
    // length is capped at kMaxNumberDigits, even for INT_MAX digits.
    const Case cases[] = {
        {1, 5, "00001"},
        {99999, 5, "99999"},
        {100, 2, "00"},
        {123, 2, "23"},
        {1000, 2, "10"},
        {5, 0, ""},
        {5, -3, ""},
        {5, INT_MIN, ""},
        {-5, 5, "9995"},
        {-1000, 2, "90"},
        {INT_MAX, 9, "147483647"},
        {5, 10, "0000000005"},
        {1, 18, "000000000000000001"},
        {7, 20, "00000000000000000007"},
        {-1, 20, std::string(19, '9')},
        {-1, 19, std::string(18, '9')},
        {-123, 19, std::string(15, '9') + "877"},
        {std::int64_t{INT_MAX} + 100000, 11, "02147583647"},
        {1, INT_MAX, std::string(kMaxNumberDigits - 1, '0') + "1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText(c.number, c.digits), c.expected) << c.number << " " << c.digits;
    }
}

// Leading blanks are skipped, one sign must stand directly before the digits, and reading stops at
// the first other character. Text without a number gives 0, and values beyond 32 bits stop at
// INT_MAX or INT_MIN.
TEST(NumberValue, ReadsLeadingDigits) {
    struct Case {
        const char* text;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"", 0},
        {"5", 5},
        {"007", 7},
        {"  12abc", 12},
        {"\t 9", 9},
        {"-3", -3},
        {"+7", 7},
        {"abc", 0},
        {"- 3", 0},
        {"--3", 0},
        {"1 2", 1},
        {"１２", 0},  // full-width digits are no digits
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"-99999999999999999999999999", INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberValue(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(NumberingFits, ComparesTheLastNumberWithTheCapacity) {
    struct Case {
        std::int32_t digits;
        std::int32_t start;
        std::int32_t count;
        bool fits;
    };
    // The last number is start + count - 1, and it must not exceed the largest number the digits
    // can write: 998 with 2 files ends at 999 and fits 3 digits, while a third file needs 1000. In
    // the last row a 32-bit sum would wrap to -3 and wrongly pass.
    const Case cases[] = {
        {2, 1, 99, true},
        {2, 1, 100, false},
        {2, 0, 100, true},
        {1, 1, 9, true},
        {1, 1, 10, false},
        {6, 1, 100000, true},
        {5, 1, 100000, false},
        {0, 1, 1, false},  // no digits: not even one file
        {0, 1, 0, true},   // an empty folder passes
        {-4, 1, 0, true},
        {-4, 1, 1, false},
        {3, 998, 2, true},
        {3, 998, 3, false},
        {9, INT_MAX, 1, false},
        {10, INT_MAX, 100000, true},
        {INT_MAX, INT_MAX, INT_MAX, true},
        {5, INT_MIN, INT_MAX, true},
        {2, INT_MAX, INT_MAX, false},  // the sum leaves 32 bits; it still does not fit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberingFits(c.digits, c.start, c.count), c.fits)
            << c.digits << " digits, start " << c.start << ", count " << c.count;
    }
}

}  // namespace
}  // namespace tessaly
