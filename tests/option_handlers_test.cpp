// The option controls, the folder pickers and the list's right click.
#include <QAbstractButton>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "file_catalog.h"
#include "file_list_view.h"
#include "resource_ids.h"
#include "ui_test_support.h"

namespace tessaly::test {
namespace {

using Options = DialogTest;

// The order matters: the readOnly columns below are matched to these fields by index.
constexpr int kSwitchedFields[] = {IDC_PREFIX,          IDC_START_NO,  IDC_DIGITS,
                                   IDC_NEW_FOLDER_NAME, IDC_OTHER_EXT, IDC_WILDCARD_TEXT};

// The clicks build on each other, so each row describes the state after all rows up to it.
// Reordering or removing a row changes what the later ones must expect.
TEST_F(Options, ReadOnlyRulesFollowEachClickAndKeepTheTexts) {
    for (const int id : kSwitchedFields) {
        Edit(*dialog, id)->setText(QStringLiteral("text %1").arg(id));
    }
    struct Case {
        int click;
        bool readOnly[6];  // in the order of kSwitchedFields
    };
    // IDC_NO_RENAME toggles the first three fields: the first row unlocks them and the fifth locks
    // them again. IDC_NEW_FOLDER toggles the fourth in the same way. The last two depend on which
    // extension radio is selected, so choosing IDC_EXT_OTHER or IDC_WILDCARD unlocks its own field
    // and locks the other, and any other choice in that group locks both.
    const Case cases[] = {
        {IDC_NO_RENAME, {false, false, false, true, true, true}},
        {IDC_NEW_FOLDER, {false, false, false, false, true, true}},
        {IDC_EXT_OTHER, {false, false, false, false, false, true}},
        {IDC_WILDCARD, {false, false, false, false, true, false}},
        {IDC_NO_RENAME, {true, true, true, false, true, false}},
        {IDC_EXT_GIF, {true, true, true, false, true, true}},
        {IDC_NEW_FOLDER, {true, true, true, true, true, true}},
        {IDC_WILDCARD, {true, true, true, true, true, false}},
        {IDC_ALL_FILES, {true, true, true, true, true, true}},
        {IDC_EXT_OTHER, {true, true, true, true, false, true}},
        {IDC_EXT_JPG, {true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        Click(*dialog, c.click);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(Edit(*dialog, kSwitchedFields[i])->isReadOnly(), c.readOnly[i])
                << "after a click on " << c.click << ", field " << kSwitchedFields[i];
        }
    }
    // Locking a field must not clear it: the user's text has to be there when the field is
    // unlocked again.
    for (const int id : kSwitchedFields) {
        EXPECT_EQ(Edit(*dialog, id)->text(), QStringLiteral("text %1").arg(id));
    }
}

// The status label serves as the probe: a refresh writes a new status, so a label that still reads
// "before" means that no refresh ran.
TEST_F(Options, OnlyOptionsThatChangeTheListRefreshIt) {
    folder.MakeFile("a.jpg");
    // Without a source each refreshing click would show a message asking for one, and the check
    // for an empty sink below would fail.
    ChooseSource(folder.Path());
    struct Case {
        int id;
        bool refreshes;
    };
    // Each radio is clicked twice in a row: a click on the selected one refreshes again.
    const Case cases[] = {
        {IDC_REFRESH, true},     {IDC_NO_RENAME, true},    {IDC_NO_RENAME, true},
        {IDC_SUBFOLDERS, true},  {IDC_SUBFOLDERS, true},   {IDC_EXT_OTHER, true},
        {IDC_WILDCARD, true},    {IDC_EXT_BMP, true},      {IDC_EXT_GIF, true},
        {IDC_EXT_TXT, true},     {IDC_ALL_FILES, true},    {IDC_MEDIA_FILES, true},
        {IDC_MEDIA_FILES, true}, {IDC_EXT_JPG, true},      {IDC_EXT_JPG, true},
        {IDC_SORT_DATE, true},   {IDC_SORT_NATURAL, true}, {IDC_SORT_NATURAL, true},
        {IDC_SORT_TAKEN, true},  {IDC_SORT_TAKEN, true},   {IDC_SORT_NONE, true},
        {IDC_SORT_NAME, true},   {IDC_SORT_NAME, true},    {IDC_CASE_KEEP, true},
        {IDC_CASE_UPPER, true},  {IDC_CASE_LOWER, true},   {IDC_NEW_FOLDER, false},
        {IDC_NEW_FOLDER, false}, {IDC_DELETE_SRC, false},  {IDC_WRITE_LIST, false},
        {IDC_PREVIEW, false},
    };
    for (const Case& c : cases) {
        // Set again for each case, or the status left by an earlier refresh would count for this
        // click.
        Label(*dialog, IDC_STATUS)->setText(QStringLiteral("before"));
        Click(*dialog, c.id);
        EXPECT_EQ(Label(*dialog, IDC_STATUS)->text() != QStringLiteral("before"), c.refreshes)
            << c.id;
    }
    EXPECT_TRUE(sink.shown.empty());

    // Typing and clicking a column header start nothing either.
    Label(*dialog, IDC_STATUS)->setText(QStringLiteral("before"));
    // The table clicked this box twice, which left the number and prefix fields read-only. This
    // third click unlocks them so that they take the typing.
    Click(*dialog, IDC_NO_RENAME);
    // The click above refreshed the list itself, so the probe text has to be put back.
    Label(*dialog, IDC_STATUS)->setText(QStringLiteral("before"));
    for (const int id : {IDC_PREFIX, IDC_START_NO, IDC_DIGITS}) {
        QTest::keyClicks(Edit(*dialog, id), "7");
    }
    QHeaderView* header = List(*dialog)->horizontalHeader();
    // The section position is relative to the header's viewport, which is why the click goes there
    // and not to the header. The point lies inside the second column.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    EXPECT_EQ(Label(*dialog, IDC_STATUS)->text(), QStringLiteral("before"));
    // Shows that the keys really reached the field; otherwise the unchanged status would prove
    // nothing.
    EXPECT_EQ(Edit(*dialog, IDC_PREFIX)->text(), QStringLiteral("7"));
}

TEST_F(Options, DigitFieldsTakeDigitsOnly) {
    // Unlocks the fields first, since a read-only field ignores typed keys.
    Click(*dialog, IDC_NO_RENAME);
    for (const int id : {IDC_START_NO, IDC_DIGITS}) {
        Edit(*dialog, id)->clear();
        // The letter and the minus are dropped one by one while the digits around them stay, so
        // "1a-2" becomes "12" and a negative start cannot be typed.
        QTest::keyClicks(Edit(*dialog, id), "1a-2");
        EXPECT_EQ(Edit(*dialog, id)->text(), QStringLiteral("12")) << id;
    }
}

// The three groups must be independent: a click moves the choice within its own group and leaves
// the other two as they were.
TEST_F(Options, EachRadioGroupChecksOnlyItsClickedButton) {
    const std::vector<std::vector<int>> groups = {
        {IDC_EXT_JPG, IDC_EXT_BMP, IDC_EXT_TXT, IDC_EXT_GIF, IDC_EXT_OTHER, IDC_ALL_FILES,
         IDC_MEDIA_FILES, IDC_WILDCARD},
        {IDC_CASE_KEEP, IDC_CASE_LOWER, IDC_CASE_UPPER},
        {IDC_SORT_NAME, IDC_SORT_NATURAL, IDC_SORT_DATE, IDC_SORT_TAKEN, IDC_SORT_NONE},
    };
    // The choice expected in each group. The entries for case and sort order must match the
    // dialog's starting state, because they are compared before their groups are clicked; the
    // first entry is overwritten before any comparison.
    std::vector<int> checked = {IDC_EXT_JPG, IDC_CASE_LOWER, IDC_SORT_NAME};
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (const int clicked : groups[g]) {
            Click(*dialog, clicked);
            checked[g] = clicked;
            // Goes through all groups after each click, not just the clicked one, to catch a
            // button that clears a choice elsewhere.
            for (std::size_t other = 0; other < groups.size(); ++other) {
                for (const int id : groups[other]) {
                    EXPECT_EQ(Button(*dialog, id)->isChecked(), id == checked[other])
                        << "after a click on " << clicked << ", button " << id;
                }
            }
        }
    }
}

TEST_F(Options, WithoutASourceEveryRefreshingClickAsksForOne) {
    for (const int id : {IDC_NO_RENAME, IDC_SUBFOLDERS, IDC_EXT_OTHER, IDC_WILDCARD, IDC_EXT_TXT,
                         IDC_SORT_DATE, IDC_SORT_NATURAL, IDC_SORT_TAKEN, IDC_CASE_UPPER}) {
        // Emptied for each click so that the count of 1 belongs to this click alone.
        sink.shown.clear();
        Click(*dialog, id);
        ASSERT_EQ(sink.shown.size(), 1u) << id;
        EXPECT_EQ(sink.shown[0].text, "元フォルダを選択してください");
    }
    // The read-only rules were applied all the same.
    EXPECT_FALSE(Edit(*dialog, IDC_PREFIX)->isReadOnly());
    // IDC_EXT_OTHER unlocked this field, but the later clicks on IDC_WILDCARD and IDC_EXT_TXT
    // moved the choice on and locked it again.
    EXPECT_TRUE(Edit(*dialog, IDC_OTHER_EXT)->isReadOnly());
}

// --- Folder pickers --------------------------------------------------------------

TEST_F(Options, ChoosingTheFirstSourceAlsoSetsTheDestination) {
    folder.MakeFile("a.jpg");
    ChooseSource(folder.Path());
    // The source field was still empty, so the picker was given an empty starting folder.
    EXPECT_EQ(picker.openedAt, (std::vector<std::string>{""}));
    EXPECT_EQ(Edit(*dialog, IDC_SRC_FOLDER)->text().toStdString(), folder.Path());
    EXPECT_EQ(Edit(*dialog, IDC_DST_FOLDER)->text().toStdString(), folder.Path());
    EXPECT_EQ(ShownNames(*dialog), (std::vector<QString>{"a.jpg"}));

    // Another source: the destination stays, the list follows the source, and
    // the picker opens at the folder in the field.
    TempFolder other;
    other.MakeFile("b.jpg");
    ChooseSource(other.Path());
    EXPECT_EQ(picker.openedAt.back(), folder.Path());
    EXPECT_EQ(Edit(*dialog, IDC_SRC_FOLDER)->text().toStdString(), other.Path());
    // Only an empty destination is filled from the source; one already set is kept.
    EXPECT_EQ(Edit(*dialog, IDC_DST_FOLDER)->text().toStdString(), folder.Path());
    EXPECT_EQ(ShownNames(*dialog), (std::vector<QString>{"b.jpg"}));
}

TEST_F(Options, ChoosingOnlyADestinationAlsoSetsAndListsTheSource) {
    folder.MakeFile("a.jpg");
    // The answer is queued before the click, because the picker asks for it while the click is
    // being handled.
    picker.answers.push_back(folder.Path());
    Click(*dialog, IDC_BROWSE_DST);
    EXPECT_EQ(Edit(*dialog, IDC_DST_FOLDER)->text().toStdString(), folder.Path());
    EXPECT_EQ(Edit(*dialog, IDC_SRC_FOLDER)->text().toStdString(), folder.Path());
    EXPECT_EQ(ShownNames(*dialog), (std::vector<QString>{"a.jpg"}));

    // With a source set, a new destination changes nothing else.
    TempFolder other;
    other.MakeFile("b.jpg");
    // Marks the status so that a refresh caused by the new destination would show.
    Label(*dialog, IDC_STATUS)->setText(QStringLiteral("before"));
    picker.answers.push_back(other.Path());
    Click(*dialog, IDC_BROWSE_DST);
    EXPECT_EQ(picker.openedAt.back(), folder.Path());
    EXPECT_EQ(Edit(*dialog, IDC_DST_FOLDER)->text().toStdString(), other.Path());
    EXPECT_EQ(Edit(*dialog, IDC_SRC_FOLDER)->text().toStdString(), folder.Path());
    EXPECT_EQ(Label(*dialog, IDC_STATUS)->text(), QStringLiteral("before"));
    EXPECT_EQ(ShownNames(*dialog), (std::vector<QString>{"a.jpg"}));
}

TEST_F(Options, CancellingAPickerChangesNothing) {
    for (const int button : {IDC_BROWSE_SRC, IDC_BROWSE_DST}) {
        // An empty optional stands for a picker closed without a choice.
        picker.answers.push_back(std::nullopt);
        Click(*dialog, button);
        EXPECT_TRUE(Edit(*dialog, IDC_SRC_FOLDER)->text().isEmpty());
        EXPECT_TRUE(Edit(*dialog, IDC_DST_FOLDER)->text().isEmpty());
        EXPECT_EQ(Label(*dialog, IDC_STATUS)->text(), QStringLiteral("未検索"));
        // No override cursor, such as a wait cursor, may remain after a cancelled choice.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    // Both clicks did open the picker, so the unchanged fields come from the cancelling and not
    // from a dead button.
    EXPECT_EQ(picker.openedAt.size(), 2u);
    EXPECT_TRUE(sink.shown.empty());
}

// --- Right click ------------------------------------------------------------------

TEST_F(Options, RightClickTakesTheNameAndExtensionIntoTheFilterFields) {
    folder.MakeFile("photo.JPG");
    folder.MakeFile("noext");
    folder.MakeFile("trailing.");
    Click(*dialog, IDC_ALL_FILES);  // asks for a source first
    ChooseSource(folder.Path());
    // Fixes the row numbers used in the table below: noext is 0, photo.JPG is 1 and trailing. is
    // 2.
    ASSERT_EQ(ShownNames(*dialog), (std::vector<QString>{"noext", "photo.JPG", "trailing."}));

    // No row picked yet: nothing happens.
    Edit(*dialog, IDC_OTHER_EXT)->setText(QStringLiteral("old"));
    Edit(*dialog, IDC_WILDCARD_TEXT)->setText(QStringLiteral("old"));
    // Row -1 stands for a right click with no row picked.
    RightClickRow(*dialog, -1);
    EXPECT_EQ(Edit(*dialog, IDC_WILDCARD_TEXT)->text(), QStringLiteral("old"));

    struct Case {
        int row;
        const char* wildcard;
        const char* extension;
    };
    // photo.JPG comes first to replace "old" with "JPG". The other two names have no text after a
    // dot, so the extension field must keep "JPG" while the wildcard field still follows each
    // name.
    const Case cases[] = {
        {1, "*photo.JPG*", "JPG"},
        {0, "*noext*", "JPG"},
        {2, "*trailing.*", "JPG"},
    };
    for (const Case& c : cases) {
        Label(*dialog, IDC_STATUS)->setText(QStringLiteral("before"));
        RightClickRow(*dialog, c.row);
        // The right click also moves the selection mark to its row.
        EXPECT_EQ(List(*dialog)->SelectionMark(), c.row);
        EXPECT_EQ(Edit(*dialog, IDC_WILDCARD_TEXT)->text(), QString::fromUtf8(c.wildcard));
        EXPECT_EQ(Edit(*dialog, IDC_OTHER_EXT)->text(), QString::fromUtf8(c.extension));
        // Written into read-only fields; no option changes and no refresh.
        EXPECT_TRUE(Edit(*dialog, IDC_WILDCARD_TEXT)->isReadOnly());
        EXPECT_TRUE(Button(*dialog, IDC_ALL_FILES)->isChecked());
        EXPECT_EQ(Label(*dialog, IDC_STATUS)->text(), QStringLiteral("before"));
    }
}

// The list can show more rows than the catalog holds, so a row number has to be compared with the
// catalog's count before its entry is read.
TEST_F(Options, RightClickIgnoresRowsTheCatalogNoLongerHolds) {
    folder.MakeFile("a.jpg");
    folder.MakeFile("b.jpg");
    ChooseSource(folder.Path());
    ClickRow(*dialog, 1);
    // The catalog now holds one entry while the list still shows two rows, as
    // after a refused refresh.
    dialog->Catalog().count = 1;
    // Row 1 is outside a count of 1 and is ignored, although the list still shows it.
    RightClickRow(*dialog, 1);
    EXPECT_TRUE(Edit(*dialog, IDC_WILDCARD_TEXT)->text().isEmpty());
    // Row 0 is still within the count, so the same click works there; this shows that the row
    // above was refused for its number alone.
    RightClickRow(*dialog, 0);
    EXPECT_EQ(Edit(*dialog, IDC_WILDCARD_TEXT)->text(), QStringLiteral("*a.jpg*"));
}

}  // namespace
}  // namespace tessaly::test
