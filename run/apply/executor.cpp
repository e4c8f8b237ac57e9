/*
 * Drives the steps of a plan from the hold phase to the finished report, leaving what a step does
 * to the virtual methods. Execute hands out positions of the order, ActInTurn turns each into a
 * step and makes it wait for those it depends on, and Stop deals with the positions never handed
 * out. Three locks keep apart what threads share: one for the turns, one for the report and one
 * inside the progress.
 */
#include "executor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "held_file.h"
#include "in_flight.h"
#include "long_path.h"
#include "text_routines.h"
#include "texts.h"

namespace tessaly {

Executor::Executor(std::int32_t steps, std::int32_t progressSteps, ProgressSink& progress,
                   const std::atomic<bool>* cancel, JournalWriter* journal)
    : m_progress(progress),
      m_journal(journal),
      m_held(static_cast<std::size_t>(steps)),
      m_progressSteps(progressSteps),
      m_cancel(cancel) {
    m_report.count = steps;
}

TransferReport Executor::Execute() {
    // Set before any step is handed out, because SetFilePart reads it without taking the lock.
    m_progress.fileParts = m_lanes <= 1;
    m_progress.SetRange(m_progressSteps);
    m_progress.SetPosition(0);
    HoldPhase();
    const auto count = static_cast<std::size_t>(m_report.count);
    // With one lane both vectors stay empty, and ActInTurn then never touches them.
    m_finished.assign(m_lanes > 1 ? count : 0, 0);
    m_finishedAt.assign(m_lanes > 1 ? count : 0, 0);
    const std::size_t reached = ForEachInFlight(
        count, m_lanes, [this](std::size_t k) { ActInTurn(static_cast<std::int32_t>(k)); },
        [this] { return Cancelled(); });
    // Positions from reached on were never handed out, so nothing else has given their steps an
    // outcome or released their held files.
    if (reached < count) {
        Stop(static_cast<std::int32_t>(reached));
    }
    // Set here as well as in NotReached, since a stop whose remaining steps all finish a chain
    // counts none as not reached.
    m_report.stopped = m_report.stopped || reached < count;
    Finish();
    // Steps carried out side by side fail in any order; the report keeps theirs.
    std::stable_sort(
        m_report.failures.begin(), m_report.failures.end(),
        [](const TransferFailure& a, const TransferFailure& b) { return a.row < b.row; });
    // The report is a member, so it needs the explicit move. It is left emptied and
    // m_finishedFirst is not reset: an executor carries out its steps once.
    return std::move(m_report);
}

// A position is a place in the order, a step the index of its data. With the order {2, 0, 1},
// position 0 carries out step 2 and then sets m_finished[2] but m_finishedAt[0].
void Executor::ActInTurn(std::int32_t position) {
    const std::int32_t k = StepAtPosition(position);
    LookAhead(k);
    bool waited = false;
    if (m_lanes > 1) {
        const std::int32_t first = MustFollow(k);
        const std::int32_t before = WaitsFor(k);
        if (first > 0 || before >= 0) {
            std::unique_lock lock(m_turnLock);
            m_turn.wait(lock, [&] {
                return m_finishedFirst >= first &&
                       (before < 0 || m_finished[static_cast<std::size_t>(before)] != 0);
            });
            waited = true;
        }
    }
    // A step handed out long before its turn (a chain goes one file at a
    // time) does not begin once the user has stopped the run.
    if (waited && Cancelled()) {
        NotReached(k);
    } else {
        if (position < m_progressSteps) {
            m_progress.SetPosition(position + 1);
        }
        Act(k);
    }
    // A step is marked finished even when it failed or was not reached, or those waiting for it
    // would never wake. m_finishedFirst counts only an unbroken run: with positions 0 and 2
    // finished it stays at 1, and when position 1 follows it goes to 3.
    if (m_lanes > 1) {
        const std::lock_guard lock(m_turnLock);
        m_finished[static_cast<std::size_t>(k)] = 1;
        m_finishedAt[static_cast<std::size_t>(position)] = 1;
        while (m_finishedFirst < m_report.count &&
               m_finishedAt[static_cast<std::size_t>(m_finishedFirst)] != 0) {
            ++m_finishedFirst;
        }
        m_turn.notify_all();
    }
}

// Keeps to the order of the steps, since NotReached may still carry out a step that needs the name
// an earlier one freed.
void Executor::Stop(std::int32_t from) {
    for (std::int32_t position = from; position < m_report.count; ++position) {
        NotReached(StepAtPosition(position));
    }
}

void Executor::NotReached(std::int32_t k) {
    const HeldFile& held = m_held[static_cast<std::size_t>(k)];
    if (!held.name.empty() && !HeldIsSpare(k)) {
        // A held file whose own place a step before has taken belongs
        // nowhere but where its step puts it: a chain in progress is
        // finished, so that every file ends under a name the journal
        // knows.
        struct stat st {};
        // Something stands at the file's first home, so it cannot simply go back there.
        if (StatPath(HomesOf(k).front(), st) == 0) {
            Act(k);
            return;
        }
    }
    OutcomeOf(k) = Outcome::NotReached;
    {
        // The lock covers the counters only and is released before GiveBack works on the disk.
        const std::lock_guard lock(m_reportLock);
        m_report.stopped = true;
        ++m_report.notReached;
    }
    if (!held.name.empty()) {
        static_cast<void>(GiveBack(k, HomesOf(k)));
    }
}

std::vector<int> Executor::HoldFiles(
    const std::vector<std::int32_t>& steps, const std::vector<HoldRecord>& records,
    const std::function<int(std::size_t, const HeldAnnounce&)>& hold) {
    std::vector<int> errors = HoldAll(m_journal, records, hold, m_lanes);
    // errors[n] belongs to steps[n], not to step n. The empty name is what later tells NotReached
    // that there is nothing to give back.
    for (std::size_t n = 0; n < steps.size(); ++n) {
        if (errors[n] != 0) {
            m_held[static_cast<std::size_t>(steps[n])].name.clear();
        }
    }
    return errors;
}

std::string Executor::GiveBack(std::int32_t step, const std::vector<std::string>& homes) {
    HeldFile& held = m_held[static_cast<std::size_t>(step)];
    // Taken before the name is cleared, because Path() is built from it.
    const std::string path = held.Path();
    if (HeldIsSpare(step)) {
        unlinkat(held.dir, held.AtName().c_str(), 0);
        held.name.clear();
        return {};
    }
    held.name.clear();
    const std::string now = PutUnderRealName(path, homes);
    if (now == HomesOf(step).front()) {
        return {};  // back where the journal knows it
    }
    // When now equals path, no real name could be taken: the file still lies under its held name,
    // so there is no new place to tell the journal, and the note names the held path.
    if (now != path) {
        Rehomed(step, now);
    }
    return FillText(Translate("Report", "（ファイルは次の名前で残っています: %1）"), {now});
}

void Executor::SerialProgress::SetRange(std::int32_t maximum) {
    const std::lock_guard lock(m_lock);
    m_position = 0;
    m_sink.SetRange(maximum);
}

void Executor::SerialProgress::SetPosition(std::int32_t position) {
    const std::lock_guard lock(m_lock);
    // If position 7 was shown first, a late 5 is dropped, so the display does not jump back.
    if (position < m_position) {
        return;  // a step handed out later got here first
    }
    m_position = position;
    m_sink.SetPosition(position);
}

void Executor::SerialProgress::SetFilePart(std::int64_t done, std::int64_t total) {
    if (!fileParts) {
        return;
    }
    const std::lock_guard lock(m_lock);
    m_sink.SetFilePart(done, total);
}

}  // namespace tessaly
