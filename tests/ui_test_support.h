#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards.h"
#include "folder_picker.h"
#include "main_dlg.h"
#include "open_file.h"
#include "state_home.h"
#include "temp_folder.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QMessageBox;

namespace tessaly {
class CFileListView;
class CMainApp;
}  // namespace tessaly

namespace tessaly::test {

// The application object of the test program.
CMainApp& TestApp();

// Answers the folder dialog from a script (cancel when the script has run out)
// and records the folder each call opened at.
class ScriptedPicker : public FolderPicker {
public:
    std::optional<std::string> PickFolder(QWidget* owner, const std::string& current) override;

    std::deque<std::optional<std::string>> answers;
    std::vector<std::string> openedAt;
};

// Opens nothing: records each path it was asked to open and answers with
// `result`.
class ScriptedOpener : public FileOpener {
public:
    OpenResult Open(const std::string& path) override;

    OpenResult result{true, 0};
    std::vector<std::string> opened;
};

// Cards from a script: those in `cards` are mounted; Change() tells the
// dialog, as a mount or an unmount does. An ejection is recorded and answered
// with `ejectFailure`, at once, or once Answer() is called when `hold` is set.
class ScriptedCards : public CardService {
public:
    [[nodiscard]] std::vector<Card> Cards() override { return cards; }
    void Watch(std::function<void()> changed) override { m_changed = std::move(changed); }
    void Eject(const std::string& mountRoot, EjectDone done) override;
    void Change();
    void Answer();

    std::vector<Card> cards;
    std::vector<std::string> ejected;
    std::string ejectFailure;
    bool hold = false;

private:
    std::function<void()> m_changed;
    EjectDone m_pending;
};

// The dialog with its preview holder reachable, so tests can put an image in it.
class TestDialog : public CMainDlg {
public:
    using CMainDlg::CMainDlg;

    void HoldPreviewImage();
    [[nodiscard]] bool HoldsPreviewImage() const;
};

QAbstractButton* Button(const CMainDlg& dialog, int id);
QLineEdit* Edit(const CMainDlg& dialog, int id);
QLabel* Label(const CMainDlg& dialog, int id);
CFileListView* List(const CMainDlg& dialog);

// A left click in the middle of the control, as the user gives it.
void Click(const CMainDlg& dialog, int id);
// A right click on a row of the list (-1: below the last row).
void RightClickRow(const CMainDlg& dialog, int row);
// A left click on a row of the list.
void ClickRow(const CMainDlg& dialog, int row);
// A double click on a row of the list.
void DoubleClickRow(const CMainDlg& dialog, int row);

// What the list shows: per row, the four cell texts.
std::vector<std::vector<QString>> ShownRows(const CMainDlg& dialog);
// Column 1 (the file names) of every row.
std::vector<QString> ShownNames(const CMainDlg& dialog);

// Waits until "元に戻す" shows the answer of the dialog's last look for the run to undo.
void WaitForUndoAnswer(const CMainDlg& dialog);

// Runs `answer` on the next modal message box once it is up.
void AnswerNextMessageBox(std::function<void(QMessageBox&)> answer);

// A dialog shown offscreen with a recording message sink, a scripted picker
// and a scripted opener; the program state starts empty for each test.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new dialog over an empty program state, as at the start of a test,
    // once it knows whether a run can be undone.
    void OpenDialog();

    // Chooses `folder` as the source through the source picker.
    void ChooseSource(const std::string& folder);

    RecordingSink sink;
    ScriptedPicker picker;
    ScriptedOpener opener;
    ScriptedCards cards;  // none mounted unless a test mounts one
    StateHome stateHome;  // the journals of the runs a test makes
    std::unique_ptr<TestDialog> dialog;
    TempFolder folder;
};

}  // namespace tessaly::test
