// How controls make room for texts wider than the template allows.
#include <gtest/gtest.h>

#include <QRect>
#include <QSize>

#include <ostream>
#include <vector>

#include "control_fit.h"

// Feeds FitControls small hand-made layouts and compares the rectangles and client size it returns
// with exact pixel values. Results are matched to items by position, so the order of a vector
// matters. The layouts go from free room beside a text, through an edit field that yields and a
// frame that widens, to a dialog that must grow. PrintTo sits in Qt's namespace because GoogleTest
// finds it through the namespace of QRect; a failure then prints coordinates.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << "(" << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height()
         << ")";
}
QT_END_NAMESPACE

namespace tessaly::test {
namespace {

// The needed height is the item's own, so only the width can fall short. The frame is an index
// into the same vector, -1 for none.
FitItem Text(QRect rect, int neededWidth, bool growLeftFirst = false, int frame = -1) {
    return {rect, FitRole::Text, QSize(neededWidth, rect.height()), growLeftFirst, frame};
}

FitItem Other(QRect rect, FitRole role, int frame = -1) {
    return {rect, role, QSize(), false, frame};
}

TEST(ControlFit, TextGrowsWhereThereIsRoom) {
    struct Case {
        const char* what;
        std::vector<FitItem> items;
        std::vector<QRect> expected;
    };
    const QSize client(300, 100);
    // In the case with room on both sides the text lacks 10 pixels: its right end moves from 90 to
    // 93, two before the neighbour at 95, and its left from 40 to 33, three after the one ending
    // at 30.
    const Case cases[] = {
        {"a text that fits stays", {Text({10, 10, 50, 20}, 40)}, {{10, 10, 50, 20}}},
        {"to the right into free room",
         {Text({10, 10, 50, 20}, 70), Other({100, 10, 50, 20}, FitRole::Fixed)},
         {{10, 10, 70, 20}, {100, 10, 50, 20}}},
        {"a control on another row is no obstacle",
         {Text({10, 10, 50, 20}, 120), Other({70, 40, 50, 20}, FitRole::Fixed)},
         {{10, 10, 120, 20}, {70, 40, 50, 20}}},
        {"to the left when a neighbour meets it on the right",
         {Other({0, 10, 10, 20}, FitRole::Fixed), Text({40, 10, 50, 20}, 60),
          Other({90, 10, 50, 20}, FitRole::Fixed)},
         {{0, 10, 10, 20}, {30, 10, 60, 20}, {90, 10, 50, 20}}},
        {"right-aligned text to the left first",
         {Text({40, 10, 50, 20}, 60, true)},
         {{30, 10, 60, 20}}},
        {"on both sides, keeping a gap to each neighbour",
         {Other({0, 10, 30, 20}, FitRole::Fixed), Text({40, 10, 50, 20}, 60),
          Other({95, 10, 50, 20}, FitRole::Fixed)},
         {{0, 10, 30, 20}, {33, 10, 60, 20}, {95, 10, 50, 20}}},
        {"an edit field gives up width, down to half its own",
         {Text({10, 10, 50, 20}, 80), Other({62, 10, 70, 20}, FitRole::Edit),
          Other({0, 10, 8, 20}, FitRole::Fixed)},
         {{10, 10, 80, 20}, {92, 10, 40, 20}, {0, 10, 8, 20}}},
        {"an edit field keeps at least half its width",
         {Text({30, 10, 50, 20}, 80), Other({82, 10, 40, 20}, FitRole::Edit)},
         {{20, 10, 80, 20}, {102, 10, 20, 20}}},
    };
    for (const Case& c : cases) {
        const FitResult result = FitControls(c.items, client);
        EXPECT_EQ(result.rects, c.expected) << c.what;
        EXPECT_EQ(result.client, client) << c.what;
    }
}

TEST(ControlFit, GroupBoxWidensForWhatGrowsInsideIt) {
    const std::vector<FitItem> items = {
        Other({100, 10, 60, 60}, FitRole::Frame),
        Text({106, 20, 40, 20}, 60, false, 0),
        Other({170, 10, 60, 60}, FitRole::Frame),
    };
    // The text gets 103 to 163; three pixels more put the frame's end at 166, within the limit of
    // 168 set by the box at 170.
    const FitResult result = FitControls(items, QSize(300, 100));
    // The text takes the room inside the frame on both sides, keeping three
    // pixels to the frame; then the frame widens, up to two pixels before the
    // next group box.
    EXPECT_EQ(result.rects[0], QRect(100, 10, 66, 60));
    EXPECT_EQ(result.rects[1], QRect(103, 20, 60, 20));
    EXPECT_EQ(result.rects[2], QRect(170, 10, 60, 60));
}

TEST(ControlFit, DialogWidensOnlyWhenNothingElseGives) {
    const std::vector<FitItem> items = {
        Other({0, 10, 50, 20}, FitRole::Fixed),
        Text({52, 10, 40, 20}, 80),
    };
    // The fixed control ends two pixels before the text, so nothing is free on the left. The text
    // then ends at 52 + 80 = 132, and the client grows to 136, four pixels past it.
    const FitResult result = FitControls(items, QSize(100, 50));
    EXPECT_EQ(result.rects[1].width(), 80);
    EXPECT_EQ(result.rects[1].left(), 52);
    EXPECT_EQ(result.client, QSize(136, 50));
}

TEST(ControlFit, HeightGrowsDownFirst) {
    std::vector<FitItem> items = {Text({10, 10, 50, 12}, 50),
                                  Other({10, 30, 50, 20}, FitRole::Fixed)};
    items[0].needed = QSize(50, 14);
    EXPECT_EQ(FitControls(items, QSize(100, 100)).rects[0], QRect(10, 10, 50, 14));
    // The neighbour now touches the text's lower edge at 22, so the two missing pixels come from
    // above: y goes from 10 to 8.
    items[1].rect = QRect(10, 22, 50, 20);
    EXPECT_EQ(FitControls(items, QSize(100, 100)).rects[0], QRect(10, 8, 50, 14));
}

}  // namespace
}  // namespace tessaly::test
