// The dialog as it first appears.
#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "file_list_view.h"
#include "resource_ids.h"
#include "run_helpers.h"
#include "ui_test_support.h"

namespace tessaly::test {
namespace {

using StartState = DialogTest;

// Five of the 23 buttons start checked: the move, keeping the names, the jpg extension, lower case
// and sorting by name. A button whose default changes needs its row changed here too. The checks
// are EXPECTs, so one wrong row does not hide the others, and each failure prints the id.
TEST_F(StartState, ChecksOnlyTheDefaultButtons) {
    struct Case {
        int id;
        bool checked;
    };
    const Case cases[] = {
        {IDC_DELETE_SRC, true},    {IDC_NO_RENAME, true},   {IDC_NEW_FOLDER, false},
        {IDC_SUBFOLDERS, false},   {IDC_WRITE_LIST, false}, {IDC_EXT_JPG, true},
        {IDC_EXT_BMP, false},      {IDC_EXT_TXT, false},    {IDC_EXT_GIF, false},
        {IDC_EXT_OTHER, false},    {IDC_ALL_FILES, false},  {IDC_WILDCARD, false},
        {IDC_CASE_KEEP, false},    {IDC_CASE_LOWER, true},  {IDC_CASE_UPPER, false},
        {IDC_SORT_NAME, true},     {IDC_SORT_DATE, false},  {IDC_SORT_NONE, false},
        {IDC_SORT_NATURAL, false}, {IDC_SORT_TAKEN, false}, {IDC_VERIFY, false},
        {IDC_DATE_FOLDERS, false}, {IDC_BACKUP, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Button(*dialog, c.id)->isChecked(), c.checked) << c.id;
    }
}

// All ten fields start read-only, even those that already hold a value, such as the 5 digits. The
// options that open them are off at the start: a click on IDC_DATE_FOLDERS, for one, makes
// IDC_DATE_PATTERN editable.
TEST_F(StartState, FieldsHoldTheirDefaultsUnderTheReadOnlyRules) {
    struct Case {
        int id;
        const char* text;
        bool readOnly;
    };
    const Case cases[] = {
        {IDC_PREFIX, "", true},
        {IDC_START_NO, "1", true},
        {IDC_DIGITS, "5", true},
        {IDC_NEW_FOLDER_NAME, "", true},
        {IDC_OTHER_EXT, "", true},
        {IDC_WILDCARD_TEXT, "", true},
        {IDC_SRC_FOLDER, "", true},
        {IDC_DST_FOLDER, "", true},
        {IDC_DATE_PATTERN, "%Y-%m-%d", true},
        {IDC_BACKUP_FOLDER, "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Edit(*dialog, c.id)->text(), QString::fromUtf8(c.text)) << c.id;
        EXPECT_EQ(Edit(*dialog, c.id)->isReadOnly(), c.readOnly) << c.id;
    }
}

TEST_F(StartState, ShowsNotSearchedAndNoFileInformation) {
    EXPECT_EQ(Label(*dialog, IDC_STATUS)->text(), QStringLiteral("未検索"));
    for (const int id : {IDC_FOLDER_NAME, IDC_FILE_NAME, IDC_IMAGE_INFO, IDC_PREVIEW}) {
        EXPECT_TRUE(Label(*dialog, id)->text().isEmpty()) << id;
    }
    EXPECT_EQ(List(*dialog)->model()->rowCount(), 0);
    // With no rows there is nothing to mark, and -1 is how the list says so; 0 would mean the
    // first row.
    EXPECT_EQ(List(*dialog)->SelectionMark(), -1);
}

TEST_F(StartState, ListShowsFourColumnsInItsColours) {
    CFileListView* list = List(*dialog);
    const QAbstractItemModel* model = list->model();
    // The fifth, each row's folder, shows with folders by date only.
    const char* const headers[] = {"元フォルダ名", "元ファイル名", "先ファイル名", "更新日時",
                                   "先フォルダ名"};
    // An ASSERT, since the hidden-column check and the loop below use the indexes 0 to 4 and mean
    // nothing with another number of columns.
    ASSERT_EQ(model->columnCount(), 5);
    EXPECT_TRUE(list->isColumnHidden(4));
    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(model->headerData(column, Qt::Horizontal).toString(),
                  QString::fromUtf8(headers[column]));
    }
    // Multiplied before it is divided, as 30 / 100 alone is 0 in whole numbers. A contents width
    // of 633 gives 18990 / 100 = 189 for each of the first three columns.
    const int share = list->contentsRect().width() * 30 / 100;
    EXPECT_EQ(list->columnWidth(0), share);
    EXPECT_EQ(list->columnWidth(1), share);
    EXPECT_EQ(list->columnWidth(2), share);
    EXPECT_EQ(list->columnWidth(3), 118);

    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(150, 255, 200));
    EXPECT_EQ(list->palette().color(QPalette::Text), QColor(20, 0, 50));
    EXPECT_TRUE(list->showGrid());
    EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_TRUE(list->horizontalHeader()->sectionsMovable());
    EXPECT_FALSE(list->horizontalHeader()->sectionsClickable());
    EXPECT_FALSE(list->isSortingEnabled());
    EXPECT_FALSE(list->verticalHeader()->isVisible());
}

TEST_F(StartState, IsAFixedWindowWithCaptionIconAndMinimiseBox) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Tessaly Ver 2.0"));
    EXPECT_FALSE(dialog->windowIcon().isNull());
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(StartState, FocusStartsOnTheSourceButtonAndTabFollowsTheTemplate) {
    dialog->activateWindow();
    // The keys below are meant for the active window, so the test ends here if the window never
    // becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    EXPECT_EQ(dialog->focusWidget(), dialog->Item(IDC_BROWSE_SRC));

    // Only the template's tab stops, in template order, and round again.
    const int expected[] = {
        IDC_BROWSE_DST,    IDC_NEW_FOLDER,  IDC_NEW_FOLDER_NAME, IDC_DATE_FOLDERS,
        IDC_DATE_PATTERN,  IDC_BACKUP,      IDC_BROWSE_BACKUP,   IDC_DELETE_SRC,
        IDC_SUBFOLDERS,    IDC_NO_RENAME,   IDC_WRITE_LIST,      IDC_OTHER_EXT,
        IDC_WILDCARD_TEXT, IDC_PREFIX,      IDC_START_NO,        IDC_NEXT_NUMBER,
        IDC_DIGITS,        IDC_GROUP_SHOTS, IDC_SKIP_IMPORTED,   IDC_VERIFY,
        IDC_VIDEO_TIME,    IDC_REFRESH,     IDC_FILE_LIST,       IDC_EXECUTE,
        IDC_EXIT,          IDC_BROWSE_SRC};
    // The array is one walk of 26 steps, the last of which returns to IDC_BROWSE_SRC, where the
    // focus began. Each Tab goes to whatever has the focus at that moment, so after one wrong step
    // the later ones start from the wrong place: the first failure is the one to read.
    for (const int id : expected) {
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(dialog->focusWidget(), dialog->Item(id))
            << "expected " << id << ", got " << dialog->focusWidget()->objectName().toStdString();
    }
}

// The window does not wait for the look for a run to undo: it shows and
// takes the user's clicks while 元に戻す stays disabled, and offers the run
// once the answer comes.
TEST_F(StartState, OffersUndoOnceTheLookAnswersWithoutWaitingForIt) {
    // A finished run gives the look something to find. The fixture's own dialog was made before
    // it, which is why a second dialog is opened below.
    folder.MakeFile("src/a.jpg", "A");
    folder.MakeFolder("dst");
    static_cast<void>(RunConfirmed(Renumbering(folder.At("src"), folder.At("dst"), false)));

    // Shared with the look, which may outlive this body until the window goes.
    const auto release = std::make_shared<std::atomic<bool>>(false);
    // Set by the observer once the look has reached it, so that the body can tell a look being
    // held from one that has not begun.
    const auto looking = std::make_shared<std::atomic<bool>>(false);
    // However a check below ends, the look is let go before the window is,
    // and later windows look unhindered.
    const std::shared_ptr<void> letGo(nullptr, [release](void*) {
        *release = true;
        // A shared_ptr calls the deleter it was given even for a null pointer, so this also runs
        // when a failed ASSERT returns from the body early.
        CMainDlg::SetUndoLookObserver({});
    });
    // Installed before the new dialog is made, so that its look cannot slip past unheld.
    CMainDlg::SetUndoLookObserver([release, looking] {
        *looking = true;
        // Holds the look until the body lets it go. On the window's own thread this loop would
        // never end, as release is set further down on that thread.
        while (!*release) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    // The new dialog is complete before the assignment destroys the fixture's old one, so for a
    // moment both exist.
    dialog = std::make_unique<TestDialog>(&sink, &picker);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // Waits while events are still handled. Without this the disabled button below might only show
    // that the look had not started.
    ASSERT_TRUE(QTest::qWaitFor([&] { return looking->load(); }));
    EXPECT_FALSE(Button(*dialog, IDC_UNDO)->isEnabled());
    EXPECT_FALSE(dialog->UndoAnswerKnown());
    // A real click, whose effect can show only if the window handles input while the look is held.
    // The undo button is checked again afterwards, since handling the click must not enable it.
    Click(*dialog, IDC_SUBFOLDERS);
    EXPECT_TRUE(Button(*dialog, IDC_SUBFOLDERS)->isChecked());
    EXPECT_FALSE(Button(*dialog, IDC_UNDO)->isEnabled());

    *release = true;
    WaitForUndoAnswer(*dialog);
    EXPECT_TRUE(Button(*dialog, IDC_UNDO)->isEnabled());
}

}  // namespace
}  // namespace tessaly::test
