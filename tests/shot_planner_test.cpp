// Shots numbered as one, and entries left out of the numbering.
#include "shot_planner.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalog_helpers.h"
#include "code_page_guard.h"
#include "name_planner.h"
#include "text_routines.h"

namespace tessaly {
namespace {

using test::CatalogOf;
using test::CatalogOfNames;
using test::DestNamesOf;

// The stem is what files of one shot have in common. Leading dots belong to it, so
// "._IMG_0002.JPG" gives 2 + 8 = 10. A name that starts with dots and has no later dot gives 0,
// while "README", without any dot, counts whole.
TEST(ShotStemLength, EndsAtTheFirstDotAfterTheLeadingOnes) {
    struct Case {
        const char* name;
        std::size_t expected;
    };
    const Case cases[] = {
        {"IMG_0003.CR2", 8},    {"IMG_0003.CR2.xmp", 8}, {"README", 6}, {"name.", 4},
        {"._IMG_0002.JPG", 10}, {".profile", 0},         {"..", 0},     {"a..b", 1},
        {"..a.jpg", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShotStemLength(c.name), c.expected) << c.name;
    }
}

// A darktable card: a RAW, its camera JPEG and XMP, and a RAW with its
// sidecar named after the RAW's whole name, in the order of the name sort.
const std::vector<std::string> kCard = {"IMG_0001.CR2", "IMG_0001.JPG",    "IMG_0001.XMP",
                                        "IMG_0002.JPG", "IMG_0003.CR2",    "IMG_0003.CR2.xmp",
                                        "IMG_0004.jpg", "IMG_0004.jpg.xmp"};

// Plans the same eight files under each mix of grouping, renaming and extension case. The three
// flags that end the call are rename, group and comparing stems without case, in that order; being
// plain bools, they can be swapped without a complaint from the compiler.
TEST(PlanShotNames, EachShotTakesOneNumberAndKeepsItsParts) {
    using enum ExtensionCase;
    struct Case {
        const char* what;
        bool group;
        bool rename;
        ExtensionCase extCase;
        // One name for each entry of kCard, in the same order.
        std::vector<std::string> expected;
        // Counts shots when grouped and files otherwise, even when the names are kept and no
        // number shows up in them.
        std::int32_t numbers;
    };
    const Case cases[] = {
        {"grouped, small letters",
         true,
         true,
         ExtLower,
         {"IMG_00006.cr2", "IMG_00006.jpg", "IMG_00006.xmp", "IMG_00007.jpg", "IMG_00008.cr2",
          "IMG_00008.cr2.xmp", "IMG_00009.jpg", "IMG_00009.jpg.xmp"},
         4},
        {"grouped, capitals",
         true,
         true,
         ExtUpper,
         {"IMG_00006.CR2", "IMG_00006.JPG", "IMG_00006.XMP", "IMG_00007.JPG", "IMG_00008.CR2",
          "IMG_00008.CR2.XMP", "IMG_00009.JPG", "IMG_00009.JPG.XMP"},
         4},
        {"grouped, kept",
         true,
         true,
         ExtKeep,
         {"IMG_00006.CR2", "IMG_00006.JPG", "IMG_00006.XMP", "IMG_00007.JPG", "IMG_00008.CR2",
          "IMG_00008.CR2.xmp", "IMG_00009.jpg", "IMG_00009.jpg.xmp"},
         4},
        // Without renaming a sidecar's middle part changes with its RAW.
        {"grouped, names kept, small letters",
         true,
         false,
         ExtLower,
         {"IMG_0001.cr2", "IMG_0001.jpg", "IMG_0001.xmp", "IMG_0002.jpg", "IMG_0003.cr2",
          "IMG_0003.cr2.xmp", "IMG_0004.jpg", "IMG_0004.jpg.xmp"},
         4},
        {"grouped, names kept, capitals",
         true,
         false,
         ExtUpper,
         {"IMG_0001.CR2", "IMG_0001.JPG", "IMG_0001.XMP", "IMG_0002.JPG", "IMG_0003.CR2",
          "IMG_0003.CR2.XMP", "IMG_0004.JPG", "IMG_0004.JPG.XMP"},
         4},
        {"grouped, names and case kept", true, false, ExtKeep, kCard, 4},
        // As before without grouping: a number per file, the last extension only.
        {"one number per file",
         false,
         true,
         ExtLower,
         {"IMG_00006.cr2", "IMG_00007.jpg", "IMG_00008.xmp", "IMG_00009.jpg", "IMG_00010.cr2",
          "IMG_00011.xmp", "IMG_00012.jpg", "IMG_00013.xmp"},
         8},
        {"names kept, last extension only",
         false,
         false,
         ExtLower,
         {"IMG_0001.cr2", "IMG_0001.jpg", "IMG_0001.xmp", "IMG_0002.jpg", "IMG_0003.cr2",
          "IMG_0003.CR2.xmp", "IMG_0004.jpg", "IMG_0004.jpg.xmp"},
         8},
    };
    for (const Case& c : cases) {
        // Planning writes into the catalog, so each case starts from a new one and can't pass on
        // names left by the case before.
        FileCatalog catalog = CatalogOfNames(kCard);
        // Five digits starting at 6: the first shot becomes IMG_00006. Its CR2, JPG and XMP share
        // that number, so the next shot takes 7, where a number per file would have reached 9.
        EXPECT_EQ(PlanShotNames(catalog, catalog.count, "IMG_", 5, 6, c.extCase, c.rename, c.group,
                                false),
                  c.numbers)
            << c.what;
        EXPECT_EQ(DestNamesOf(catalog), c.expected) << c.what;
        // The key is the part of a new name up to the end of its number: 4 characters of "IMG_"
        // and 5 digits make 9. It is -1 unless files are both grouped and renamed.
        EXPECT_EQ(catalog.import.numberKeyLength, c.group && c.rename ? 9 : -1) << c.what;
    }
}

// With grouping and caseless comparison both off, the two planners must agree for all six pairs of
// rename and extension case. The names include the awkward ones: a leading dot, no extension, two
// extensions and a trailing dot.
TEST(PlanShotNames, WithoutItsOptionsPlansAsPlanNames) {
    const std::vector<std::string> names = {"b.TXT",  "a.txt",    ".profile",
                                            "README", "x.tar.gz", "name."};
    for (const bool rename : {true, false}) {
        for (const ExtensionCase extCase :
             {ExtensionCase::ExtKeep, ExtensionCase::ExtLower, ExtensionCase::ExtUpper}) {
            FileCatalog expected = CatalogOfNames(names);
            PlanNames(expected, "x", 3, 7, extCase, rename);
            FileCatalog planned = CatalogOfNames(names);
            PlanShotNames(planned, planned.count, "x", 3, 7, extCase, rename, false, false);
            EXPECT_EQ(DestNamesOf(planned), DestNamesOf(expected));
        }
    }
}

// A shot's number is settled by its earliest entry, and later files of that shot reuse it however
// far down the list they stand. The folder is part of what identifies a shot, so IMG_0007 in
// /card/B is another shot than IMG_0007 in /card/A.
TEST(PlanShotNames, AShotIsPlacedByItsFirstFileAndBelongsToOneFolder) {
    // Ordered by date: the JPEG of shot 7 came before the RAW of shot 5.
    FileCatalog catalog = CatalogOf({
        {"/card/A", "IMG_0007.JPG", "IMG_0007.JPG", "2024/01/01 10:00:00"},
        {"/card/A", "IMG_0005.CR2", "IMG_0005.CR2", "2024/01/01 10:00:01"},
        {"/card/B", "IMG_0007.JPG", "IMG_0007.JPG", "2024/01/01 10:00:02"},
        {"/card/A", "IMG_0007.CR2", "IMG_0007.CR2", "2024/01/01 10:00:03"},
        {"/card/A", "IMG_0005.JPG", "IMG_0005.JPG", "2024/01/01 10:00:04"},
        {"/card/A", "img_0005.xmp", "img_0005.xmp", "2024/01/01 10:00:05"},
    });
    EXPECT_EQ(PlanShotNames(catalog, catalog.count, "P", 2, 1, ExtensionCase::ExtLower, true, true,
                            false),
              4);
    // Entry by entry the numbers run 1, 2, 3, 1, 2, 4. The last one is new because "img_0005" and
    // "IMG_0005" differ when case counts.
    EXPECT_EQ(DestNamesOf(catalog), (std::vector<std::string>{"P01.jpg", "P02.cr2", "P03.jpg",
                                                              "P01.cr2", "P02.jpg", "P04.xmp"}));
    // Where the destination compares names without case, img_0005 is IMG_0005.
    EXPECT_EQ(
        PlanShotNames(catalog, catalog.count, "P", 2, 1, ExtensionCase::ExtLower, true, true, true),
        3);
    // The same catalog is planned a second time, so the names of the first plan must be
    // overwritten: the last entry goes from P04 to P02.
    EXPECT_EQ(DestNamesOf(catalog), (std::vector<std::string>{"P01.jpg", "P02.cr2", "P03.jpg",
                                                              "P01.cr2", "P02.jpg", "P02.xmp"}));
}

// Gives one stem in three spellings, as is, in small letters and in capitals, for every length
// from 1 to 31. Compared without case they are one shot; compared exactly, each distinct spelling
// is its own.
TEST(PlanShotNames, FoldsEveryAsciiLetterOfNamesOfAnyLength) {
    const std::string mixed = "AbCdEfGhIjKlMnOpQrStUvWxYz_0123";
    for (std::size_t length = 1; length <= mixed.size(); ++length) {
        const std::string stem = mixed.substr(0, length);
        std::string lower = stem;
        std::string upper = stem;
        FoldCase(lower, CaseFold::ToLower);
        FoldCase(upper, CaseFold::ToUpper);
        // The set drops equal spellings, as the count isn't always 3: for length 1 the stem "A" is
        // its own capital form, leaving "A" and "a", so 2.
        const auto spellings = static_cast<std::int32_t>(std::set{stem, lower, upper}.size());
        FileCatalog catalog = CatalogOfNames({stem + ".JPG", lower + ".cr2", upper + ".xmp"});
        EXPECT_EQ(PlanShotNames(catalog, catalog.count, "P", 1, 1, ExtensionCase::ExtKeep, true,
                                true, true),
                  1)
            << stem;
        EXPECT_EQ(PlanShotNames(catalog, catalog.count, "P", 1, 1, ExtensionCase::ExtKeep, true,
                                true, false),
                  spellings)
            << stem;
    }
    // Letters beyond ASCII are compared as they are.
    FileCatalog accents = CatalogOfNames({"\u00c9t\u00e9_01.JPG", "\u00e9T\u00c9_01.CR2"});
    // Caseless comparison is on here, and "t" does meet "T", but the accented letters around it
    // differ, so two shots remain.
    EXPECT_EQ(
        PlanShotNames(accents, accents.count, "P", 1, 1, ExtensionCase::ExtKeep, true, true, true),
        2);
}

TEST(PlanShotNames, ComparesShiftJisNamesByWholeCharacters) {
    const test::CodePageGuard shiftJis(CodePage::ShiftJis);
    // 0x83 0x41 is one character whose second byte reads as "A": it must not
    // fold to "a" and meet the name with 0x83 0x61.
    const std::string upper = "\x83\x41.JPG";
    const std::string lower = "\x83\x61.CR2";
    // The third name has the same stem bytes as the first and must join it, which shows that
    // grouping still works in this code page. Folding the second byte would merge all three and
    // return 1 instead of 2.
    FileCatalog catalog = CatalogOfNames({upper, lower, "\x83\x41.CR2"});
    EXPECT_EQ(
        PlanShotNames(catalog, catalog.count, "P", 1, 1, ExtensionCase::ExtKeep, true, true, true),
        2);
    EXPECT_EQ(DestNamesOf(catalog), (std::vector<std::string>{"P1.JPG", "P2.CR2", "P1.CR2"}));
}

// Skipped entries already carry the name they are to keep. When grouped, the skipped B.JPG must
// neither give its number to B.CR2 nor use one up, so both rounds expect the same names.
TEST(PlanShotNames, EntriesLeftOutTakeNoNumberAndKeepTheirName) {
    for (const bool group : {false, true}) {
        FileCatalog catalog = CatalogOfNames({"A.JPG", "B.CR2", "B.JPG", "C.JPG"});
        // One flag per entry, by index; skippedCount has to match the number of flags set.
        catalog.import.skipped = {true, false, true, false};
        catalog.import.skippedCount = 2;
        catalog.At(0).destName = "IMG_00001.jpg";  // the file of the destination it matches
        catalog.At(2).destName = "IMG_00002.jpg";
        // Numbering starts at 3 and only B.CR2 and C.JPG take part, so they get 3 and 4 and the
        // call returns 2.
        EXPECT_EQ(PlanShotNames(catalog, catalog.count, "IMG_", 5, 3, ExtensionCase::ExtLower, true,
                                group, false),
                  2);
        EXPECT_EQ(DestNamesOf(catalog),
                  (std::vector<std::string>{"IMG_00001.jpg", "IMG_00003.cr2", "IMG_00002.jpg",
                                            "IMG_00004.jpg"}))
            << group;
    }
}

TEST(PlanShotNames, ManyShotsStayInTheirOrder) {
    // Enough entries that the shot table is probed past collisions.
    std::vector<std::string> names;
    // Each stem comes twice in a row, so shot i owns entries 2 * i and 2 * i + 1. Adding to 100000
    // keeps all the stems equally long.
    for (int i = 0; i < 3000; ++i) {
        const std::string stem = "DSC" + std::to_string(100000 + i);
        names.push_back(stem + ".ARW");
        names.push_back(stem + ".JPG");
    }
    FileCatalog catalog = CatalogOfNames(names);
    ASSERT_EQ(
        PlanShotNames(catalog, catalog.count, "", 4, 1, ExtensionCase::ExtLower, true, true, false),
        3000);
    // Shot i must have number i + 1, from 0001 to 3000. ASSERT_EQ ends the test at the first wrong
    // name, since one slip would shift thousands after it.
    for (int i = 0; i < 3000; ++i) {
        const std::string number = NumberText(i + 1, 4);
        ASSERT_EQ(catalog.At(2 * i).destName, number + ".arw");
        ASSERT_EQ(catalog.At(2 * i + 1).destName, number + ".jpg");
    }
}

}  // namespace
}  // namespace tessaly
