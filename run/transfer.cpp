/*
 * Copies or moves the catalog's rows into the destination folder as a plan lays down, and words
 * the result. Sources whose names other rows want are first put aside under temporary names in the
 * destination; then the rows are placed in catalog order. Moves that had to copy to another file
 * system gather until one sync covers them, and their sources go after it. The journal is told of
 * temporary names before they are used and of files once they are in place.
 */
#include "transfer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "error_text.h"
#include "file_copy.h"
#include "file_move.h"
#include "held_file.h"
#include "no_replace_rename.h"
#include "run_journal.h"
#include "run_plan.h"
#include "run_report.h"
#include "text_routines.h"
#include "texts.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

// Why a file was not copied or moved.
constexpr const char* kBadName = TESSALY_TEXT("Transfer", "新しいファイル名として使えない名前です");
constexpr const char* kNotRegular = TESSALY_TEXT("Transfer", "通常のファイルではありません");
constexpr const char* kNameTaken = TESSALY_TEXT("Transfer", "移動先に同じ名前のファイルがあります");
constexpr const char* kSourceStays =
    TESSALY_TEXT("Transfer", "同じ名前の元ファイルが残るため処理しません");

std::string Reason(const char* reason) {
    return Translate("Transfer", reason);
}

// A moved file whose copy is in place but whose source could not be removed.
std::string SourceLeft(int error) {
    return FillText(Translate("Transfer", "コピーしましたが、元ファイルを削除できません: %1"),
                    {ErrorText(error)});
}

// Moves across file systems wait for one sync of the destination before
// their sources go; this many at most.
constexpr std::size_t kAcrossBatch = 256;

// Carries out one transfer. Execute may be called once per object: it moves the report out, and
// HoldSources alters the plan's steps. The per-row vectors share the catalog's row index.
class Run {
public:
    Run(FileCatalog& catalog, std::string_view destFolder, bool move, ProgressSink& progress,
        const TransferControl& control)
        : m_catalog(catalog),
          m_destFolder(destFolder),
          m_move(move),
          m_progress(progress),
          m_journal(control.journal),
          m_cancel(control.cancel) {
        // A folder that cannot be opened does not end the run here: the error is kept, HoldSources
        // is passed over, and Place reports it for each row it reaches.
        m_dest.Reset(open(m_destFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        m_destError = m_dest.Valid() ? 0 : errno;
        m_report.count = std::max(catalog.count, 0);
        m_report.transferred.assign(static_cast<std::size_t>(m_report.count), false);
        if (control.plan != nullptr) {
            m_plan = *control.plan;
        } else {
            m_plan = PlanRun(catalog, m_report.count, m_destFolder, move);
        }
        // PlanRun covers no more rows than the catalog has entries, and a given plan may have
        // another length; filling up keeps every row index valid. With a count of 5 and a plan for
        // 3, rows 3 and 4 go straight to their names with no holder.
        m_plan.steps.resize(static_cast<std::size_t>(m_report.count), Step::Direct);
        m_plan.clashes.resize(static_cast<std::size_t>(m_report.count), Clash::None);
        m_plan.holders.resize(static_cast<std::size_t>(m_report.count), -1);
        m_heldName.resize(static_cast<std::size_t>(m_report.count));
        m_nameTaken.assign(static_cast<std::size_t>(m_report.count), false);
        m_holdFailed.assign(static_cast<std::size_t>(m_report.count), false);
        m_safeElsewhere.assign(static_cast<std::size_t>(m_report.count), false);
    }

    TransferReport Execute();

private:
    // Relaxed order is enough, since the flag hands over no other data.
    [[nodiscard]] bool Cancelled() const {
        return m_cancel != nullptr && m_cancel->load(std::memory_order_relaxed);
    }
    [[nodiscard]] std::string SourceOf(std::int32_t i) const {
        const FileEntry& entry = m_catalog.At(i);
        return JoinPath(entry.folder, entry.name);
    }
    [[nodiscard]] std::string DestOf(std::int32_t i) const {
        return JoinPath(m_destFolder, m_catalog.At(i).destName);
    }
    [[nodiscard]] std::string HeldPath(std::int32_t i) const {
        return JoinPath(m_destFolder, m_heldName[static_cast<std::size_t>(i)]);
    }

    void HoldSources();
    void Place(std::int32_t i);
    void PlaceHeld(std::int32_t i);
    void CopyDirect(std::int32_t i);
    void MoveDirect(std::int32_t i);
    void Succeeded(std::int32_t i);
    void FinishAcross();
    void ReleaseHeld(std::int32_t from);
    // Whether a copy may replace what stands at entry i's planned name.
    [[nodiscard]] bool MayReplace(std::int32_t i) const;

    void Fail(std::int32_t i, std::string reason) {
        m_report.failures.push_back({SourceOf(i), std::move(reason)});
    }
    void FailCopy(std::int32_t i, int error) {
        Fail(i, error == EINVAL ? Reason(kNotRegular) : ErrorText(error));
    }

    FileCatalog& m_catalog;
    std::string m_destFolder;
    bool m_move;
    ProgressSink& m_progress;
    JournalWriter* m_journal;
    const std::atomic<bool>* m_cancel;
    UniqueFd m_dest;
    int m_destError = 0;
    RunPlan m_plan;
    std::vector<std::string> m_heldName;  // set while a source waits under it
    std::vector<bool> m_nameTaken;        // a held source's own name was taken by another entry
    std::vector<bool> m_holdFailed;       // a source that could not be put aside
    std::vector<bool> m_safeElsewhere;    // a source's content also exists under another name
    std::vector<std::int32_t> m_across;   // copied across file systems, sources still there
    TransferReport m_report;
};

// The cancel flag is looked at between rows, so a row once begun is finished. Stopped before row 4
// of 10, notReached is 6 and ReleaseHeld starts at row 4.
TransferReport Run::Execute() {
    if (m_destError == 0) {
        HoldSources();
    }
    for (std::int32_t i = 0; i < m_report.count; ++i) {
        if (Cancelled()) {
            m_report.stopped = true;
            m_report.notReached = m_report.count - i;
            ReleaseHeld(i);
            break;
        }
        m_progress.SetPosition(i + 1);
        Place(i);
    }
    // Needed after a stop too: rows copied across file systems would otherwise be neither
    // transferred nor failed, with their sources still there.
    FinishAcross();
    return std::move(m_report);
}

// Works in three passes: choose all names, write them to the journal, then put the sources aside.
// All of this comes before the first row is placed, so that two rows swapping names, a → b and b →
// a, can both be placed.
void Run::HoldSources() {
    std::vector<std::int32_t> held;
    for (std::int32_t i = 0; i < m_report.count; ++i) {
        if (m_plan.steps[static_cast<std::size_t>(i)] == Step::Held) {
            held.push_back(i);
            m_heldName[static_cast<std::size_t>(i)] = NewHeldName();
        }
    }
    if (held.empty()) {
        return;
    }
    // The journal knows where every held file belongs before any is held,
    // so that a crash in between leaves nothing under a temporary name alone.
    if (m_journal != nullptr) {
        for (const std::int32_t i : held) {
            m_journal->Hold({SourceOf(i), HeldPath(i), DestOf(i)});
        }
        static_cast<void>(m_journal->Sync());
    }
    for (const std::int32_t i : held) {
        const std::string source = SourceOf(i);
        const std::string& heldName = m_heldName[static_cast<std::size_t>(i)];
        int error = 0;
        // A move takes the source itself away; a copy makes a second file and leaves the source
        // standing. PlanRun marks a row Held when its source stands in the destination, so the
        // rename stays within one folder.
        if (m_move) {
            error = RenameWithoutReplacing(AT_FDCWD, source, m_dest.Get(), heldName);
        } else {
            struct stat st {};
            error = CopyIntoPlace(source, m_dest.Get(), heldName, false, st, &m_progress);
        }
        m_safeElsewhere[static_cast<std::size_t>(i)] = error == 0;
        if (error != 0) {
            // An empty name leaves ReleaseHeld nothing to do, and the Skip step with m_holdFailed
            // keeps Place from reporting the row again or counting it as transferred.
            m_heldName[static_cast<std::size_t>(i)].clear();
            m_plan.steps[static_cast<std::size_t>(i)] = Step::Skip;
            m_holdFailed[static_cast<std::size_t>(i)] = true;
            FailCopy(i, error);
        }
    }
}

bool Run::MayReplace(std::int32_t i) const {
    const std::int32_t holder = m_plan.holders[static_cast<std::size_t>(i)];
    if (holder >= 0) {
        // Another source of the run stands there: only while its content is
        // safe under another name (held, or already in its place).
        return m_safeElsewhere[static_cast<std::size_t>(holder)];
    }
    // Without a holder the plan decides: a file that turned up at the name after planning has no
    // Replaces clash and is not replaced.
    return m_plan.clashes[static_cast<std::size_t>(i)] == Clash::Replaces;
}

void Run::Place(std::int32_t i) {
    const FileEntry& entry = m_catalog.At(i);
    const auto row = static_cast<std::size_t>(i);
    if (m_destError != 0) {
        Fail(i, ErrorText(m_destError));
        return;
    }
    const Clash clash = m_plan.clashes[row];
    // A skipped row may end as neither failed nor transferred: an imported row is left out
    // silently, and a row whose hold failed has its failure already. A copy onto itself counts as
    // transferred but gets no journal record.
    if (m_plan.steps[row] == Step::Skip) {
        if (clash == Clash::Duplicate || clash == Clash::NameTaken || clash == Clash::NumberTaken) {
            Fail(i, ClashReason(clash));
        } else if (clash == Clash::None && !m_holdFailed[row]) {
            m_report.transferred[row] = true;  // already at its planned name
        }
        return;
    }
    if (!IsUsableName(entry.destName)) {
        Fail(i, Reason(kBadName));
        return;
    }
    if (!m_move && m_plan.holders[row] >= 0 && !MayReplace(i)) {
        Fail(i, Reason(kSourceStays));
        return;
    }
    if (m_plan.steps[row] == Step::Held) {
        PlaceHeld(i);
    } else if (m_move) {
        MoveDirect(i);
    } else {
        CopyDirect(i);
    }
}

void Run::PlaceHeld(std::int32_t i) {
    const auto row = static_cast<std::size_t>(i);
    // A copy of the name, since the row's entry is cleared before the error path below still needs
    // it.
    const std::string heldName = m_heldName[row];
    int error = 0;
    // renameat replaces what stands at the name in one step, so it is used just where MayReplace
    // agrees; otherwise a taken name must come back as EEXIST.
    if (!m_move && MayReplace(i)) {
        error = renameat(m_dest.Get(), heldName.c_str(), m_dest.Get(),
                         m_catalog.At(i).destName.c_str()) == 0
                    ? 0
                    : errno;
    } else {
        error =
            RenameWithoutReplacing(m_dest.Get(), heldName, m_dest.Get(), m_catalog.At(i).destName);
    }
    m_heldName[row].clear();
    if (error == 0) {
        Succeeded(i);
        return;
    }
    std::string reason = error == EEXIST ? Reason(kNameTaken) : ErrorText(error);
    const std::string heldPath = JoinPath(m_destFolder, heldName);
    // m_nameTaken tells whether another row has taken the source's own name. If not, the held file
    // of a copy is a spare and can go; a move's held file is the source itself and must be kept.
    if (!m_move && !m_nameTaken[row]) {
        unlinkat(m_dest.Get(), heldName.c_str(), 0);  // the source itself is still whole
        // Makes Place refuse a later row that wants this source's name. With b → c as row 0 and a
        // → b as row 1, a failed row 0 leaves b without a second copy, so row 1 must not overwrite
        // it.
        m_safeElsewhere[row] = false;                 // and must stay so
    } else {
        // The held file is the only one with this content: back under a real name.
        const std::string now = PutUnderRealName(heldPath, {SourceOf(i)});
        if (now != SourceOf(i)) {
            reason +=
                FillText(Translate("Report", "（ファイルは次の名前で残っています: %1）"), {now});
        }
    }
    Fail(i, std::move(reason));
}

void Run::CopyDirect(std::int32_t i) {
    struct stat source {};
    const int error = CopyIntoPlace(SourceOf(i), m_dest.Get(), m_catalog.At(i).destName,
                                    MayReplace(i), source, &m_progress);
    if (error == EEXIST) {
        Fail(i, Reason(kNameTaken));
    } else if (error != 0) {
        FailCopy(i, error);
    } else {
        Succeeded(i);
    }
}

void Run::MoveDirect(std::int32_t i) {
    const std::string source = SourceOf(i);
    struct stat st {};
    if (stat(source.c_str(), &st) != 0) {
        Fail(i, ErrorText(errno));
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        Fail(i, Reason(kNotRegular));
        return;
    }
    const MoveResult result = MoveFile(source, m_dest.Get(), m_catalog.At(i).destName,
                                       AcrossFileSystems::LeaveSource, &m_progress);
    // Not a success yet: the source is still there, and FinishAcross settles the row. With 600
    // such rows it runs after 256, after 512, and at the end for the last 88.
    if (result.copiedAcross) {
        m_across.push_back(i);
        if (m_across.size() >= kAcrossBatch) {
            FinishAcross();
        }
    } else if (result.sourceLeft) {
        Fail(i, SourceLeft(result.error));
    } else if (result.error == EEXIST) {
        Fail(i, Reason(kNameTaken));
    } else if (result.error != 0) {
        Fail(i, ErrorText(result.error));
    } else {
        Succeeded(i);
    }
}

void Run::FinishAcross() {
    if (m_across.empty()) {
        return;
    }
    // The copies reach the disk before any of their sources is removed.
    const int syncError = SyncFileSystem(m_dest.Get());
    for (const std::int32_t i : m_across) {
        // When the sync fails, no source of the batch is removed; each row is reported with its
        // copy in place.
        if (syncError != 0) {
            Fail(i, SourceLeft(syncError));
        } else if (unlink(SourceOf(i).c_str()) != 0) {
            Fail(i, SourceLeft(errno));
        } else {
            Succeeded(i);
        }
    }
    m_across.clear();
}

// Direct, held and across rows all end here on success. The file must already bear its planned
// name, as the journal record takes its identity from there.
void Run::Succeeded(std::int32_t i) {
    const auto row = static_cast<std::size_t>(i);
    m_report.transferred[row] = true;
    // The row now stands at the holder's old name, so the holder's held file may be the last with
    // its content; PlaceHeld and ReleaseHeld then keep it.
    if (const std::int32_t holder = m_plan.holders[row]; holder >= 0) {
        m_nameTaken[static_cast<std::size_t>(holder)] = true;
    }
    if (m_journal != nullptr) {
        struct stat st {};
        const std::string dest = DestOf(i);
        if (fstatat(m_dest.Get(), m_catalog.At(i).destName.c_str(), &st, AT_SYMLINK_NOFOLLOW) ==
            0) {
            m_journal->Done({0, m_move, SourceOf(i), dest, FileIdentity::Of(st)});
        }
    }
}

void Run::ReleaseHeld(std::int32_t from) {
    // A stopped run gives the sources it still holds back their own names.
    for (std::int32_t i = from; i < m_report.count; ++i) {
        const auto row = static_cast<std::size_t>(i);
        if (m_heldName[row].empty()) {
            continue;
        }
        const std::string heldPath = HeldPath(i);
        if (!m_move && !m_nameTaken[row]) {
            unlinkat(m_dest.Get(), m_heldName[row].c_str(), 0);
        } else {
            // The source's name comes first, as the run is being given up. If a → b is done and b
            // → c was still to come, the name b is taken and the held file goes on to c.
            static_cast<void>(PutUnderRealName(heldPath, {SourceOf(i), DestOf(i)}));
        }
        m_heldName[row].clear();
    }
}

}  // namespace

std::int32_t TransferReport::TransferredCount() const {
    return static_cast<std::int32_t>(std::count(transferred.begin(), transferred.end(), true));
}

TransferReport RunTransfer(FileCatalog& catalog, std::string_view destFolder, bool deleteSource,
                           ProgressSink& progress, const TransferControl& control) {
    progress.SetRange(std::max(catalog.count, 0));
    progress.SetPosition(0);
    Run run(catalog, destFolder, deleteSource, progress, control);
    return run.Execute();
}

// The counts of handled and unreached files appear for a stopped run. Stopped after 4 of 10 with
// one failure, the text gives 3 processed, 6 not processed and 1 failed.
std::string DescribeTransfer(const TransferReport& report, const MessageSink* shownBy) {
    std::string text = report.stopped ? Translate("Report", "中止しました")
                                      : Translate("Transfer", "処理が完了しました");
    const std::size_t failed = report.failures.size();
    if (report.stopped) {
        text.append("\n").append(FillText(Translate("Transfer", "%1個のファイルを処理しました。"),
                                          {std::to_string(report.TransferredCount())}));
        text.append("\n").append(
            FillText(Translate("Transfer", "%1個のファイルは処理していません。"),
                     {std::to_string(report.notReached)}));
    }
    if (failed == 0) {
        return text;
    }
    text.append("\n").append(FillText(
        Translate("Transfer", "%1個のファイルを処理できませんでした。"), {std::to_string(failed)}));
    AppendFailureLines(text, report.failures, shownBy);
    return text;
}

TransferReport TransferFiles(FileCatalog& catalog, std::string_view destFolder, bool deleteSource,
                             ProgressSink& progress, MessageSink& messages) {
    TransferReport report = RunTransfer(catalog, destFolder, deleteSource, progress);
    messages.Show(report.failures.empty() && !report.stopped ? MessageIcon::Information
                                                             : MessageIcon::Warning,
                  DescribeTransfer(report, &messages));
    // Show returns once the box is closed, so the progress stays as it was until then.
    progress.SetPosition(0);
    return report;
}

}  // namespace tessaly
