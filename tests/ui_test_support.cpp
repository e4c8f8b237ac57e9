/*
 * Drives the dialog as a user would and stands in for what lies around it. Scripted objects take
 * the place of the folder picker, the opener and the card service: they record what they were
 * asked and answer with what the test has set. Free functions find controls by id, send mouse
 * events to them and read back the rows shown. The fixture joins both: it hands its scripted
 * objects to a new dialog, shows it, and waits until the dialog is ready before the test body
 * runs.
 */
#include "ui_test_support.h"

#include <utility>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "file_catalog.h"
#include "file_list_view.h"
#include "resource_ids.h"

namespace tessaly::test {

// Answers are used up in the order they were queued; once none is left, the result is nullopt. The
// folder passed in is recorded in either case.
std::optional<std::string> ScriptedPicker::PickFolder(QWidget* /*owner*/,
                                                      const std::string& current) {
    openedAt.push_back(current);
    if (answers.empty()) {
        return std::nullopt;
    }
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer;
}

OpenResult ScriptedOpener::Open(const std::string& path) {
    opened.push_back(path);
    return result;
}

// Sets the members directly, so that a test can have an image held without loading a file.
void TestDialog::HoldPreviewImage() {
    m_image = QImage(4, 4, QImage::Format_RGB32);
    m_imageLoaded = 1;
}

bool TestDialog::HoldsPreviewImage() const {
    return m_imageLoaded == 1 && m_image.has_value();
}

// A missing item and one of another type both give nullptr. The expectation only records the
// failure, so the caller still receives the null pointer.
QAbstractButton* Button(const CMainDlg& dialog, int id) {
    auto* button = qobject_cast<QAbstractButton*>(dialog.Item(id));
    EXPECT_NE(button, nullptr) << id;
    return button;
}

QLineEdit* Edit(const CMainDlg& dialog, int id) {
    auto* edit = qobject_cast<QLineEdit*>(dialog.Item(id));
    EXPECT_NE(edit, nullptr) << id;
    return edit;
}

QLabel* Label(const CMainDlg& dialog, int id) {
    auto* label = qobject_cast<QLabel*>(dialog.Item(id));
    EXPECT_NE(label, nullptr) << id;
    return label;
}

CFileListView* List(const CMainDlg& dialog) {
    return qobject_cast<CFileListView*>(dialog.Item(IDC_FILE_LIST));
}

// The assertion leaves only this function, so after a failure the calling test goes on without the
// click.
void Click(const CMainDlg& dialog, int id) {
    QWidget* item = dialog.Item(id);
    ASSERT_NE(item, nullptr) << id;
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, item->rect().center());
}

namespace {

// A point in viewport coordinates. A negative row means the area below the rows: with a viewport
// 200 high that is (5, 197), which is empty only while the rows do not reach that far down.
QPoint RowPoint(const CFileListView& list, int row) {
    if (row < 0) {
        return {5, list.viewport()->height() - 3};
    }
    return list.visualRect(list.model()->index(row, 1)).center();
}

}  // namespace

void RightClickRow(const CMainDlg& dialog, int row) {
    CFileListView* list = List(dialog);
    const QPoint point = RowPoint(*list, row);
    QTest::mouseClick(list->viewport(), Qt::RightButton, Qt::NoModifier, point);
    // The request for a context menu that the window system sends after the click.
    QContextMenuEvent request(QContextMenuEvent::Mouse, point,
                              list->viewport()->mapToGlobal(point));
    // sendEvent returns only after the handler has finished, so a menu that runs its own event
    // loop there must be closed from within that loop.
    QApplication::sendEvent(list->viewport(), &request);
}

void ClickRow(const CMainDlg& dialog, int row) {
    CFileListView* list = List(dialog);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(*list, row));
}

void DoubleClickRow(const CMainDlg& dialog, int row) {
    CFileListView* list = List(dialog);
    const QPoint point = RowPoint(*list, row);
    // As the window system delivers it: a click, then the second press as a
    // double click, then its release.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

// The cells are numbered by shown column: a hidden column leaves no gap, and those after it move
// up by one.
std::vector<std::vector<QString>> ShownRows(const CMainDlg& dialog) {
    const CFileListView* list = List(dialog);
    const QAbstractItemModel* model = list->model();
    std::vector<std::vector<QString>> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        std::vector<QString> cells;
        for (int column = 0; column < model->columnCount(); ++column) {
            if (list->isColumnHidden(column)) {
                continue;  // not shown
            }
            cells.push_back(model->index(row, column).data().toString());
        }
        rows.push_back(cells);
    }
    return rows;
}

std::vector<QString> ShownNames(const CMainDlg& dialog) {
    std::vector<QString> names;
    for (const std::vector<QString>& row : ShownRows(dialog)) {
        // The second shown column, so at least two must be visible.
        names.push_back(row[1]);
    }
    return names;
}

// Call this before the action that opens the box: a modal box blocks its caller, and the timer
// fires from the event loop that the box runs.
void AnswerNextMessageBox(std::function<void(QMessageBox&)> answer) {
    // Looks for the box every few milliseconds until it is up.
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (box->isVisible()) {
                // Stopped before answering, since an answer that processes events could otherwise
                // be called again. Deletion is deferred because the timer owns the connection
                // whose function is still running.
                poll->stop();
                poll->deleteLater();
                answer(*box);
            }
        }
    });
    poll->start();
}

void DialogTest::SetUp() {
    OpenDialog();
}

// Can be called again within a test for a second dialog on the same scripted objects. The new
// dialog is built before the old one is destroyed, so both exist for a moment.
void DialogTest::OpenDialog() {
    dialog = std::make_unique<TestDialog>(&sink, &picker);
    dialog->SetOpener(&opener);
    dialog->SetCardService(&cards);
    // An exit requested by the dialog becomes a test failure instead of ending the process with
    // all its tests.
    dialog->SetExitAction(
        [](int status) { ADD_FAILURE() << "the program ended with status " << status; });
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    WaitForUndoAnswer(*dialog);
}

void WaitForUndoAnswer(const CMainDlg& dialog) {
    constexpr int kLongestLookMs = 60000;
    // Events are processed while waiting, and the wait ends as soon as the answer is known; the
    // minute is only the upper limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.UndoAnswerKnown(); }, kLongestLookMs));
}

void DialogTest::TearDown() {
    // The dialog goes first, so that a cursor it restores on destruction is not counted as left
    // behind.
    dialog.reset();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "a cursor was left set";
}

// With hold set, the answer waits until the test calls Answer, which lets it look at the dialog in
// between. Only one callback is kept: a further ejection replaces the one waiting.
void ScriptedCards::Eject(const std::string& mountRoot, EjectDone done) {
    ejected.push_back(mountRoot);
    m_pending = std::move(done);
    if (!hold) {
        Answer();
    }
}

// Does nothing when no ejection is waiting, so a second call is harmless.
void ScriptedCards::Answer() {
    if (m_pending) {
        // The answer may start another ejection.
        const EjectDone done = std::exchange(m_pending, nullptr);
        done(ejectFailure);
    }
}

void ScriptedCards::Change() {
    if (m_changed) {
        m_changed();
    }
}

void DialogTest::ChooseSource(const std::string& path) {
    // Queued before the click, because the picker takes its answer while the click is being
    // handled.
    picker.answers.push_back(path);
    Click(*dialog, IDC_BROWSE_SRC);
}

}  // namespace tessaly::test
