#include "run_undo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <memory>
#include <optional>
#include <unordered_set>

#include "error_text.h"
#include "file_move.h"
#include "fs_services.h"
#include "held_file.h"
#include "no_replace_rename.h"
#include "run_report.h"
#include "text_routines.h"
#include "texts.h"
#include "trash.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

bool SameFile(const struct stat& st, const FileIdentity& identity) {
    return static_cast<std::uint64_t>(st.st_dev) == identity.device &&
           static_cast<std::uint64_t>(st.st_ino) == identity.inode;
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

constexpr const char* kRenamedSince =
    TESSALY_TEXT("RunUndo", "実行後に名前が変わったか削除されています");

// Carries out the steps of an undo plan.
class Undo {
public:
    Undo(UndoPlan& plan, ProgressSink& progress, const std::atomic<bool>* cancel)
        : m_plan(plan),
          m_journal(ReadJournal(plan.journal)),
          m_progress(progress),
          m_cancel(cancel),
          m_heldPath(plan.steps.size()) {}

    UndoReport Execute();

private:
    [[nodiscard]] const DoneRecord& Record(const UndoStep& step) const {
        return m_journal.done[static_cast<std::size_t>(step.record)];
    }
    void Hold();
    void Do(std::size_t k);
    void RemoveCopy(std::size_t k);
    void MoveBack(std::size_t k);
    void RemoveList(std::size_t k);
    void PutBack(std::size_t k);
    void RemoveFolder(std::size_t k);
    void Done(std::size_t k) {
        m_plan.steps[k].outcome = Outcome::Done;
        ++m_report.done;
    }
    void Fail(std::size_t k, std::string reason) {
        m_plan.steps[k].outcome = Outcome::Failed;
        m_report.failures.push_back(
            {m_plan.steps[k].path, std::move(reason), static_cast<std::int32_t>(k)});
    }

    UndoPlan& m_plan;
    Journal m_journal;
    ProgressSink& m_progress;
    const std::atomic<bool>* m_cancel;
    std::unique_ptr<JournalWriter> m_writer;
    std::vector<std::string> m_heldPath;  // set while a file waits under a held name
    UndoReport m_report;
    std::string m_folderPath;  // the folder m_folder is open on
    UniqueFd m_folder;
};

void Undo::Hold() {
    // A file whose place another file goes back to waits under a held name.
    std::unordered_set<std::string> targets;
    for (const UndoStep& step : m_plan.steps) {
        if (step.action == UndoAction::MoveBack) {
            targets.insert(step.back);
        }
    }
    std::vector<std::size_t> held;
    for (std::size_t k = 0; k < m_plan.steps.size(); ++k) {
        const UndoStep& step = m_plan.steps[k];
        if (step.action != UndoAction::MoveBack || !targets.contains(step.path)) {
            continue;
        }
        struct stat st {};
        if (lstat(step.path.c_str(), &st) != 0 || !SameFile(st, Record(step).identity)) {
            continue;  // reported when its turn comes
        }
        const std::optional<std::string> folder = ParentFolder(step.path);
        m_heldPath[k] = JoinPath(folder.value_or("/"), NewHeldName());
        held.push_back(k);
    }
    std::vector<HoldRecord> records;
    for (const std::size_t k : held) {
        records.push_back({m_plan.steps[k].path, m_heldPath[k], m_plan.steps[k].back});
    }
    const std::vector<int> errors =
        HoldAll(m_writer.get(), records, [&](std::size_t n, HeldState& state) {
            const int error =
                RenameWithoutReplacing(AT_FDCWD, records[n].source, AT_FDCWD, records[n].temporary);
            struct stat st {};
            if (error == 0 && lstat(records[n].temporary.c_str(), &st) == 0) {
                state = {false, FileIdentity::Of(st), FileIdentity::Of(st)};
            }
            return error;
        });
    for (std::size_t n = 0; n < held.size(); ++n) {
        if (errors[n] != 0) {
            m_heldPath[held[n]].clear();
        }
    }
}

void Undo::RemoveCopy(std::size_t k) {
    const UndoStep& step = m_plan.steps[k];
    const DoneRecord& record = Record(step);
    struct stat st {};
    if (lstat(step.path.c_str(), &st) != 0 || !SameFile(st, record.identity)) {
        Fail(k, Translate("RunUndo", kRenamedSince));
        return;
    }
    if (FileIdentity::Of(st) != record.identity) {
        Fail(k, Translate("RunUndo", "コピー後に変更されたため削除しません"));
        return;
    }
    if (unlink(step.path.c_str()) != 0) {
        Fail(k, ErrorText(errno));
        return;
    }
    if (m_writer) {
        m_writer->Undone(record.number);
    }
    Done(k);
}

void Undo::MoveBack(std::size_t k) {
    const UndoStep& step = m_plan.steps[k];
    const DoneRecord& record = Record(step);
    const std::string heldPath = m_heldPath[k];
    m_heldPath[k].clear();
    const std::string& from = heldPath.empty() ? step.path : heldPath;
    if (heldPath.empty()) {
        struct stat st {};
        if (lstat(from.c_str(), &st) != 0 || !SameFile(st, record.identity)) {
            Fail(k, Translate("RunUndo", kRenamedSince));
            return;
        }
    }
    // A source folder removed since is made again. One descriptor serves the
    // files that go back into the same folder, one after another.
    const std::string folder = ParentFolder(step.back).value_or("/");
    if (!m_folder.Valid() || folder != m_folderPath) {
        m_folderPath = folder;
        m_folder.Reset(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!m_folder.Valid() && errno == ENOENT && CreateFolders(folder) == 0) {
            m_folder.Reset(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        }
    }
    MoveResult result;
    if (!m_folder.Valid()) {
        result.error = errno;
    } else {
        result = MoveFile(from, m_folder.Get(), NameOf(step.back));
    }
    if (result.error == 0) {
        if (m_writer) {
            m_writer->Undone(record.number);
        }
        Done(k);
        return;
    }
    std::string reason =
        result.sourceLeft
            ? FillText(Translate("RunUndo", "戻しましたが、移動先のファイルを削除できません: %1"),
                       {ErrorText(result.error)})
        : result.error == EEXIST ? Translate("RunUndo", "元の場所に同じ名前のファイルがあります")
                                 : ErrorText(result.error);
    if (!heldPath.empty() && !result.sourceLeft) {
        // Back where the run had put it, or beside it under a recovery name.
        const std::string now = PutUnderRealName(heldPath, {step.path});
        if (now != step.path) {
            reason +=
                FillText(Translate("Report", "（ファイルは次の名前で残っています: %1）"), {now});
        }
    }
    Fail(k, std::move(reason));
}

void Undo::RemoveList(std::size_t k) {
    const UndoStep& step = m_plan.steps[k];
    struct stat st {};
    if (lstat(step.path.c_str(), &st) != 0 || FileIdentity::Of(st) != m_journal.listIdentity) {
        Fail(k, Translate("RunUndo", "一覧の作成後に変更されたため削除しません"));
        return;
    }
    if (unlink(step.path.c_str()) != 0) {
        Fail(k, ErrorText(errno));
        return;
    }
    if (m_writer) {
        m_writer->ListUndone();
    }
    Done(k);
}

void Undo::PutBack(std::size_t k) {
    const UndoStep& step = m_plan.steps[k];
    const ReplacedRecord& record = m_journal.replaced[static_cast<std::size_t>(step.record)];
    struct stat st {};
    if (lstat(record.kept.c_str(), &st) != 0 || FileIdentity::Of(st) != record.identity) {
        Fail(k, Translate("RunUndo", kRenamedSince));
        return;
    }
    if (const int error = PutKeptFileBack({record.kept, record.info}, record.path); error != 0) {
        Fail(k, error == EEXIST ? Translate("RunUndo", "元の場所に同じ名前のファイルがあります")
                                : ErrorText(error));
        return;
    }
    if (m_writer) {
        m_writer->ReplacedUndone(record.kept);
    }
    Done(k);
}

void Undo::RemoveFolder(std::size_t k) {
    if (rmdir(m_plan.steps[k].path.c_str()) != 0) {
        Fail(k, ErrorText(errno));
        return;
    }
    if (m_writer) {
        m_writer->FolderUndone();
    }
    Done(k);
}

void Undo::Do(std::size_t k) {
    const UndoStep& step = m_plan.steps[k];
    if (step.action == UndoAction::PutBack) {
        const auto r = static_cast<std::size_t>(step.record);
        if (r >= m_journal.replaced.size() || m_journal.replacedUndone[r]) {
            Done(k);  // another undo has done it since the plan was made
        } else {
            PutBack(k);
        }
        return;
    }
    if (step.record >= 0 && (static_cast<std::size_t>(step.record) >= m_journal.done.size() ||
                             m_journal.undone[static_cast<std::size_t>(step.record)])) {
        Done(k);  // another undo has done it since the plan was made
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

UndoReport Undo::Execute() {
    m_report.count = static_cast<std::int32_t>(m_plan.steps.size());
    m_progress.SetRange(m_plan.FileSteps());
    m_progress.SetPosition(0);
    if (!m_journal.headerOk) {
        m_report.failures.push_back(
            {m_plan.journal, Translate("RunUndo", "実行の記録を読めません"), -1});
        return std::move(m_report);
    }
    m_writer = JournalWriter::Append(m_plan.journal);
    Hold();
    for (std::size_t k = 0; k < m_plan.steps.size(); ++k) {
        if (m_cancel != nullptr && m_cancel->load(std::memory_order_relaxed)) {
            m_report.stopped = true;
            m_report.notReached = static_cast<std::int32_t>(m_plan.steps.size() - k);
            for (std::size_t rest = k; rest < m_plan.steps.size(); ++rest) {
                m_plan.steps[rest].outcome = Outcome::NotReached;
                // Files still held go back to where the run had put them.
                if (!m_heldPath[rest].empty()) {
                    static_cast<void>(
                        PutUnderRealName(m_heldPath[rest], {m_plan.steps[rest].path}));
                }
            }
            break;
        }
        if (static_cast<std::int32_t>(k) < m_plan.FileSteps()) {
            m_progress.SetPosition(static_cast<std::int32_t>(k + 1));
        }
        Do(k);
    }
    if (m_writer) {
        m_writer->UndoEnd();
    }
    return std::move(m_report);
}

}  // namespace

namespace {

// Whether a replaced file is kept where a run keeps one: beside its old
// place inside the run's folders, or in a trash of the user's own.
bool IsKeptPlace(const Journal& journal, const std::string& kept) {
    if (journal.Inside(kept)) {
        return true;
    }
    const std::string home = HomeTrash();
    if (!home.empty() && PathInside(kept, JoinPath(home, "files"))) {
        return true;
    }
    // ".../.Trash-UID/files/NAME" or ".../.Trash/UID/files/NAME"
    const std::string uid = std::to_string(getuid());
    const std::optional<std::string> files = ParentFolder(kept);
    const std::optional<std::string> trash = files ? ParentFolder(*files) : std::nullopt;
    if (!files || !trash || NameOf(*files) != "files") {
        return false;
    }
    const std::optional<std::string> above = ParentFolder(*trash);
    return NameOf(*trash) == ".Trash-" + uid ||
           (NameOf(*trash) == uid && above && NameOf(*above) == ".Trash");
}

}  // namespace

std::optional<std::string> NewestUndoableJournal() {
    const std::vector<std::string> journals = ListJournals();
    for (auto it = journals.rbegin(); it != journals.rend(); ++it) {
        const Journal journal = ReadJournal(*it);
        if (journal.headerOk && journal.LeftToUndo() > 0) {
            return *it;
        }
    }
    return std::nullopt;
}

UndoPlan PlanUndo(const std::string& path) {
    UndoPlan plan;
    plan.journal = path;
    const Journal journal = ReadJournal(path);
    if (!journal.headerOk) {
        plan.refusal = Translate("RunUndo", "実行の記録を読めません");
        plan.unreadable = true;
        plan.problem = journal.problem;
        return plan;
    }
    if (!journal.ended && JournalInUse(path)) {
        plan.refusal =
            Translate("RunUndo", "この実行はまだ終わっていません。終わってから元に戻してください");
        return plan;
    }
    const std::vector<DoneRecord>& done = journal.done;
    // A copy that took the name of another source of the run replaced that
    // source: its content lives on as that source's copy, which goes back.
    std::unordered_set<std::string> destinations;
    for (std::size_t k = 0; k < done.size(); ++k) {
        if (!journal.undone[k]) {
            destinations.insert(done[k].dest);
        }
    }
    std::vector<UndoStep> moves;
    for (std::size_t k = 0; k < done.size(); ++k) {
        if (journal.undone[k]) {
            continue;
        }
        if (!journal.Inside(done[k].source) || !journal.Inside(done[k].dest)) {
            // A record that points outside the run's folders is damaged: it
            // is never acted on.
            ++plan.damaged;
            continue;
        }
        const bool moveBack = done[k].move || destinations.contains(done[k].source);
        UndoStep step;
        step.action = moveBack ? UndoAction::MoveBack : UndoAction::RemoveCopy;
        step.record = static_cast<std::int32_t>(k);
        step.path = done[k].dest;
        if (moveBack) {
            step.back = done[k].source;
            moves.push_back(std::move(step));
            ++plan.moveBacks;
        } else {
            plan.steps.push_back(std::move(step));
            ++plan.removals;
        }
    }
    // Removals first: they free names that files going back need.
    plan.steps.insert(plan.steps.end(), std::make_move_iterator(moves.begin()),
                      std::make_move_iterator(moves.end()));
    std::vector<UndoStep> putBacks;
    for (std::size_t k = 0; k < journal.replaced.size(); ++k) {
        const ReplacedRecord& record = journal.replaced[k];
        if (journal.replacedUndone[k]) {
            continue;
        }
        if (!journal.Inside(record.path) || !IsKeptPlace(journal, record.kept)) {
            ++plan.damaged;
            continue;
        }
        putBacks.push_back({UndoAction::PutBack, static_cast<std::int32_t>(k), record.kept,
                            record.path, Outcome::Planned});
        ++plan.putBacks;
    }
    if (plan.FileSteps() + plan.putBacks == 0) {
        plan.steps.clear();
        plan.refusal = Translate("CommandLine", "元に戻せるものがありません");
        return plan;
    }
    if (journal.listPath && !journal.listUndone && journal.Inside(*journal.listPath)) {
        plan.steps.push_back({UndoAction::RemoveList, -1, *journal.listPath, {}, Outcome::Planned});
    }
    plan.steps.insert(plan.steps.end(), std::make_move_iterator(putBacks.begin()),
                      std::make_move_iterator(putBacks.end()));
    if (!journal.header.createdFolder.empty() && !journal.folderUndone) {
        plan.steps.push_back(
            {UndoAction::RemoveFolder, -1, journal.header.createdFolder, {}, Outcome::Planned});
    }
    return plan;
}

std::string UndoQuestion(const UndoPlan& plan) {
    std::string text = Translate("RunUndo", "直前の実行を元に戻しますか？");
    if (plan.moveBacks > 0) {
        text += "\n" + FillText(Translate("RunUndo", "%1個のファイルを元の場所に戻します"),
                                {std::to_string(plan.moveBacks)});
    }
    if (plan.removals > 0) {
        text += "\n" + FillText(Translate("RunUndo", "%1個のコピーを削除します"),
                                {std::to_string(plan.removals)});
    }
    if (plan.putBacks > 0) {
        text += "\n" + FillText(Translate("RunUndo", "%1個の置き換えたファイルを元に戻します"),
                                {std::to_string(plan.putBacks)});
    }
    if (plan.damaged > 0) {
        text +=
            "\n" + FillText(Translate("RunUndo",
                                      "%1個の記録は実行のフォルダの外を指しているため使いません"),
                            {std::to_string(plan.damaged)});
    }
    return text;
}

UndoReport UndoRun(UndoPlan& plan, ProgressSink& progress, const std::atomic<bool>* cancel) {
    Undo undo(plan, progress, cancel);
    return undo.Execute();
}

std::string DescribeUndo(const UndoReport& report, const MessageSink* shownBy) {
    const std::size_t failed = report.failures.size();
    std::string text;
    if (failed > 0) {
        // What could not be undone leads, as in a run's report.
        text = FillText(Translate("RunUndo", "%1個のファイルを元に戻せませんでした。"),
                        {std::to_string(failed)});
        AppendFailureLines(text, report.failures, shownBy);
        if (report.stopped) {
            text += "\n" + Translate("Report", "中止しました");
        }
    } else {
        text = report.stopped ? Translate("Report", "中止しました")
                              : Translate("RunUndo", "元に戻しました");
    }
    if (report.stopped) {
        text += "\n" + FillText(Translate("RunUndo", "%1個のファイルは元に戻していません。"),
                                {std::to_string(report.notReached)});
    }
    return text;
}

}  // namespace tessaly
