// "元に戻す": undoing the newest run from its journal, and telling the user
// what the start of the program put back.

#include <malloc.h>

#include <QProgressBar>
#include <QTimer>

#include <optional>
#include <string>
#include <utility>

#include "main_dlg.h"
#include "resource_ids.h"
#include "run_undo.h"
#include "wait_cursor.h"

namespace tessaly {
namespace {

// How soon an answer that came while work ran on the worker thread is tried again.
constexpr int kUndoAnswerRetryMs = 50;

// Held by every window made after it is set (tests only).
std::function<void()>& LookObserver() {
    static std::function<void()> observer;
    return observer;
}

}  // namespace

void CMainDlg::UpdateUndoButton() {
    Item(IDC_UNDO)->setEnabled(false);
    m_undoAnswered = false;
    StartUndoLook();
}

void CMainDlg::StartUndoLook() {
    const int asked = ++m_undoAsked;
    if (m_undoLooking) {
        return;  // the look under way is followed by another once it answers
    }
    m_undoLooking = true;
    if (m_undoLook.joinable()) {
        m_undoLook.join();  // the last look, which has answered already
    }
    // The journals are read on a worker thread: the window shows at once and
    // stays alive however many runs are kept.
    m_undoLook = std::thread([this, asked, observer = LookObserver()] {
        if (observer) {
            observer();
        }
        const bool offered = NewestUndoableJournal(&m_undoLookStop).has_value();
        QMetaObject::invokeMethod(
            this, [this, asked, offered] { OnUndoAnswer(asked, offered); }, Qt::QueuedConnection);
        // Finding that run may have read several large journals: the memory
        // they took goes back to the system (after the answer, which need not
        // wait for it) instead of staying with the window, which may list a
        // million files next.
        malloc_trim(0);
    });
}

void CMainDlg::OnUndoAnswer(int asked, bool offered) {
    if (m_busy) {
        // Work on the worker thread sets the controls as they were when it ends.
        QTimer::singleShot(kUndoAnswerRetryMs, this,
                           [this, asked, offered] { OnUndoAnswer(asked, offered); });
        return;
    }
    m_undoLooking = false;
    if (asked != m_undoAsked) {
        // Asked again while it looked: what it found may have changed since.
        UpdateUndoButton();
        return;
    }
    Item(IDC_UNDO)->setEnabled(offered);
    m_undoAnswered = true;
}

void CMainDlg::SetUndoLookObserver(std::function<void()> observer) {
    LookObserver() = std::move(observer);
}

void CMainDlg::OnUndo() {
    // The journal is read and planned on the worker thread too.
    std::optional<UndoPlan> newest;
    {
        const CursorOverride busy(Qt::BusyCursor);
        RunInBackground(
            [&](ProgressSink&, const std::atomic<bool>&) { newest = NewestUndoablePlan(); }, false);
    }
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
