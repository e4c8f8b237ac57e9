// Long work on a worker thread while the window stays alive.

#include "background_run.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

#include <climits>
#include <thread>
#include <vector>

#include "card_bar.h"
#include "main_dlg.h"
#include "resource_ids.h"

namespace tessaly {
namespace {

constexpr int kPartSteps = 100;           // bar steps within one file
constexpr int kRefreshMilliseconds = 50;  // the bar follows twenty times a second

int StepsPerFile(std::int32_t maximum) {
    return maximum <= INT_MAX / kPartSteps ? kPartSteps : 1;
}

}  // namespace

void CProgressRelay::SetRange(std::int32_t maximum) {
    m_maximum = maximum;
}

void CProgressRelay::SetPosition(std::int32_t position) {
    m_part = -1;
    m_position = position;
    if (observer) {
        observer(position);
    }
}

void CProgressRelay::SetFilePart(std::int64_t done, std::int64_t total) {
    m_part = total > 0 ? static_cast<std::int32_t>(done * kPartSteps / total) : -1;
}

std::pair<int, int> CProgressRelay::Bar() const {
    const std::int32_t maximum = m_maximum;
    const int steps = StepsPerFile(maximum);
    const std::int32_t position = m_position;
    const std::int32_t part = m_part;
    int value = position * steps;
    if (part >= 0 && position > 0 && steps == kPartSteps) {
        value = (position - 1) * steps + part;
    }
    return {maximum * steps, value};
}

void CMainDlg::RunInBackground(const BackgroundWork& work, bool stoppable) {
    CProgressRelay relay;
    relay.observer = m_workObserver;
    m_cancel = false;
    m_busy = true;

    // Nothing but the stop button may touch the catalog meanwhile.
    auto* execute = qobject_cast<QAbstractButton*>(Item(IDC_EXECUTE));
    const QPointer<QWidget> focus = QApplication::focusWidget();
    std::vector<std::pair<QWidget*, bool>> enabled;
    if (stoppable) {
        for (QWidget* item : std::as_const(m_items)) {
            if (item != execute) {
                enabled.emplace_back(item, item->isEnabled());
                item->setEnabled(false);
            }
        }
        enabled.emplace_back(m_cardBar, m_cardBar->isEnabled());
        m_cardBar->setEnabled(false);
        // A screen reader announces what the button now does.
        execute->setText(QCoreApplication::translate("Dialog", "中止"));
        execute->setAccessibleName(execute->text());
    }

    std::atomic<bool> done{false};
    QEventLoop loop;
    QTimer timer;
    const auto follow = [&] {
        const auto [maximum, value] = relay.Bar();
        if (m_progress->maximum() != maximum) {
            m_progress->setRange(0, maximum);
        }
        m_progress->setValue(value);
    };
    connect(&timer, &QTimer::timeout, &loop, [&] {
        if (stoppable) {
            follow();
        }
        if (done) {
            loop.quit();
        }
    });
    timer.start(kRefreshMilliseconds);
    std::thread worker([&] {
        work(relay, m_cancel);
        done = true;
        // The loop ends as soon as the work does, not at the next tick: a
        // short piece of work costs the user no wait of its own.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // A short scan takes the user's clicks only once it is over; a run that
    // can be stopped takes them now, for its stop button.
    loop.exec(stoppable ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    worker.join();

    if (stoppable) {
        follow();
        execute->setText(QCoreApplication::translate("Dialog", "実行"));
        execute->setAccessibleName(execute->text());
        for (const auto& [item, wasEnabled] : enabled) {
            item->setEnabled(wasEnabled);
        }
        if (focus) {
            focus->setFocus();
        }
    }
    m_busy = false;
}

void CMainDlg::SetWorkObserver(std::function<void(std::int32_t)> observer) {
    m_workObserver = std::move(observer);
}

}  // namespace tessaly
