// "元に戻す": undoing the newest run from its journal, and telling the user
// what the start of the program put back.

#include <QProgressBar>

#include <optional>
#include <string>

#include "main_dlg.h"
#include "resource_ids.h"
#include "run_undo.h"
#include "wait_cursor.h"

namespace tessaly {

void CMainDlg::UpdateUndoButton() {
    const std::optional<std::string> newest = NewestJournal();
    Item(IDC_UNDO)->setEnabled(newest && CanUndo(ReadJournal(*newest)));
}

void CMainDlg::OnUndo() {
    const std::optional<std::string> newest = NewestJournal();
    if (!newest) {
        UpdateUndoButton();
        return;
    }
    const Journal journal = ReadJournal(*newest);
    if (!CanUndo(journal)) {
        UpdateUndoButton();
        return;
    }
    if (!Messages().Ask(UndoQuestion(journal))) {
        return;
    }
    {
        const CursorOverride busy(Qt::BusyCursor);
        UndoReport report;
        RunInBackground(
            [&](ProgressSink& progress, const std::atomic<bool>& cancel) {
                report = UndoRun(*newest, progress, &cancel);
            },
            true);
        Messages().Show(report.failures.empty() && !report.stopped ? MessageIcon::Information
                                                                   : MessageIcon::Warning,
                        DescribeUndo(report, &Messages()));
        m_progress->setValue(0);
    }
    UpdateUndoButton();
    if (!FieldText(IDC_SRC_FOLDER).empty()) {
        RefreshList();
    }
}

void CMainDlg::ShowStartMessage(const std::string& text) {
    Messages().Show(MessageIcon::Information, text);
}

}  // namespace tessaly
