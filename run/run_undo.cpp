#include "run_undo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <unordered_set>

#include "error_text.h"
#include "file_move.h"
#include "fs_services.h"
#include "held_file.h"
#include "no_replace_rename.h"
#include "run_report.h"
#include "text_routines.h"
#include "texts.h"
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

// One step of an undo: a file moved back to where it was, or a copy removed.
struct Action {
    std::size_t record;
    bool moveBack;
    std::string heldPath;  // set while the file waits under a held name
};

class Undo {
public:
    Undo(Journal journal, ProgressSink& progress, const std::atomic<bool>* cancel)
        : m_journal(std::move(journal)), m_progress(progress), m_cancel(cancel) {}

    UndoReport Execute();

private:
    void Plan();
    void Hold();
    void Do(const Action& action);
    void RemoveCopy(const Action& action);
    void MoveBack(const Action& action);
    void Fail(const std::string& path, std::string_view reason) {
        m_report.failures.push_back({path, std::string(reason)});
    }

    Journal m_journal;
    ProgressSink& m_progress;
    const std::atomic<bool>* m_cancel;
    std::unique_ptr<JournalWriter> m_writer;
    std::vector<Action> m_actions;
    UndoReport m_report;
    std::string m_folderPath;  // the folder m_folder is open on
    UniqueFd m_folder;
};

void Undo::Plan() {
    const std::vector<DoneRecord>& done = m_journal.done;
    // A copy that took the name of another source of the run replaced that
    // source: its content lives on as that source's copy, which goes back.
    std::unordered_set<std::string> destinations;
    for (std::size_t k = 0; k < done.size(); ++k) {
        if (!m_journal.undone[k]) {
            destinations.insert(done[k].dest);
        }
    }
    std::vector<Action> removals;
    for (std::size_t k = 0; k < done.size(); ++k) {
        if (m_journal.undone[k]) {
            continue;
        }
        const bool moveBack = done[k].move || destinations.contains(done[k].source);
        (moveBack ? m_actions : removals).push_back({k, moveBack, {}});
    }
    // Removals first: they free names that files going back need.
    m_actions.insert(m_actions.begin(), removals.begin(), removals.end());
}

void Undo::Hold() {
    // A file whose place another file goes back to waits under a held name.
    std::unordered_set<std::string> targets;
    for (const Action& action : m_actions) {
        if (action.moveBack) {
            targets.insert(m_journal.done[action.record].source);
        }
    }
    std::vector<Action*> held;
    for (Action& action : m_actions) {
        const DoneRecord& record = m_journal.done[action.record];
        if (!action.moveBack || !targets.contains(record.dest)) {
            continue;
        }
        struct stat st {};
        if (lstat(record.dest.c_str(), &st) != 0 || !SameFile(st, record.identity)) {
            continue;  // reported when its turn comes
        }
        const std::optional<std::string> folder = ParentFolder(record.dest);
        action.heldPath = JoinPath(folder.value_or("/"), NewHeldName());
        held.push_back(&action);
    }
    if (held.empty()) {
        return;
    }
    if (m_writer) {
        for (const Action* action : held) {
            const DoneRecord& record = m_journal.done[action->record];
            m_writer->Hold({record.dest, action->heldPath, record.source});
        }
        static_cast<void>(m_writer->Sync());
    }
    for (Action* action : held) {
        const DoneRecord& record = m_journal.done[action->record];
        if (RenameWithoutReplacing(AT_FDCWD, record.dest, AT_FDCWD, action->heldPath) != 0) {
            action->heldPath.clear();
            continue;
        }
        struct stat st {};
        if (m_writer && lstat(action->heldPath.c_str(), &st) == 0) {
            m_writer->Held(action->heldPath, {false, FileIdentity::Of(st), FileIdentity::Of(st)});
        }
    }
}

void Undo::RemoveCopy(const Action& action) {
    const DoneRecord& record = m_journal.done[action.record];
    struct stat st {};
    if (lstat(record.dest.c_str(), &st) != 0 || !SameFile(st, record.identity)) {
        Fail(record.dest, Translate("RunUndo", "実行後に名前が変わったか削除されています"));
        return;
    }
    if (FileIdentity::Of(st) != record.identity) {
        Fail(record.dest, Translate("RunUndo", "コピー後に変更されたため削除しません"));
        return;
    }
    if (unlink(record.dest.c_str()) != 0) {
        Fail(record.dest, ErrorText(errno));
        return;
    }
    if (m_writer) {
        m_writer->Undone(m_journal.done[action.record].number);
    }
}

void Undo::MoveBack(const Action& action) {
    const DoneRecord& record = m_journal.done[action.record];
    const std::string& from = action.heldPath.empty() ? record.dest : action.heldPath;
    if (action.heldPath.empty()) {
        struct stat st {};
        if (lstat(from.c_str(), &st) != 0 || !SameFile(st, record.identity)) {
            Fail(record.dest, Translate("RunUndo", "実行後に名前が変わったか削除されています"));
            return;
        }
    }
    // A source folder removed since is made again. One descriptor serves the
    // files that go back into the same folder, one after another.
    const std::string folder = ParentFolder(record.source).value_or("/");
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
        result = MoveFile(from, m_folder.Get(), NameOf(record.source));
    }
    if (result.error == 0) {
        if (m_writer) {
            m_writer->Undone(m_journal.done[action.record].number);
        }
        return;
    }
    std::string reason =
        result.sourceLeft
            ? FillText(Translate("RunUndo", "戻しましたが、移動先のファイルを削除できません: %1"),
                       {ErrorText(result.error)})
        : result.error == EEXIST ? Translate("RunUndo", "元の場所に同じ名前のファイルがあります")
                                 : ErrorText(result.error);
    if (!action.heldPath.empty() && !result.sourceLeft) {
        // Back where the run had put it, or beside it under a recovery name.
        const std::string now = PutUnderRealName(action.heldPath, {record.dest});
        if (now != record.dest) {
            reason +=
                FillText(Translate("Report", "（ファイルは次の名前で残っています: %1）"), {now});
        }
    }
    Fail(record.dest, reason);
}

void Undo::Do(const Action& action) {
    if (action.moveBack) {
        MoveBack(action);
    } else {
        RemoveCopy(action);
    }
}

UndoReport Undo::Execute() {
    if (!m_journal.headerOk) {
        m_report.failures.push_back(
            {m_journal.path, Translate("RunUndo", "実行の記録を読めません")});
        return std::move(m_report);
    }
    m_writer = JournalWriter::Append(m_journal.path);
    Plan();
    m_report.count = static_cast<std::int32_t>(m_actions.size());
    m_progress.SetRange(m_report.count);
    m_progress.SetPosition(0);
    Hold();
    for (std::size_t k = 0; k < m_actions.size(); ++k) {
        const Action& action = m_actions[k];
        if (m_cancel != nullptr && m_cancel->load(std::memory_order_relaxed)) {
            m_report.stopped = true;
            m_report.notReached = static_cast<std::int32_t>(m_actions.size() - k);
            // Files still held go back to where the run had put them.
            for (std::size_t rest = k; rest < m_actions.size(); ++rest) {
                if (!m_actions[rest].heldPath.empty()) {
                    static_cast<void>(PutUnderRealName(
                        m_actions[rest].heldPath, {m_journal.done[m_actions[rest].record].dest}));
                }
            }
            break;
        }
        m_progress.SetPosition(static_cast<std::int32_t>(k + 1));
        Do(action);
    }
    if (!m_report.stopped && m_journal.listPath && !m_journal.listUndone) {
        struct stat st {};
        if (lstat(m_journal.listPath->c_str(), &st) == 0 &&
            FileIdentity::Of(st) == m_journal.listIdentity &&
            unlink(m_journal.listPath->c_str()) == 0 && m_writer) {
            m_writer->ListUndone();
        }
    }
    if (!m_report.stopped && !m_journal.header.createdFolder.empty() && !m_journal.folderUndone &&
        rmdir(m_journal.header.createdFolder.c_str()) == 0 && m_writer) {
        m_writer->FolderUndone();
    }
    if (m_writer) {
        m_writer->UndoEnd();
    }
    return std::move(m_report);
}

}  // namespace

std::optional<std::string> NewestJournal() {
    const std::vector<std::string> journals = ListJournals();
    if (journals.empty()) {
        return std::nullopt;
    }
    return journals.back();
}

bool CanUndo(const Journal& journal) {
    return journal.headerOk && journal.LeftToUndo() > 0;
}

std::string UndoQuestion(const Journal& journal) {
    const std::string count = std::to_string(journal.LeftToUndo());
    return FillText(
        journal.header.move
            ? Translate("RunUndo",
                        "直前の実行を元に戻しますか？\n%1個のファイルを元の場所に戻します")
            : Translate("RunUndo", "直前の実行を元に戻しますか？\n%1個のコピーを削除します"),
        {count});
}

UndoReport UndoRun(const std::string& path, ProgressSink& progress,
                   const std::atomic<bool>* cancel) {
    Undo undo(ReadJournal(path), progress, cancel);
    return undo.Execute();
}

std::string DescribeUndo(const UndoReport& report, const MessageSink* shownBy) {
    std::string text = report.stopped ? Translate("Report", "中止しました")
                                      : Translate("RunUndo", "元に戻しました");
    if (report.stopped) {
        text += "\n" + FillText(Translate("RunUndo", "%1個のファイルは元に戻していません。"),
                                {std::to_string(report.notReached)});
    }
    const std::size_t failed = report.failures.size();
    if (failed == 0) {
        return text;
    }
    text.append("\n").append(FillText(
        Translate("RunUndo", "%1個のファイルを元に戻せませんでした。"), {std::to_string(failed)}));
    AppendFailureLines(text, report.failures, shownBy);
    return text;
}

}  // namespace tessaly
