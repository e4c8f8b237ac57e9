// The list refresh: its errors, the capacity check, the pattern, and what the
// list shows after a fill.
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <string>

#include "file_catalog.h"
#include "file_list_view.h"
#include "folder_scan.h"
#include "resource_ids.h"
#include "ui_test_support.h"

namespace tessaly::test {
namespace {

using ListRefresh = DialogTest;

QString Status(const CMainDlg& dialog) {
    return Label(dialog, IDC_STATUS)->text();
}

// Makes `count` files named f000.jpg, f001.jpg, ... in `folder`.
void MakeJpegs(const TempFolder& folder, int count) {
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "f%03d.jpg", i);
        folder.MakeFile(name);
    }
}

TEST_F(ListRefresh, WithoutASourceFolderChangesNothing) {
    dialog->Catalog().Append({"/old", "kept.jpg", "kept.jpg", "2020/01/01 00:00:00"});
    dialog->Catalog().count = 1;
    Click(*dialog, IDC_REFRESH);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(sink.shown[0].text, "元フォルダを選択してください");
    EXPECT_EQ(Status(*dialog), QStringLiteral("未検索"));
    EXPECT_EQ(dialog->Catalog().count, 1);
    EXPECT_EQ(dialog->Catalog().At(0).name, "kept.jpg");
    EXPECT_TRUE(ShownRows(*dialog).empty());
}

TEST_F(ListRefresh, ShowsEachEntryWithItsPlannedNameInNameOrder) {
    folder.MakeFile("b.JPG", "", 1700000000);
    folder.MakeFile("A.jpg", "", 1600000000);
    folder.MakeFile("c.jpg", "", 1650000000);
    folder.MakeFile("notes.txt");
    ChooseSource(folder.Path());

    EXPECT_TRUE(sink.shown.empty());
    EXPECT_EQ(Status(*dialog), QStringLiteral("3個のファイルが対象です。"));
    const QString path = QString::fromStdString(folder.Path());
    // Renaming is off at start: the names stay, their extensions become small.
    // Each row shows its file's time, looked up as the row is shown.
    const auto timeOf = [](time_t seconds) {
        return QString::fromStdString(FormatModifiedTime(seconds));
    };
    const std::vector<std::vector<QString>> expected = {
        {path, "A.jpg", "A.jpg", timeOf(1600000000)},
        {path, "b.JPG", "b.jpg", timeOf(1700000000)},
        {path, "c.jpg", "c.jpg", timeOf(1650000000)},
    };
    EXPECT_EQ(ShownRows(*dialog), expected);
    EXPECT_EQ(dialog->Catalog().At(0).name, "A.jpg");
    EXPECT_TRUE(dialog->Catalog().At(1).modified.empty());

    // Renaming on with a prefix: numbered names.
    Click(*dialog, IDC_NO_RENAME);
    Edit(*dialog, IDC_PREFIX)->setText(QStringLiteral("旅"));
    Click(*dialog, IDC_REFRESH);
    EXPECT_EQ(ShownRows(*dialog)[1][2], QStringLiteral("旅00002.jpg"));
}

TEST_F(ListRefresh, CapacityCheckGuardsTheNumbering) {
    struct Case {
        const char* what;
        int files;
        const char* digits;
        const char* start;
        bool renaming;
        bool refused;
    };
    const Case cases[] = {
        {"99 files fit 2 digits", 99, "2", "1", true, false},
        {"100 files do not fit 2 digits", 100, "2", "1", true, true},
        {"from 0, 100 files fit 2 digits", 100, "2", "0", true, false},
        {"one file does not fit 0 digits", 1, "0", "1", true, true},
        {"an empty folder fits 0 digits", 0, "0", "1", true, false},
        {"without renaming nothing is counted", 100, "2", "1", false, false},
        {"without renaming 0 digits are fine", 1, "0", "1", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sink.shown.clear();
        TempFolder files;
        MakeJpegs(files, c.files);
        TempFolder previous;
        MakeJpegs(previous, 2);
        // A first fill from another folder, with the renaming of the case.
        if (Button(*dialog, IDC_NO_RENAME)->isChecked() == c.renaming) {
            Click(*dialog, IDC_NO_RENAME);
            sink.shown.clear();
        }
        Edit(*dialog, IDC_DIGITS)->setText(QStringLiteral("5"));
        Edit(*dialog, IDC_START_NO)->setText(QStringLiteral("1"));
        ChooseSource(previous.Path());
        ASSERT_EQ(ShownRows(*dialog).size(), 2u);

        Edit(*dialog, IDC_DIGITS)->setText(QString::fromUtf8(c.digits));
        Edit(*dialog, IDC_START_NO)->setText(QString::fromUtf8(c.start));
        picker.answers.push_back(files.Path());
        Click(*dialog, IDC_BROWSE_SRC);
        EXPECT_EQ(Status(*dialog),
                  QString::number(c.files) + QStringLiteral("個のファイルが対象です。"));
        EXPECT_EQ(dialog->Catalog().count, c.files);
        if (c.refused) {
            ASSERT_EQ(sink.shown.size(), 1u);
            EXPECT_EQ(sink.shown[0].icon, MessageIcon::Error);
            EXPECT_EQ(sink.shown[0].text, "付番可能数を超えています");
            EXPECT_EQ(ShownRows(*dialog).size(), 2u) << "the list keeps its rows";
        } else {
            EXPECT_TRUE(sink.shown.empty());
            EXPECT_EQ(ShownRows(*dialog).size(), static_cast<std::size_t>(c.files));
        }
    }
}

TEST_F(ListRefresh, EmptyDigitAndStartFieldsCountAsFiveAndOne) {
    folder.MakeFile("a.jpg");
    folder.MakeFile("b.jpg");
    Click(*dialog, IDC_NO_RENAME);
    sink.shown.clear();
    Edit(*dialog, IDC_DIGITS)->clear();
    Edit(*dialog, IDC_START_NO)->clear();
    ChooseSource(folder.Path());
    ASSERT_EQ(ShownRows(*dialog).size(), 2u);
    EXPECT_EQ(ShownRows(*dialog)[0][2], QStringLiteral("00001.jpg"));
    EXPECT_EQ(ShownRows(*dialog)[1][2], QStringLiteral("00002.jpg"));
    EXPECT_TRUE(Edit(*dialog, IDC_DIGITS)->text().isEmpty());
    EXPECT_TRUE(Edit(*dialog, IDC_START_NO)->text().isEmpty());
}

TEST_F(ListRefresh, PatternFollowsTheFilterGroup) {
    struct Case {
        int radio;
        const char* otherExtension;
        const char* wildcard;
        ScanPatterns pattern;
    };
    const Case cases[] = {
        {IDC_EXT_BMP, "", "", "*.bmp"},
        {IDC_EXT_GIF, "", "", "*.gif"},
        {IDC_EXT_TXT, "", "", "*.txt"},
        {IDC_EXT_JPG, "", "", "*.jpg"},
        {IDC_ALL_FILES, "", "", "*"},
        {IDC_EXT_OTHER, "png", "", "*.png"},
        {IDC_EXT_OTHER, "", "", "*."},
        // One extension is taken as typed, blanks and all; a list is split.
        {IDC_EXT_OTHER, " png", "", "*. png"},
        {IDC_EXT_OTHER, "jpg;jpeg, cr2,,.MOV", "", {"*.jpg", "*.jpeg", "*.cr2", "*.MOV"}},
        {IDC_WILDCARD, "", "IMG_0?1*", "IMG_0?1*"},
        {IDC_WILDCARD, "", "a;b,c", "a;b,c"},
        {IDC_WILDCARD, "", "", ""},
    };
    for (const Case& c : cases) {
        Edit(*dialog, IDC_OTHER_EXT)->setText(QString::fromUtf8(c.otherExtension));
        Edit(*dialog, IDC_WILDCARD_TEXT)->setText(QString::fromUtf8(c.wildcard));
        Click(*dialog, c.radio);
        EXPECT_EQ(dialog->BuildScanPattern(), c.pattern) << c.radio;
    }
}

TEST_F(ListRefresh, ListsWhatThePatternSelects) {
    folder.MakeFile("a.jpg");
    folder.MakeFile("b.png");
    folder.MakeFile("c.PNG");
    folder.MakeFile("sub/d.png");
    ChooseSource(folder.Path());
    Click(*dialog, IDC_EXT_OTHER);  // the extension field is empty: "*."
    EXPECT_TRUE(ShownNames(*dialog).empty());
    QTest::keyClicks(Edit(*dialog, IDC_OTHER_EXT), "png");
    Click(*dialog, IDC_EXT_OTHER);
    EXPECT_EQ(ShownNames(*dialog), (std::vector<QString>{"b.png", "c.PNG"}));
    Click(*dialog, IDC_SUBFOLDERS);
    const std::vector<QString> names = ShownNames(*dialog);
    ASSERT_EQ(names, (std::vector<QString>{"b.png", "c.PNG", "d.png"}));
    // Each row shows its own folder, also where rows of two folders meet.
    const QAbstractItemModel* rows = List(*dialog)->model();
    for (int row = 0; row < 3; ++row) {
        const QString path = QString::fromStdString(
            names[static_cast<std::size_t>(row)] == "d.png" ? folder.At("sub") : folder.Path());
        EXPECT_EQ(rows->index(row, 0).data().toString(), path) << row;
    }
}

TEST_F(ListRefresh, AFillClearsTheSelectionAndThePreview) {
    folder.MakeFile("a.jpg");
    folder.MakeFile("b.jpg");
    ChooseSource(folder.Path());
    ClickRow(*dialog, 1);
    ASSERT_EQ(List(*dialog)->SelectionMark(), 1);
    ASSERT_EQ(dialog->LastSelected(), 1);
    dialog->HoldPreviewImage();
    for (const int id : {IDC_FOLDER_NAME, IDC_FILE_NAME, IDC_IMAGE_INFO, IDC_PREVIEW}) {
        Label(*dialog, id)->setText(QStringLiteral("shown"));
    }

    Click(*dialog, IDC_REFRESH);
    EXPECT_EQ(List(*dialog)->SelectionMark(), -1);
    EXPECT_TRUE(List(*dialog)->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(dialog->LastSelected(), -1);
    EXPECT_FALSE(dialog->HoldsPreviewImage());
    for (const int id : {IDC_FOLDER_NAME, IDC_FILE_NAME, IDC_IMAGE_INFO, IDC_PREVIEW}) {
        EXPECT_TRUE(Label(*dialog, id)->text().isEmpty()) << id;
    }

    // Taking the focus with Tab does not pick a row either.
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    Button(*dialog, IDC_REFRESH)->setFocus();
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(dialog->focusWidget(), List(*dialog));
    EXPECT_EQ(List(*dialog)->SelectionMark(), -1);
}

// The refresh scans on a worker thread, which never touches a control (Qt
// allows widgets on the window's thread only): the options are read before
// the scan starts, and each refresh follows the controls as they are then.
TEST_F(ListRefresh, EachRefreshFollowsTheControlsReadOnTheWindowsThread) {
    folder.MakeFile("a.jpg", "", 1700000000);
    folder.MakeFile("b.jpg", "", 1600000000);
    folder.MakeFile("sub/c.jpg");
    ChooseSource(folder.Path());
    Click(*dialog, IDC_NO_RENAME);
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<QString> names;  // the planned names shown
    };
    const std::vector<Case> cases = {
        {"a prefix",
         [&] { Edit(*dialog, IDC_PREFIX)->setText(QStringLiteral("P")); },
         {"P00001.jpg", "P00002.jpg"}},
        {"fewer digits",
         [&] { Edit(*dialog, IDC_DIGITS)->setText(QStringLiteral("2")); },
         {"P01.jpg", "P02.jpg"}},
        {"by date", [&] { Click(*dialog, IDC_SORT_DATE); }, {"P01.jpg", "P02.jpg"}},
        {"with subfolders",
         [&] { Click(*dialog, IDC_SUBFOLDERS); },
         {"P01.jpg", "P02.jpg", "P03.jpg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        Click(*dialog, IDC_REFRESH);
        std::vector<QString> names;
        for (const std::vector<QString>& row : ShownRows(*dialog)) {
            names.push_back(row[2]);
        }
        EXPECT_EQ(names, c.names);
    }
    // Ordered by date, the older b.jpg comes first.
    EXPECT_EQ(dialog->Catalog().At(0).name, "b.jpg");
}

TEST_F(ListRefresh, ListKeepsItsOwnCopyOfTheTexts) {
    folder.MakeFile("a.jpg");
    ChooseSource(folder.Path());
    dialog->Catalog().At(0).name = "changed.jpg";
    dialog->Catalog().Clear();
    EXPECT_EQ(ShownNames(*dialog), (std::vector<QString>{"a.jpg"}));
}

TEST_F(ListRefresh, NamesThatAreNoValidTextStayExactBytes) {
    const std::string name = "bad\xff\xfe name.jpg";
    folder.MakeFile(name);
    ChooseSource(folder.Path());
    ASSERT_EQ(dialog->Catalog().count, 1);
    EXPECT_EQ(dialog->Catalog().At(0).name, name);
    EXPECT_EQ(ShownNames(*dialog)[0], QStringLiteral("bad\\xFF\\xFE name.jpg"));

    // The right click takes the exact bytes into the pattern field.
    RightClickRow(*dialog, 0);
    Click(*dialog, IDC_WILDCARD);
    EXPECT_EQ(dialog->BuildScanPattern(), "*" + name + "*");
    EXPECT_EQ(ShownNames(*dialog).size(), 1u);
}

// Notes which cursor the program shows whenever it shows a message.
class CursorSink : public RecordingSink {
public:
    void Show(MessageIcon icon, std::string_view text) override {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        cursors.push_back(cursor != nullptr ? cursor->shape() : Qt::BlankCursor);
        RecordingSink::Show(icon, text);
    }

    std::vector<Qt::CursorShape> cursors;
};

TEST(ListRefreshCursor, TheScanRunsUnderTheWaitCursor) {
    CursorSink cursorSink;
    ScriptedPicker picker;
    TestDialog dialog(&cursorSink, &picker);
    dialog.show();
    TempFolder folder;
    folder.MakeFile("a.jpg");
    Click(dialog, IDC_NO_RENAME);  // no folder yet: refused before any scan
    Edit(dialog, IDC_DIGITS)->setText(QStringLiteral("0"));
    picker.answers.push_back(folder.Path());
    Click(dialog, IDC_BROWSE_SRC);  // one file does not fit 0 digits
    EXPECT_EQ(cursorSink.cursors, (std::vector<Qt::CursorShape>{Qt::BlankCursor, Qt::WaitCursor}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace tessaly::test
