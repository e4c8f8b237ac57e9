#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "held_file.h"
#include "progress_sink.h"
#include "run_journal.h"
#include "run_plan.h"
#include "text_routines.h"

namespace tessaly {

struct TransferFailure {
    std::string source;     // the path of the file the step acted on
    std::string reason;     // why it failed, in words for the user
    std::int32_t row = -1;  // the step it belongs to, when it is one
};

// What a run or an undo did: how many steps it had, how many are done,
// which failed, and whether it was stopped.
struct TransferReport {
    std::int32_t count = 0;
    std::int32_t done = 0;
    std::vector<TransferFailure> failures;
    // Files the run replaced that are kept beside their old place, where
    // the file system has no usable trash.
    std::vector<std::string> keptBeside;
    // Copies read back from their disk and found to hold what their source
    // held: every copy of a move across file systems, and with verification
    // every copy of a run.
    std::int32_t proven = 0;
    bool stopped = false;         // the user stopped it
    std::int32_t notReached = 0;  // steps a stopped run did not come to
};

// Carries out the steps of a confirmed plan in order, for a run
// (RunTransfer) and for an undo (UndoRun) alike. First the hold phase puts
// the files under held names whose names other steps take and that cannot
// simply go first (a cycle of names), with the journal told before any is
// held; then each step is carried out, in the order the subclass sets (a
// chain of names from its free end, see SetOrder). When the user
// stops it, the steps not reached are marked so and every file still held
// gets a real name again, except that a chain of held files in progress is
// finished first. Each step holds its outcome afterwards, and every failure
// its step.
//
// What a step does is up to the kind of plan: the subclasses say how files
// are held, how each step is carried out, and where a held file goes when
// its step is not carried out.
//
// On a file system where every request is a round trip (a network share),
// the holds, and the steps that do not wait for each other, are carried out
// several at a time (see ForEachInFlight), handed out in order: a step that
// must come after others says so (MustFollow), and the stop leaves no step
// before the first one not reached undone; a step that takes the name
// another step frees waits for that one (WaitsFor). The journal and the progress are
// then written from several threads, one call at a time; the failures are
// reported in the order of their steps. On a local disk one step at a time
// is fastest, and so it goes there.
class Executor {
public:
    virtual ~Executor() = default;
    Executor(const Executor&) = delete;
    Executor& operator=(const Executor&) = delete;

    // Carries out every step; the progress runs from 0 to progressSteps, one
    // step before each of the first progressSteps steps.
    [[nodiscard]] TransferReport Execute();

protected:
    Executor(std::int32_t steps, std::int32_t progressSteps, ProgressSink& progress,
             const std::atomic<bool>* cancel, JournalWriter* journal);

    // A file that waits under a held name until its step.
    struct HeldFile {
        int dir = -1;        // the folder it waits in, as opened, or AT_FDCWD
        std::string folder;  // the path of that folder
        std::string name;    // its held name there; empty when nothing is held
        [[nodiscard]] std::string Path() const { return JoinPath(folder, name); }
        // The name to use with dir.
        [[nodiscard]] std::string AtName() const { return dir >= 0 ? name : Path(); }
    };

    virtual void HoldPhase() = 0;
    virtual void Act(std::int32_t step) = 0;
    // The real names a held file of a step that was not carried out may take
    // again, in order of preference.
    [[nodiscard]] virtual std::vector<std::string> HomesOf(std::int32_t step) const = 0;
    // Whether the held file of a step is a spare copy of a source that is
    // still whole, which is simply removed when it is not needed.
    [[nodiscard]] virtual bool HeldIsSpare(std::int32_t /*step*/) const { return false; }
    // A held file that could not take its step's place went to now, which
    // is not its first home: the journal learns where it is.
    virtual void Rehomed(std::int32_t /*step*/, const std::string& /*now*/) {}
    [[nodiscard]] virtual Outcome& OutcomeOf(std::int32_t step) = 0;
    // The path a failure of the step names.
    [[nodiscard]] virtual std::string PathOf(std::int32_t step) const = 0;
    // After the last step, or after the stop.
    virtual void Finish() {}
    // How many of the first steps must be done before the step begins, when
    // steps are carried out several at a time: a step that needs what those
    // did (a name they free) waits for them. Never more than the step itself.
    [[nodiscard]] virtual std::int32_t MustFollow(std::int32_t /*step*/) const { return 0; }
    // The one step that must be finished before the step begins (one that
    // frees the name it takes), or -1. It comes earlier in the order.
    [[nodiscard]] virtual std::int32_t WaitsFor(std::int32_t /*step*/) const { return -1; }
    // What a step may do before it waits for the steps before it: looks at
    // its own file, which no other step changes. Its Act follows once it
    // may begin.
    virtual void LookAhead(std::int32_t /*step*/) {}

    // The order in which the steps are handed out, each step once; by
    // default their own. MustFollow counts steps in this order, and the
    // progress moves one for each.
    void SetOrder(std::vector<std::int32_t> order) { m_order = std::move(order); }

    // How many holds and steps are carried out at a time; the subclasses set
    // it before Execute, 1 (the default) carries everything out in order.
    void SetLanes(std::size_t lanes) { m_lanes = lanes; }
    [[nodiscard]] std::size_t Lanes() const { return m_lanes; }

    // Puts the files of the given steps under the held names that m_held
    // names for them (see HoldAll; records[n] belongs to steps[n], and
    // hold(n, announce) holds it). A step whose hold failed holds nothing
    // afterwards. Returns the errno of each hold.
    std::vector<int> HoldFiles(const std::vector<std::int32_t>& steps,
                               const std::vector<HoldRecord>& records,
                               const std::function<int(std::size_t, const HeldAnnounce&)>& hold);
    // The held file of a step that did not take its place gets a real name
    // again: a spare copy is removed, anything else takes the first free
    // name of homes or a recovery name beside the last. Returns the note a
    // failure reason carries when the file is not under the first of the
    // step's own HomesOf, where the journal is told it now is (Rehomed).
    std::string GiveBack(std::int32_t step, const std::vector<std::string>& homes);

    [[nodiscard]] bool Cancelled() const {
        return m_cancel != nullptr && m_cancel->load(std::memory_order_relaxed);
    }
    // What the report counts, from any thread.
    void Done(std::int32_t step) {
        OutcomeOf(step) = Outcome::Done;
        const std::lock_guard lock(m_reportLock);
        ++m_report.done;
    }
    void Fail(std::int32_t step, std::string reason) {
        OutcomeOf(step) = Outcome::Failed;
        std::string path = PathOf(step);
        const std::lock_guard lock(m_reportLock);
        m_report.failures.push_back({std::move(path), std::move(reason), step});
    }
    void Proven() {
        const std::lock_guard lock(m_reportLock);
        ++m_report.proven;
    }
    void KeptBeside(std::string path) {
        const std::lock_guard lock(m_reportLock);
        m_report.keptBeside.push_back(std::move(path));
    }
    [[nodiscard]] std::int32_t StepCount() const { return m_report.count; }

    // The progress of the run, one call at a time from whichever thread; the
    // position only ever grows.
    class SerialProgress : public ProgressSink {
    public:
        explicit SerialProgress(ProgressSink& sink) : m_sink(sink) {}
        void SetRange(std::int32_t maximum) override;
        void SetPosition(std::int32_t position) override;
        void SetFilePart(std::int64_t done, std::int64_t total) override;
        // Whether the parts of one file's copy are passed on: not while
        // several files are copied at once.
        bool fileParts = true;

    private:
        ProgressSink& m_sink;
        std::mutex m_lock;
        std::int32_t m_position = 0;
    };

    SerialProgress m_progress;
    JournalWriter* m_journal;
    std::vector<HeldFile> m_held;  // per step

private:
    // Marks every step from the position `from` on not reached.
    void Stop(std::int32_t from);
    // A step the stop keeps from beginning: not reached, its held file back
    // under a real name, unless a chain in progress needs it.
    void NotReached(std::int32_t k);
    // Carries out the step at a position of the order when its turn comes,
    // and marks it finished.
    void ActInTurn(std::int32_t position);
    [[nodiscard]] std::int32_t StepAtPosition(std::int32_t position) const {
        return m_order.empty() ? position : m_order[static_cast<std::size_t>(position)];
    }

    TransferReport m_report;
    std::mutex m_reportLock;
    std::int32_t m_progressSteps;
    const std::atomic<bool>* m_cancel;
    std::size_t m_lanes = 1;
    std::vector<std::int32_t> m_order;  // see SetOrder; empty: the steps' own
    // Which steps are finished, which positions of the order are, and how
    // many of the first positions all are.
    std::mutex m_turnLock;
    std::condition_variable m_turn;
    std::vector<unsigned char> m_finished;
    std::vector<unsigned char> m_finishedAt;
    std::int32_t m_finishedFirst = 0;
};

}  // namespace tessaly
