#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "chain_order.h"
#include "error_text.h"
#include "executor.h"
#include "file_move.h"
#include "fs_services.h"
#include "held_file.h"
#include "in_flight.h"
#include "inode_numbers.h"
#include "long_path.h"
#include "no_replace_rename.h"
#include "open_folders.h"
#include "text_routines.h"
#include "texts.h"
#include "trash.h"
#include "undo_plan.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

constexpr const char* kPlaceTaken =
    TESSALY_TEXT("RunUndo", "元の場所に同じ名前のファイルがあります");

// The steps of an undo plan, as the executor carries them out.
class Undo : public Executor {
public:
    Undo(UndoPlan& plan, Journal journal, JournalWriter* writer, ProgressSink& progress,
         const std::atomic<bool>* cancel)
        : Executor(static_cast<std::int32_t>(plan.steps.size()), plan.FileSteps(), progress, cancel,
                   writer),
          m_plan(plan),
          m_journalRead(std::move(journal)) {
        // Each step of a run of removals, or of moves back, begins once the
        // steps before that run are done: the removals free names that
        // files going back take. The list file, the files the run replaced
        // and the folder go one at a time, after everything before them.
        m_groupStart.resize(plan.steps.size());
        for (std::size_t k = 0; k < plan.steps.size(); ++k) {
            const UndoAction action = plan.steps[k].action;
            const bool joins = k > 0 && action == plan.steps[k - 1].action &&
                               (action == UndoAction::MoveBack || action == UndoAction::RemoveCopy);
            m_groupStart[k] = joins ? m_groupStart[k - 1] : static_cast<std::int32_t>(k);
        }
        SetLanes(
            std::max(RequestsInFlightAt(plan.sourceFolder), RequestsInFlightAt(plan.destFolder)));
        if (Lanes() > 1) {
            m_folders = std::make_unique<OpenFolders>();
            m_looked.resize(plan.steps.size());
        }
        OrderMovesBack();
    }

private:
    [[nodiscard]] const UndoStep& StepAt(std::int32_t k) const {
        return m_plan.steps[static_cast<std::size_t>(k)];
    }
    [[nodiscard]] const DoneRecord& Record(const UndoStep& step) const {
        return m_journalRead.done[static_cast<std::size_t>(step.record)];
    }

    void HoldPhase() override;
    void Act(std::int32_t k) override;
    [[nodiscard]] std::vector<std::string> HomesOf(std::int32_t k) const override {
        return {StepAt(k).path};  // back where the run had put it
    }
    [[nodiscard]] Outcome& OutcomeOf(std::int32_t k) override {
        return m_plan.steps[static_cast<std::size_t>(k)].outcome;
    }
    [[nodiscard]] std::string PathOf(std::int32_t k) const override { return StepAt(k).path; }
    void Finish() override {
        if (m_journal != nullptr) {
            m_journal->UndoEnd();
        }
    }
    [[nodiscard]] std::int32_t MustFollow(std::int32_t k) const override {
        return m_groupStart[static_cast<std::size_t>(k)];
    }
    [[nodiscard]] std::int32_t WaitsFor(std::int32_t k) const override {
        return m_chains.waitsFor[static_cast<std::size_t>(k)];
    }
    void LookAhead(std::int32_t k) override;

    // A file whose place another file goes back to moves first: a chain goes
    // from its free end; only the files of a cycle wait under held names.
    void OrderMovesBack();

    // A step found done already, by an undo before that was cut off
    // between the step and its record: recorded now.
    void UndoneAlready(std::int32_t k, std::uint64_t number) {
        if (m_journal != nullptr) {
            m_journal->Undone(number);
        }
        Done(k);
    }
    void RemoveCopy(std::int32_t k);
    void MoveBack(std::int32_t k);
    void RemoveList(std::int32_t k);
    void PutBack(std::int32_t k);
    void RemoveFolder(std::int32_t k);
    // The folder of step k stays, for the reason why.
    void KeepFolder(std::int32_t k, const char* why);
    // Opens the folder a file goes back to, made again when it was removed
    // since; one descriptor serves the files of one folder, one after
    // another, and stays open while a step uses it.
    [[nodiscard]] std::shared_ptr<const UniqueFd> FolderOf(const std::string& path);

    UndoPlan& m_plan;
    Journal m_journalRead;
    std::vector<std::int32_t> m_groupStart;  // per step: see MustFollow
    ChainOrder m_chains;                     // see OrderMovesBack
    // Where requests are round trips: each file to move back as looked at
    // before its turn (all zero when it was not there).
    std::vector<struct stat> m_looked;
    // Where requests are round trips, the files are reached relative to
    // their folders, opened once; else by their paths (null).
    std::unique_ptr<OpenFolders> m_folders;
    std::mutex m_folderLock;
    std::string m_folderPath;  // the folder m_folder is open on
    std::shared_ptr<const UniqueFd> m_folder;
};

void Undo::OrderMovesBack() {
    // Within one run of moves back, the step whose file stands where
    // another's goes back to.
    std::unordered_map<std::string, std::int32_t> standing;
    for (std::int32_t k = 0; k < StepCount(); ++k) {
        if (StepAt(k).action == UndoAction::MoveBack) {
            standing.emplace(StepAt(k).path, k);
        }
    }
    std::vector<std::int32_t> next(static_cast<std::size_t>(StepCount()), -1);
    bool waits = false;
    for (std::int32_t k = 0; k < StepCount(); ++k) {
        const auto found = StepAt(k).action == UndoAction::MoveBack ? standing.find(StepAt(k).back)
                                                                    : standing.end();
        if (found != standing.end() && found->second != k &&
            m_groupStart[static_cast<std::size_t>(found->second)] ==
                m_groupStart[static_cast<std::size_t>(k)]) {
            next[static_cast<std::size_t>(k)] = found->second;
            waits = true;
        }
    }
    m_chains = OrderChains(next);
    if (waits) {
        SetOrder(m_chains.order);
    }
}

void Undo::LookAhead(std::int32_t k) {
    if (!m_looked.empty() && StepAt(k).action == UndoAction::MoveBack &&
        m_held[static_cast<std::size_t>(k)].name.empty() &&
        StatFile(FileIn(m_folders.get(), StepAt(k).path), m_looked[static_cast<std::size_t>(k)]) !=
            0) {
        m_looked[static_cast<std::size_t>(k)] = {};
    }
}

void Undo::HoldPhase() {
    // A file of a cycle, whose place another file goes back to, waits under
    // a held name. Each is looked at first; on a share several looks at a time.
    std::vector<unsigned char> holds(static_cast<std::size_t>(StepCount()), 0);
    static_cast<void>(ForEachInFlight(holds.size(), Lanes(), [&](std::size_t k) {
        const UndoStep& step = m_plan.steps[k];
        struct stat st {};
        holds[k] = m_chains.inCycle[k] != 0 &&
                   StatFile(FileIn(m_folders.get(), step.path), st) == 0 &&
                   IsSameFile(st, Record(step).identity);
    }));
    std::vector<std::int32_t> held;
    std::vector<HoldRecord> records;
    for (std::int32_t k = 0; k < StepCount(); ++k) {
        const UndoStep& step = StepAt(k);
        if (holds[static_cast<std::size_t>(k)] == 0) {
            continue;  // reported when its turn comes
        }
        HeldFile& file = m_held[static_cast<std::size_t>(k)];
        file = {AT_FDCWD, ParentFolder(step.path).value_or("/"), NewHeldName()};
        held.push_back(k);
        records.push_back({step.path, file.Path(), step.back});
    }
    static_cast<void>(HoldFiles(held, records, [&](std::size_t n, const HeldAnnounce& announce) {
        // A rename keeps what identifies the file.
        const FileAt source = FileIn(m_folders.get(), records[n].source);
        const FileAt temporary = FileIn(m_folders.get(), records[n].temporary);
        struct stat st {};
        if (const int error = StatFile(source, st); error != 0) {
            return error;
        }
        announce({false, FileIdentity::Of(st), FileIdentity::Of(st)});
        return RenameWithoutReplacing(source.dir, source.name, temporary.dir, temporary.name);
    }));
}

void Undo::Act(std::int32_t k) {
    const UndoStep& step = StepAt(k);
    const auto record = static_cast<std::size_t>(step.record);
    // A step another undo has done since the plan was made is done.
    if (step.action == UndoAction::PutBack) {
        if (record >= m_journalRead.replaced.size() || m_journalRead.replacedUndone[record]) {
            Done(k);
        } else {
            PutBack(k);
        }
        return;
    }
    if (step.record >= 0 && (record >= m_journalRead.done.size() || m_journalRead.undone[record])) {
        Done(k);
        return;
    }
    switch (step.action) {
        case UndoAction::MoveBack:
            MoveBack(k);
            break;
        case UndoAction::RemoveCopy:
            RemoveCopy(k);
            break;
        case UndoAction::RemoveList:
            RemoveList(k);
            break;
        case UndoAction::PutBack:
            break;  // above
        case UndoAction::RemoveFolder:
            RemoveFolder(k);
            break;
    }
}

void Undo::RemoveCopy(std::int32_t k) {
    const UndoStep& step = StepAt(k);
    const DoneRecord& record = Record(step);
    struct stat st {};
    const bool there = StatPath(step.path, st) == 0;
    if (!there && errno == ENOENT) {
        // Gone already, as the undo wants it: an undo before was cut off
        // after the removal, before its record.
        UndoneAlready(k, record.number);
        return;
    }
    if (!there || !IsSameFile(st, record.identity)) {
        Fail(k, Translate("RunUndo", kRenamedSince));
        return;
    }
    if (!IsUnchanged(st, record.identity)) {
        Fail(k, Translate("RunUndo", "コピー後に変更されたため削除しません"));
        return;
    }
    if (const int error = UnlinkPath(step.path); error != 0) {
        Fail(k, ErrorText(error));
        return;
    }
    if (m_journal != nullptr) {
        m_journal->Undone(record.number);
    }
    Done(k);
}

std::shared_ptr<const UniqueFd> Undo::FolderOf(const std::string& path) {
    const std::string folder = ParentFolder(path).value_or("/");
    const std::lock_guard lock(m_folderLock);
    if (m_folder == nullptr || !m_folder->Valid() || folder != m_folderPath) {
        m_folderPath = folder;
        UniqueFd opened(OpenFolderPath(folder, O_RDONLY));
        if (!opened.Valid() && errno == ENOENT && CreateFolders(folder) == 0) {
            opened.Reset(OpenFolderPath(folder, O_RDONLY));
        }
        const int error = errno;
        m_folder = std::make_shared<const UniqueFd>(std::move(opened));
        errno = error;
    }
    return m_folder;
}

void Undo::MoveBack(std::int32_t k) {
    const UndoStep& step = StepAt(k);
    const DoneRecord& record = Record(step);
    HeldFile& held = m_held[static_cast<std::size_t>(k)];
    const bool wasHeld = !held.name.empty();
    const std::string from = wasHeld ? held.Path() : step.path;
    const FileAt fromAt = FileIn(m_folders.get(), from);
    if (!wasHeld) {
        // Looked at before its turn where that saved a round trip.
        struct stat st {};
        const bool looked = !m_looked.empty() && m_looked[static_cast<std::size_t>(k)].st_nlink > 0;
        if (looked) {
            st = m_looked[static_cast<std::size_t>(k)];
        }
        const bool there = looked || StatFile(fromAt, st) == 0;
        if (!there && errno == ENOENT && HoldsFile(step.back, record.identity)) {
            UndoneAlready(k, record.number);
            return;
        }
        if (!there || !IsSameFile(st, record.identity)) {
            Fail(k, Translate("RunUndo", kRenamedSince));
            return;
        }
    }
    MoveResult result;
    if (const std::shared_ptr<const UniqueFd> folder = FolderOf(step.back); !folder->Valid()) {
        result.error = errno;
    } else {
        result = MoveFile(fromAt, from, folder->Get(), std::string(LastPathPart(step.back)),
                          AcrossFileSystems::RemoveSource);
    }
    if (result.error == 0) {
        held.name.clear();
        if (m_journal != nullptr) {
            m_journal->Undone(record.number);
        }
        Done(k);
        return;
    }
    std::string reason =
        result.sourceLeft
            ? FillText(Translate("RunUndo", "戻しましたが、移動先のファイルを削除できません: %1"),
                       {ErrorText(result.error)})
        : result.error == EEXIST ? Translate("RunUndo", kPlaceTaken)
                                 : ErrorText(result.error);
    if (wasHeld && result.sourceLeft) {
        held.name.clear();  // its content is back; the held file is left as it is
    } else if (wasHeld) {
        reason += GiveBack(k, HomesOf(k));
    }
    Fail(k, std::move(reason));
}

void Undo::RemoveList(std::int32_t k) {
    const UndoStep& step = StepAt(k);
    struct stat st {};
    const bool there = lstat(step.path.c_str(), &st) == 0;
    if (!there && errno == ENOENT) {
        if (m_journal != nullptr) {
            m_journal->ListUndone();
        }
        Done(k);
        return;
    }
    if (!there || !IsUnchanged(st, m_journalRead.listIdentity)) {
        Fail(k, Translate("RunUndo", "一覧の作成後に変更されたため削除しません"));
        return;
    }
    if (const int error = UnlinkPath(step.path); error != 0) {
        Fail(k, ErrorText(error));
        return;
    }
    if (m_journal != nullptr) {
        m_journal->ListUndone();
    }
    Done(k);
}

void Undo::PutBack(std::int32_t k) {
    const UndoStep& step = StepAt(k);
    const ReplacedRecord& record = m_journalRead.replaced[static_cast<std::size_t>(step.record)];
    struct stat st {};
    if (lstat(record.kept.c_str(), &st) != 0 && errno == ENOENT &&
        HoldsFile(record.path, record.identity)) {
        // Back at its place already: an undo before was cut off after
        // putting it back, before its record (or its .trashinfo went).
        if (IsTrashInfoOf({record.kept, record.info}, record.path)) {
            unlink(record.info.c_str());
        }
        if (m_journal != nullptr) {
            m_journal->ReplacedUndone(record.kept);
        }
        Done(k);
        return;
    }
    if (lstat(record.kept.c_str(), &st) != 0 || !IsUnchanged(st, record.identity)) {
        Fail(k, Translate("RunUndo", kRenamedSince));
        return;
    }
    if (const int error = PutKeptFileBack({record.kept, record.info}, record.path); error != 0) {
        Fail(k, error == EEXIST ? Translate("RunUndo", kPlaceTaken) : ErrorText(error));
        return;
    }
    if (m_journal != nullptr) {
        m_journal->ReplacedUndone(record.kept);
    }
    Done(k);
}

void Undo::RemoveFolder(std::int32_t k) {
    const std::string& folder = StepAt(k).path;
    // Only the folder the run made, and only while it is empty: a folder used
    // since stays, and the undo says so, not as a failure.
    const UniqueFd dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    int error = dir.Valid() && fstat(dir.Get(), &st) == 0 ? 0 : errno;
    const FileIdentity& made = StepAt(k).backup ? m_plan.backupFolderId : m_plan.folder;
    if (error == 0 && !MayBeInode(st, made.device, made.inode)) {
        KeepFolder(k, kFolderOther);
        return;
    }
    if (error == 0 && rmdir(folder.c_str()) != 0) {
        error = errno;
    }
    if (error == ENOTEMPTY || error == EEXIST) {
        KeepFolder(k, kFolderUsed);
        return;
    }
    if (error != 0 && error != ENOENT) {
        Fail(k, ErrorText(error));
        return;
    }
    if (m_journal != nullptr) {
        StepAt(k).backup ? m_journal->BackupFolderUndone() : m_journal->FolderUndone();
    }
    Done(k);
}

void Undo::KeepFolder(std::int32_t k, const char* why) {
    m_plan.keptFolders.push_back({StepAt(k).path, Translate("RunUndo", why)});
    OutcomeOf(k) = Outcome::Skipped;
}

}  // namespace

TransferReport UndoRun(UndoPlan& plan, ProgressSink& progress, const std::atomic<bool>* cancel) {
    Journal journal = ReadJournal(plan.journal);
    if (!journal.headerOk) {
        TransferReport report;
        report.count = static_cast<std::int32_t>(plan.steps.size());
        report.failures.push_back(
            {plan.journal, Translate("RunUndo", "実行の記録を読めません"), -1});
        return report;
    }
    const std::unique_ptr<JournalWriter> writer = JournalWriter::Append(plan.journal);
    Undo undo(plan, std::move(journal), writer.get(), progress, cancel);
    return undo.Execute();
}

}  // namespace tessaly
