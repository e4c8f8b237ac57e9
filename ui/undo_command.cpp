// "元に戻す": undoing the newest run from its journal, and telling the user
// what the start of the program put back.

#include <malloc.h>

#include <QProgressBar>

#include <optional>
#include <string>
#include <utility>

#include "main_dlg.h"
#include "resource_ids.h"
#include "run_undo.h"
#include "wait_cursor.h"

namespace tessaly {

void CMainDlg::UpdateUndoButton() {
    Item(IDC_UNDO)->setEnabled(NewestUndoableJournal().has_value());
    // Finding that run may have read several large journals: the memory they
    // took goes back to the system instead of staying with the window, which
    // may list a million files next.
    malloc_trim(0);
}

void CMainDlg::OnUndo() {
    std::optional<UndoPlan> newest = NewestUndoablePlan();
    if (!newest) {
        UpdateUndoButton();
        return;
    }
    // The question counts exactly the steps that the undo then takes.
    UndoPlan plan = std::move(*newest);
    if (!plan.refusal.empty()) {
        Messages().Show(MessageIcon::Error, UndoRefusalText(plan, &Messages()));
        UpdateUndoButton();
        return;
    }
    if (!Messages().Ask(UndoQuestion(plan, &Messages()))) {
        return;
    }
    {
        const CursorOverride busy(Qt::BusyCursor);
        TransferReport report;
        RunInBackground(
            [&](ProgressSink& progress, const std::atomic<bool>& cancel) {
                report = UndoBatch(plan, progress, &cancel);
            },
            true);
        Messages().Show(report.failures.empty() && !report.stopped ? MessageIcon::Information
                                                                   : MessageIcon::Warning,
                        DescribeUndo(report, &Messages(), &plan));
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
