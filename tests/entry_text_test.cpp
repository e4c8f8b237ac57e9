/*
 * Checks the two value types that an entry keeps its name and its time in. The NameText tests run
 * names shorter than, equal to and longer than kInline through copies, moves, assignments and
 * swaps, and compare the result with a std::string each time. The TimeText tests write times as
 * text and read them back, then feed in texts that must be turned down.
 */
#include "entry_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace tessaly {
namespace {

// Names on both sides of the longest one an entry holds inside itself.
std::vector<std::string> NamesAroundTheInlineLength() {
    // Six names in all: the empty one, a short one, three around kInline and one of 300 bytes,
    // which tests also pair with each other.
    std::vector<std::string> names = {"", "a.jpg"};
    for (const std::size_t length :
         {NameText::kInline - 1, NameText::kInline, NameText::kInline + 1, std::size_t{300}}) {
        std::string name(length, 'n');
        for (std::size_t i = 0; i < length; ++i) {
            // Running letters, a to z and round again (index 26 is a once more), make a shifted or
            // partly copied name differ from the right one, which a row of equal letters would
            // not.
            name[i] = static_cast<char>('a' + i % 26);
        }
        names.push_back(name);
    }
    return names;
}

// The text, its size and the NUL after it, as the system is handed it.
void ExpectHolds(const NameText& text, const std::string& expected) {
    EXPECT_EQ(text.view(), expected);
    EXPECT_EQ(text.size(), expected.size());
    // strlen stops at the first NUL, so this fails both when the end is missing and when a NUL has
    // got inside the text.
    EXPECT_EQ(std::strlen(text.c_str()), expected.size());
    EXPECT_EQ(text.str(), expected);
}

TEST(NameText, KeepsEveryNameThroughCopiesMovesAndAssignments) {
    const std::vector<std::string> names = NamesAroundTheInlineLength();
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        const NameText made(name);
        ExpectHolds(made, name);
        NameText copy(made);
        ExpectHolds(copy, name);
        const NameText moved(std::move(copy));
        ExpectHolds(moved, name);
        // The copy has been moved away by now; the first text must not have noticed, so the two
        // cannot share their storage.
        ExpectHolds(made, name);
        // Over every other length, inside or on its own block, both ways.
        for (const std::string& other : names) {
            // The target changes length at each step: from other to name by copy, to other by
            // move, to name from a string, then to other by swap. Over the 36 pairs of names this
            // crosses kInline in both directions.
            NameText target(other);
            target = made;
            ExpectHolds(target, name);
            NameText source(other);
            target = std::move(source);
            ExpectHolds(target, other);
            target = name;
            ExpectHolds(target, name);
            NameText swapped(other);
            swapped.swap(target);
            ExpectHolds(swapped, name);
            ExpectHolds(target, other);
        }
        NameText cleared(name);
        cleared.clear();
        ExpectHolds(cleared, "");
    }
}

// The new text is a view into the old one, so an assignment that overwrote or freed its storage
// first would read spoiled bytes. For a.jpg the steps give .jpg and then .jp.
TEST(NameText, TakesAPartOfItsOwnText) {
    for (const std::string& name : NamesAroundTheInlineLength()) {
        // The empty name has no part from index 1 on; substr would throw.
        if (name.size() < 2) {
            continue;
        }
        SCOPED_TRACE(name.size());
        NameText text(name);
        text = text.view().substr(1);
        ExpectHolds(text, name.substr(1));
        text = text.view().substr(0, text.size() - 1);
        ExpectHolds(text, name.substr(1, name.size() - 2));
    }
}

TEST(NameText, ComparesAndJoinsAsItsBytes) {
    // 40 letters and .jpg make 44 bytes, so the dot is at index 40, as the last two checks expect.
    const NameText longer(std::string(40, 'x') + ".jpg");
    const NameText shorter("IMG00001.jpg");
    EXPECT_EQ(shorter, "IMG00001.jpg");
    EXPECT_EQ(shorter, std::string("IMG00001.jpg"));
    EXPECT_FALSE(shorter == longer);
    EXPECT_LT(shorter, NameText("IMG00002.jpg"));
    EXPECT_EQ("/photos/" + shorter, "/photos/IMG00001.jpg");
    EXPECT_EQ(shorter + ".tmp", "IMG00001.jpg.tmp");
    EXPECT_EQ(longer.substr(40), ".jpg");
    EXPECT_EQ(longer.rfind('.'), 40u);
}

TEST(TimeText, WritesItsPartsAndReadsThemBack) {
    struct Case {
        TimeText time;
        const char* text;
    };
    // The year takes at least four characters, its sign included, and more when it needs them: -1
    // gives -001 and 10000 keeps five digits. The months, days and hours are not checked against
    // the calendar, as the all-zero row shows.
    const Case cases[] = {
        {{2003, 7, 18, 8, 46, 26}, "2003/07/18 08:46:26"},
        {{0, 1, 1, 0, 0, 0}, "0000/01/01 00:00:00"},
        {{0, 0, 0, 0, 0, 0}, "0000/00/00 00:00:00"},  // what a time beyond the calendar shows
        {{9999, 12, 31, 23, 59, 59}, "9999/12/31 23:59:59"},
        {{10000, 1, 1, 0, 0, 0}, "10000/01/01 00:00:00"},
        {{-1, 12, 31, 23, 59, 59}, "-001/12/31 23:59:59"},
        {{2147483647, 12, 31, 23, 59, 59}, "2147483647/12/31 23:59:59"},
        {{-2147483647, 1, 1, 0, 0, 0}, "-2147483647/01/01 00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.time.Text(), c.text);
        EXPECT_EQ(TimeText(c.text), c.time) << c.text;
        // Even the all-zero time counts as a time; being empty is a state of its own.
        EXPECT_FALSE(c.time.empty());
    }
}

// The form is strict: no missing part, no one-digit month or second, no other separator, nothing
// after the seconds. The last text has the right form, but its year is beyond 2147483647.
TEST(TimeText, AnythingButATimeTextIsEmpty) {
    for (const char* text :
         {"", "2003/07/18", "2003/07/18 08:46:2", "2003/07/18 08:46:26 ", "2003-07-18 08:46:26",
          "/07/18 08:46:26", "2003/7/18 08:46:26", "99999999999/01/01 00:00:00"}) {
        const TimeText time(text);
        EXPECT_TRUE(time.empty()) << text;
        EXPECT_EQ(time.Text(), "") << text;
    }
}

}  // namespace
}  // namespace tessaly
