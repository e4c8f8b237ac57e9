// Enter and Esc, the exit question, message boxes, Qt's own texts, and the
// program's run from start to exit.
#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "app_language.h"
#include "batch_run.h"
#include "file_list_view.h"
#include "main_app.h"
#include "message_box_sink.h"
#include "resource_ids.h"
#include "ui_test_support.h"

namespace tessaly::test {
namespace {

using Keyboard = DialogTest;
using ExitQuestion = DialogTest;

// Drives the dialog with key presses, clicks and message boxes, and checks what reaches its
// controls, the sink and the exit action. Tests on DialogTest read questions and messages back
// from sink.asked and sink.shown. The MessageBoxes tests raise real boxes, which block the click
// that caused them, so AnswerNextMessageBox has to be called before that click. The last test runs
// the application's own event loop until a confirmed exit ends it.
TEST_F(Keyboard, EnterAndEscReachNoControl) {
    folder.MakeFile("a.jpg");
    ChooseSource(folder.Path());
    dialog->activateWindow();
    // activateWindow() is only a request to the window system. Focus takes effect in an active
    // window, so the test waits here before it relies on setFocus().
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    Click(*dialog, IDC_NO_RENAME);

    QSignalSpy returnPressed(Edit(*dialog, IDC_PREFIX), &QLineEdit::returnPressed);
    QSignalSpy activated(List(*dialog), &QAbstractItemView::activated);
    QSignalSpy refreshClicked(Button(*dialog, IDC_REFRESH), &QAbstractButton::clicked);
    // An item view emits activated on Enter only for a valid current index. Without a clicked row
    // the zero count for the list would prove nothing.
    ClickRow(*dialog, 0);
    for (const int id : {IDC_PREFIX, IDC_REFRESH, IDC_FILE_LIST, IDC_EXIT, IDC_NO_RENAME}) {
        dialog->Item(id)->setFocus();
        // Qt reports the main Return key and the keypad Enter as two different keys, so both are
        // pressed. With Esc that makes 15 presses over the five controls.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(dialog->Item(id), key);
        }
    }
    EXPECT_EQ(returnPressed.count(), 0);
    EXPECT_EQ(activated.count(), 0);
    EXPECT_EQ(refreshClicked.count(), 0);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(sink.asked.empty()) << "Esc asked: " << sink.asked.front();
    EXPECT_TRUE(dialog->isVisible());

    // Space still presses a focused button.
    dialog->Item(IDC_REFRESH)->setFocus();
    QTest::keyClick(dialog->Item(IDC_REFRESH), Qt::Key_Space);
    // The spy still stood at 0 after the key loop, so a count of 1 comes from Space alone.
    EXPECT_EQ(refreshClicked.count(), 1);
}

// An arrow key moves the check to the next button of the same group in its
// direction, running that button's handler as a click does; it never leaves
// the group.
TEST_F(Keyboard, ArrowsMoveWithinARadioGroupAndClickThere) {
    folder.MakeFile("a.jpg");
    ChooseSource(folder.Path());
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    struct Case {
        int from;
        Qt::Key key;
        int to;
        // Whether the move should run a handler that replaces the status text.
        bool refreshes;
    };
    // At the end of a group, from and to are the same button: Down on IDC_SORT_NONE and Left on
    // IDC_CASE_KEEP must change nothing and run no handler.
    const Case cases[] = {
        {IDC_SORT_NAME, Qt::Key_Down, IDC_SORT_NATURAL, true},
        {IDC_SORT_NATURAL, Qt::Key_Down, IDC_SORT_DATE, true},
        {IDC_SORT_DATE, Qt::Key_Down, IDC_SORT_TAKEN, true},
        {IDC_SORT_TAKEN, Qt::Key_Down, IDC_SORT_NONE, true},
        {IDC_SORT_NONE, Qt::Key_Down, IDC_SORT_NONE, false},
        {IDC_SORT_NONE, Qt::Key_Up, IDC_SORT_TAKEN, true},
        {IDC_CASE_LOWER, Qt::Key_Up, IDC_CASE_KEEP, true},
        {IDC_CASE_KEEP, Qt::Key_Left, IDC_CASE_KEEP, false},
        {IDC_EXT_JPG, Qt::Key_Right, IDC_EXT_BMP, true},
        {IDC_EXT_BMP, Qt::Key_Down, IDC_EXT_OTHER, true},
    };
    for (const Case& c : cases) {
        Button(*dialog, c.from)->setFocus();
        // Plants a marker. The text differs from it afterwards only if the key press made a
        // handler write a new status.
        Label(*dialog, IDC_STATUS)->setText(QStringLiteral("before"));
        QTest::keyClick(Button(*dialog, c.from), c.key);
        EXPECT_TRUE(Button(*dialog, c.to)->isChecked()) << c.from << " to " << c.to;
        EXPECT_TRUE(Button(*dialog, c.to)->hasFocus()) << c.from << " to " << c.to;
        EXPECT_EQ(Label(*dialog, IDC_STATUS)->text() != QStringLiteral("before"), c.refreshes)
            << c.from << " to " << c.to;
    }
    // Each group kept its own check, and the other-extension handler ran.
    for (const int id : {IDC_EXT_OTHER, IDC_CASE_KEEP, IDC_SORT_TAKEN}) {
        // These are the last targets reached in the three groups by the rows above. If the buttons
        // shared one exclusive group, only one of them could still be checked.
        EXPECT_TRUE(Button(*dialog, id)->isChecked()) << id;
    }
    EXPECT_FALSE(Edit(*dialog, IDC_OTHER_EXT)->isReadOnly());
    EXPECT_TRUE(sink.shown.empty());
}

// No answer is queued in the sink, and a question then counts as No.
TEST_F(ExitQuestion, NoKeepsEverything) {
    folder.MakeFile("a.jpg");
    ChooseSource(folder.Path());
    dialog->HoldPreviewImage();
    const auto rows = ShownRows(*dialog);

    // The exit button, the window's close button (Alt+F4, the window menu) and
    // a cancel all ask.
    Click(*dialog, IDC_EXIT);
    dialog->close();
    dialog->reject();
    // The count constructor builds three equal entries, matching one question for each of the
    // three ways to leave.
    EXPECT_EQ(sink.asked, (std::vector<std::string>(3, "終了しますか？")));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->HoldsPreviewImage());
    EXPECT_EQ(ShownRows(*dialog), rows);
    EXPECT_EQ(Edit(*dialog, IDC_SRC_FOLDER)->text().toStdString(), folder.Path());
}

TEST_F(ExitQuestion, YesReleasesThePreviewAndEndsWithStatusZero) {
    std::vector<int> statuses;
    // The exit action stands in for ending the process: it records the status, so the test can go
    // on and check it.
    dialog->SetExitAction([&](int status) { statuses.push_back(status); });
    dialog->HoldPreviewImage();
    sink.answers = {true};
    dialog->close();
    // Comparing the whole vector also proves that the action ran exactly once.
    EXPECT_EQ(statuses, std::vector<int>{0});
    EXPECT_FALSE(dialog->HoldsPreviewImage());
}

// --- Real message boxes -------------------------------------------------------------

class MessageBoxes : public ::testing::Test {
protected:
    // With null in the sink's place the dialog raises real message boxes, while folder choices
    // still come from the scripted picker.
    void SetUp() override {
        dialog = std::make_unique<TestDialog>(nullptr, &picker);
        dialog->SetExitAction([this](int status) { statuses.push_back(status); });
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    // Declared before the dialog, which holds its address: members are destroyed in reverse order,
    // so the picker outlives the dialog.
    ScriptedPicker picker;
    std::unique_ptr<TestDialog> dialog;
    std::vector<int> statuses;
};

TEST_F(MessageBoxes, TheExitQuestionIsAYesNoBoxWithNoAsDefaultAndEsc) {
    // The checks inside the handler are silently skipped if no box appears; this flag turns that
    // into a failure.
    bool seen = false;
    AnswerNextMessageBox([&](QMessageBox& box) {
        seen = true;
        EXPECT_EQ(box.windowTitle(), ProgramName());
        EXPECT_EQ(box.text(), QStringLiteral("終了しますか？"));
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), box.button(QMessageBox::No));
        EXPECT_EQ(box.escapeButton(), box.button(QMessageBox::No));
        // Esc presses the escape button, here No, so no status is recorded and the window stays.
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    Click(*dialog, IDC_EXIT);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(statuses.empty());
    EXPECT_TRUE(dialog->isVisible());

    AnswerNextMessageBox([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    Click(*dialog, IDC_EXIT);
    EXPECT_EQ(statuses, std::vector<int>{0});
}

TEST_F(MessageBoxes, ErrorsShowTheErrorIconAndOk) {
    bool seen = false;
    AnswerNextMessageBox([&](QMessageBox& box) {
        seen = true;
        EXPECT_EQ(box.windowTitle(), ProgramName());
        EXPECT_EQ(box.text(), QStringLiteral("元フォルダを選択してください"));
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        box.button(QMessageBox::Ok)->click();
    });
    Click(*dialog, IDC_REFRESH);
    EXPECT_TRUE(seen);

    // A box that comes up during the wait cursor is answered with the pointer.
    TempFolder folder;
    folder.MakeFile("a.jpg");
    AnswerNextMessageBox([](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
    Click(*dialog, IDC_NO_RENAME);  // no folder yet
    // With 0 digits not even one number fits, so the single file in the picked folder already
    // exceeds the limit and raises the box.
    Edit(*dialog, IDC_DIGITS)->setText(QStringLiteral("0"));
    picker.answers.push_back(folder.Path());
    // Stays empty if the box never comes up, and the comparison with the arrow then fails.
    std::optional<Qt::CursorShape> cursor;
    AnswerNextMessageBox([&](QMessageBox& box) {
        EXPECT_EQ(box.text(), QStringLiteral("付番可能数を超えています"));
        cursor = QGuiApplication::overrideCursor()->shape();
        box.button(QMessageBox::Ok)->click();
    });
    Click(*dialog, IDC_BROWSE_SRC);
    EXPECT_EQ(cursor, Qt::ArrowCursor);
    // A null override cursor means that both the wait cursor and the arrow laid over it were taken
    // off again.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The program's own start-up chose the window's language from the locale and
// installed its texts and Qt's: Japanese in C and Japanese locales, a
// translation's language in its own, English in any other (the suite also
// runs this test under C, English, Japanese, German and Chinese locales). No
// window mixes two languages.
TEST(QtTexts, SpeakTheWindowsLanguage) {
    struct Expected {
        Language language;
        const char* yes;
        const char* no;
        const char* run;
        const char* count;
    };
    const Expected table[] = {
        {Language::Japanese, "はい", "いいえ", "実行", "2個のファイルが対象です。"},
        {Language::English, "Yes", "No", "Run", "2 files selected."},
        {Language::German, "Ja", "Nein", "Ausführen", "2 Dateien ausgewählt."},
        {Language::SimplifiedChinese, "是", "否", "执行", "已选择 2 个文件。"},
    };
    const Language language = LanguageOfEnvironment();
    const Expected* expected = nullptr;
    for (const Expected& row : table) {
        if (row.language == language) {
            expected = &row;
        }
    }
    // A language without a row stops the test here, before the null pointer would be used.
    ASSERT_NE(expected, nullptr) << "no expected texts for " << LanguageCode(language);
    if (language != Language::English) {
        // This separate translator only shows that Qt's texts for the language can be loaded. It
        // is removed at once, so the button texts below come from the start-up's translators.
        // English needs none, being the language of Qt's source texts.
        QTranslator translations;
        ASSERT_TRUE(CMainApp::LoadQtTranslations(translations, CMainApp::WindowLanguage()))
            << "install qt6-translations-l10n";
        QCoreApplication::removeTranslator(&translations);
    }
    QString yes;
    QString no;
    AnswerNextMessageBox([&](QMessageBox& box) {
        // The texts are copied while the box is open, before the click closes it.
        yes = box.button(QMessageBox::Yes)->text();
        no = box.button(QMessageBox::No)->text();
        box.button(QMessageBox::No)->click();
    });
    CMessageBoxSink boxes(nullptr);
    EXPECT_FALSE(boxes.Ask("?"));
    // Tests for containment because Qt's button text can carry an access-key mark, as "&Yes" does.
    EXPECT_TRUE(yes.contains(QString::fromUtf8(expected->yes))) << yes.toStdString();
    EXPECT_TRUE(no.contains(QString::fromUtf8(expected->no))) << no.toStdString();

    // The program's own texts: the dialog's, and a sentence of the code below it.
    const CMainDlg dialog(&boxes);
    EXPECT_EQ(Button(dialog, IDC_EXECUTE)->text(), QString::fromUtf8(expected->run));
    EXPECT_EQ(CountText(2), expected->count);
}

// --- The whole program ------------------------------------------------------------

CMainDlg* ShownDialog() {
    // Picks the first visible CMainDlg; other windows fail the cast, and null means that none is
    // shown.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<CMainDlg*>(window);
            dialog != nullptr && dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

TEST(Program, RunsUntilTheExitIsConfirmedAndEndsWithStatusZero) {
    int questions = 0;
    // Answer No first, then Yes.
    std::function<void()> pressExit = [&] {
        CMainDlg* dialog = ShownDialog();
        // A failure leaves only this lambda. No exit is pressed then, and the guard ends the loop
        // with 3.
        ASSERT_NE(dialog, nullptr);
        AnswerNextMessageBox([&](QMessageBox& box) {
            ++questions;
            box.button(questions == 1 ? QMessageBox::No : QMessageBox::Yes)->click();
            if (questions == 1) {
                // The first Click has not returned yet, so the second press is left to the event
                // loop instead of being nested in it. The run goes: question 1, No, press again,
                // question 2, Yes, status 0.
                QTimer::singleShot(0, pressExit);
            }
        });
        Click(*dialog, IDC_EXIT);
    };
    // Queued before Run() starts; it fires once the event loop is running.
    QTimer::singleShot(0, pressExit);
    // Should the program not end, this ends the loop with another status.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(3); });
    guard.start(20000);
    EXPECT_EQ(TestApp().Run(), 0);
    EXPECT_EQ(questions, 2);
}

}  // namespace
}  // namespace tessaly::test
