#include "recovery.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content_digest.h"
#include "error_text.h"
#include "file_copy.h"
#include "folder_scan.h"
#include "held_file.h"
#include "long_path.h"
#include "no_replace_rename.h"
#include "run_journal.h"
#include "run_report.h"
#include "text_routines.h"
#include "texts.h"
#include "trash.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

constexpr const char* kRemovedCopy =
    TESSALY_TEXT("Recovery", "元ファイルが残っているコピーのため、削除しました");
constexpr const char* kRemovedTemporary =
    TESSALY_TEXT("Recovery", "途中まで書き込まれたファイルのため、削除しました");
constexpr const char* kOutside =
    TESSALY_TEXT("Recovery", "実行の記録にあるフォルダの外のため、何もしていません");
constexpr const char* kUnconfirmed = TESSALY_TEXT(
    "Recovery", "記録と同じファイルか確かめられないため、何もしていません（元の名前: %1）");
constexpr const char* kNotTheFile =
    TESSALY_TEXT("Recovery", "記録と違うファイルのため、何もしていません");
constexpr const char* kMissingFolder =
    TESSALY_TEXT("Recovery", "フォルダが見つからないため、次回の起動時にもう一度確かめます");
constexpr const char* kLeftAsCopy = TESSALY_TEXT(
    "Recovery",
    "移動の途中で終わり元ファイルが残っているため、コピーとして記録しました（元ファイル: %1）");

// A path as its folder and its last part. Split by bytes: a '/' byte is a
// separator in every character set a name may be written in, whatever the
// locale of this start says.
struct PathParts {
    std::string folder;
    std::string name;
};

std::optional<PathParts> Split(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash + 1 == path.size()) {
        return std::nullopt;
    }
    return PathParts{slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether a name is one of the program's own temporary names
// ".tessaly-<process>-<number><suffix>", of that process when one is given.
bool IsOwnName(std::string_view name, std::string_view suffix, std::optional<pid_t> process) {
    const std::string_view prefix = kTemporaryPrefix;
    if (!name.starts_with(prefix) || !name.ends_with(suffix)) {
        return false;
    }
    name.remove_prefix(prefix.size());
    name.remove_suffix(suffix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || !AllDigits(name.substr(0, dash)) ||
        !AllDigits(name.substr(dash + 1))) {
        return false;
    }
    return !process || name.substr(0, dash) == std::to_string(*process);
}

// Whether two regular files, as lstat saw them, hold the same bytes.
bool SameContent(const std::string& a, const struct stat& aSeen, const std::string& b,
                 const struct stat& bSeen) {
    if (aSeen.st_size != bSeen.st_size) {
        return false;
    }
    const std::optional<ContentDigest> first =
        ReadDigest(AT_FDCWD, a.c_str(), FileIdentity::Of(aSeen));
    const std::optional<ContentDigest> second =
        ReadDigest(AT_FDCWD, b.c_str(), FileIdentity::Of(bSeen));
    return first && second && *first == *second;
}

UniqueFd OpenFolder(const std::string& folder) {
    return UniqueFd(OpenFolderPath(folder, O_RDONLY));
}

// A folder that is not there: a card taken out, a disk not mounted.
bool IsMissing(int error) {
    return error == ENOENT || error == ENOTDIR;
}

class Recovery {
public:
    Recovery(const Journal& journal, const MessageSink* shownBy, std::vector<std::string>& lines)
        : m_journal(journal), m_shownBy(shownBy), m_lines(lines) {}

    // Recovers what the journal names; true when nothing is left for a
    // later start.
    bool Run();
    [[nodiscard]] std::size_t PutBack() const { return m_putBack; }
    // Marks the run recovered in its journal.
    void MarkRecovered();

private:
    void SettleDone();
    void SettleReplaced();
    void Hold(const JournalHold& hold);
    void UnfinishedMoves();
    void Temporaries();
    // The moved file of a live record that st is, if any.
    [[nodiscard]] const DoneRecord* MovedThrough(const std::string& folder,
                                                 const struct stat& st) const;
    [[nodiscard]] bool InRunFolder(const std::string& folder) const;
    // Whether folder is the subfolder the run was to make and the folder it
    // was to be made in is there: missing, it was never made (or removed since).
    [[nodiscard]] bool NeverMade(const std::string& folder) const;
    JournalWriter* Writer();

    [[nodiscard]] std::string Shown(const std::string& path) const {
        return m_shownBy != nullptr ? m_shownBy->PathText(path) : path;
    }
    void Tell(const std::string& path, const std::string& what) {
        m_lines.push_back(Shown(path) + ": " + what);
    }
    void Tell(const std::string& path, const char* what) {
        Tell(path, Translate("Recovery", what));
    }
    void Missing(const std::string& folder) {
        if (std::find(m_missing.begin(), m_missing.end(), folder) == m_missing.end()) {
            m_missing.push_back(folder);
            Tell(folder, kMissingFolder);
        }
    }
    // A folder that could not be opened: kept for later when it is missing.
    void FolderFailed(const std::string& folder, const std::string& path) {
        if (IsMissing(errno)) {
            Missing(folder);
        } else {
            Tell(path, ErrorText(errno));
        }
    }

    const Journal& m_journal;
    const MessageSink* m_shownBy;
    std::vector<std::string>& m_lines;
    std::vector<std::string> m_missing;
    std::unique_ptr<JournalWriter> m_writer;
    std::size_t m_putBack = 0;
};

bool Recovery::NeverMade(const std::string& folder) const {
    const std::string* made[] = {&m_journal.header.createdFolder,
                                 &m_journal.header.backupCreatedFolder};
    // The run was cut off before it made its subfolder, its twin in the
    // second destination or a folder by date (or the folder was removed
    // since): the folder it was to be made in is there, or was never made
    // either.
    const bool byRun =
        std::any_of(m_journal.madeFolders.begin(), m_journal.madeFolders.end(),
                    [&](const MadeFolder& date) { return SamePath(folder, date.path); }) ||
        std::any_of(std::begin(made), std::end(made), [&](const std::string* subfolder) {
            return !subfolder->empty() && SamePath(folder, *subfolder);
        });
    if (!byRun) {
        return false;
    }
    const std::optional<std::string> parent = ParentFolder(folder);
    return parent && *parent != folder && (OpenFolder(*parent).Valid() || NeverMade(*parent));
}

bool Recovery::InRunFolder(const std::string& folder) const {
    for (const std::string* runFolder : m_journal.header.Folders()) {
        if (SamePath(folder, *runFolder)) {
            return true;
        }
    }
    // The folders by date the run put files into, when they lie in its folders.
    return m_journal.Inside(folder) &&
           std::any_of(m_journal.dateFolders.begin(), m_journal.dateFolders.end(),
                       [&](const std::string& date) { return SamePath(folder, date); });
}

JournalWriter* Recovery::Writer() {
    if (!m_writer) {
        std::uint64_t next = 0;
        for (const DoneRecord& record : m_journal.done) {
            next = std::max(next, record.number + 1);
        }
        m_writer = JournalWriter::Append(m_journal.path, next);
    }
    return m_writer.get();
}

void Recovery::MarkRecovered() {
    if (JournalWriter* writer = Writer()) {
        writer->Recovered();
    }
}

void Recovery::SettleDone() {
    // A record is written just before its file takes its name: the last
    // records of a run cut off may name a step that never happened. Such a
    // record is marked undone, but only while the file it names is plainly
    // elsewhere: a moved file still at its source (or under the held name
    // it waited at), a copy nowhere at its destination.
    const std::vector<DoneRecord>& done = m_journal.done;
    for (std::size_t k = 0; k < done.size(); ++k) {
        const DoneRecord& record = done[k];
        if (m_journal.undone[k] || !m_journal.Inside(record.source) ||
            !m_journal.Inside(record.dest) || HoldsFile(record.dest, record.identity)) {
            continue;
        }
        bool notDone = !record.move;
        if (record.move) {
            notDone = HoldsFile(record.source, record.identity);
            for (const JournalHold& hold : m_journal.holds) {
                if (notDone) {
                    break;
                }
                notDone = !hold.byUndo && hold.source == record.source &&
                          HoldsFile(hold.temporary, record.identity);
            }
        }
        if (notDone && Writer() != nullptr) {
            Writer()->Undone(record.number);
        }
    }
}

void Recovery::SettleReplaced() {
    // The record of a replaced file comes before its .trashinfo and before
    // the file moves: a file still at its place was never kept.
    for (std::size_t k = 0; k < m_journal.replaced.size(); ++k) {
        const ReplacedRecord& record = m_journal.replaced[k];
        struct stat st {};
        if (m_journal.replacedUndone[k] || !m_journal.Inside(record.path) ||
            !HoldsFile(record.path, record.identity) || lstat(record.kept.c_str(), &st) == 0 ||
            errno != ENOENT || Writer() == nullptr) {
            continue;
        }
        // Its .trashinfo may have been written: removed when it is the one
        // the record names, beside the kept name in the same trash, and says
        // it is this file's.
        if (IsTrashInfoOf({record.kept, record.info}, record.path)) {
            unlink(record.info.c_str());
        }
        Writer()->ReplacedUndone(record.kept);
    }
}

void Recovery::Hold(const JournalHold& hold) {
    const std::optional<PathParts> held = Split(hold.temporary);
    const std::optional<PathParts> source = Split(hold.source);
    // Held files wait under the program's own names in a folder of the run,
    // and go back into the run's folders; a journal that says otherwise was
    // not written by a run of this program.
    if (!held || !source || !IsOwnName(held->name, kHeldSuffix, std::nullopt) ||
        !InRunFolder(held->folder) || !m_journal.Inside(hold.source)) {
        Tell(hold.temporary, kOutside);
        return;
    }
    const UniqueFd dir = OpenFolder(held->folder);
    if (!dir.Valid()) {
        FolderFailed(held->folder, hold.temporary);
        return;
    }
    struct stat st {};
    if (fstatat(dir.Get(), held->name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) {
            Tell(hold.temporary, ErrorText(errno));
        }
        return;  // never held, or taken to its place by the run
    }
    if (!hold.held) {
        Tell(hold.temporary, FillText(Translate("Recovery", kUnconfirmed), {Shown(hold.source)}));
        return;
    }
    if (!S_ISREG(st.st_mode) || !IsUnchanged(st, hold.held->identity)) {
        Tell(hold.temporary, kNotTheFile);
        return;
    }
    const UniqueFd sourceDir = OpenFolder(source->folder);
    if (!sourceDir.Valid()) {
        FolderFailed(source->folder, hold.temporary);
        return;
    }
    if (hold.held->copy && !hold.byUndo) {
        // A copying run held a copy; while its source is whole, the copy is
        // not needed.
        struct stat now {};
        if (fstatat(sourceDir.Get(), source->name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
            IsUnchanged(now, hold.held->sourceIdentity)) {
            if (unlinkat(dir.Get(), held->name.c_str(), 0) == 0) {
                Tell(hold.temporary, kRemovedCopy);
            } else {
                Tell(hold.temporary, ErrorText(errno));
            }
            return;
        }
    }
    // Back under the name it had before the run, or beside it.
    std::string nowName;
    const int error = RenameBeside(dir.Get(), held->name, sourceDir.Get(), source->name, nowName);
    const bool beside = nowName != source->name;
    const std::string now = beside ? JoinPath(source->folder, nowName) : hold.source;
    if (error != 0) {
        Tell(hold.temporary, ErrorText(error));
        return;
    }
    m_lines.push_back(Shown(hold.temporary) + " → " + Shown(now));
    ++m_putBack;
    struct stat placed {};
    if (beside && !hold.byUndo && Writer() != nullptr &&
        fstatat(sourceDir.Get(), nowName.c_str(), &placed, AT_SYMLINK_NOFOLLOW) == 0) {
        // Its source name is taken, most often by a file of the same run:
        // an undo of the run takes this one back to that name afterwards.
        Writer()->Done({0, true, hold.source, now, FileIdentity::Of(placed)});
    }
}

void Recovery::UnfinishedMoves() {
    // A move across file systems copies, records the move, then removes the
    // source: a run killed before the removal leaves the file twice, and an
    // undo could not move it back over its own source. While both are still
    // the same file, the journal calls it a copy instead, which an undo
    // removes, leaving the source.
    const std::vector<DoneRecord>& done = m_journal.done;
    for (std::size_t k = 0; k < done.size(); ++k) {
        const DoneRecord& record = done[k];
        if (m_journal.undone[k] || !record.move || !m_journal.Inside(record.source) ||
            !m_journal.Inside(record.dest)) {
            continue;
        }
        struct stat dest {};
        struct stat source {};
        if (StatPath(record.dest, dest) != 0 || !S_ISREG(dest.st_mode) ||
            !IsUnchanged(dest, record.identity) || StatPath(record.source, source) != 0 ||
            !S_ISREG(source.st_mode) || source.st_dev == dest.st_dev ||
            !SameContent(record.source, source, record.dest, dest)) {
            continue;
        }
        JournalWriter* writer = Writer();
        if (writer == nullptr) {
            continue;  // the journal cannot be written: left as it is
        }
        // The copy the run recorded before the move may still stand.
        bool copied = false;
        for (std::size_t j = 0; j < done.size() && !copied; ++j) {
            copied = !m_journal.undone[j] && !done[j].move && done[j].source == record.source &&
                     done[j].dest == record.dest && done[j].identity == record.identity;
        }
        if (!copied) {
            writer->Done({0, false, record.source, record.dest, record.identity});
        }
        writer->Undone(record.number);
        Tell(record.dest, FillText(Translate("Recovery", kLeftAsCopy), {Shown(record.source)}));
    }
}

const DoneRecord* Recovery::MovedThrough(const std::string& folder, const struct stat& st) const {
    for (std::size_t k = 0; k < m_journal.done.size(); ++k) {
        const DoneRecord& record = m_journal.done[k];
        // A change of letter case stays in its folder.
        if (!m_journal.undone[k] && record.move && IsUnchanged(st, record.identity) &&
            SamePath(ParentFolder(record.dest).value_or("/"), folder) &&
            m_journal.Inside(record.source) && m_journal.Inside(record.dest)) {
            return &record;
        }
    }
    return nullptr;
}

void Recovery::Temporaries() {
    // Named for the process that wrote the journal: the temporary files of
    // another program's run at work now are never touched.
    const std::optional<pid_t> process = JournalProcess(m_journal.path);
    if (!process) {
        return;
    }
    const JournalHeader& header = m_journal.header;
    std::vector<const std::string*> candidates = header.Folders();
    for (const std::string& date : m_journal.dateFolders) {
        if (m_journal.Inside(date)) {
            candidates.push_back(&date);
        }
    }
    std::vector<const std::string*> folders;
    for (const std::string* folder : candidates) {
        if (!SamePath(*folder, *folder) ||
            std::any_of(folders.begin(), folders.end(),
                        [&](const std::string* seen) { return SamePath(*seen, *folder); })) {
            continue;
        }
        folders.push_back(folder);
    }
    for (const std::string* folder : folders) {
        const UniqueFd dir = OpenFolder(*folder);
        if (!dir.Valid() && IsMissing(errno) && NeverMade(*folder)) {
            continue;  // nothing of the run can be there
        }
        if (!dir.Valid()) {
            FolderFailed(*folder, *folder);
            continue;
        }
        std::vector<std::string> names;
        std::vector<std::string> staging;
        if (DIR* stream = fdopendir(dup(dir.Get()))) {
            while (const dirent* item = readdir(stream)) {
                if (IsOwnName(item->d_name, kTemporarySuffix, process)) {
                    names.emplace_back(item->d_name);
                } else if (IsOwnName(item->d_name, kStagingSuffix, process)) {
                    staging.emplace_back(item->d_name);
                }
            }
            closedir(stream);
        }
        // The folders the run made its copies in before they took their names.
        std::sort(staging.begin(), staging.end());
        for (const std::string& name : staging) {
            const std::string path = JoinPath(*folder, name);
            if (const int error = RemoveStagingFolder(dir.Get(), name); error == 0) {
                Tell(path, kRemovedTemporary);
            } else {
                Tell(path, ErrorText(error));
            }
        }
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            struct stat st {};
            if (fstatat(dir.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
                !S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
                continue;
            }
            const std::string path = JoinPath(*folder, name);
            if (const DoneRecord* moved = MovedThrough(*folder, st)) {
                // A file of the run caught between its two names, as a change
                // of letter case only takes them: it goes on to its new name.
                const std::string now = PutUnderRealName(path, {moved->dest, moved->source});
                if (now == path) {
                    Tell(path, ErrorText(errno));
                } else {
                    m_lines.push_back(Shown(path) + " → " + Shown(now));
                    ++m_putBack;
                }
                continue;
            }
            if (unlinkat(dir.Get(), name.c_str(), 0) == 0) {
                Tell(path, kRemovedTemporary);
            } else {
                Tell(path, ErrorText(errno));
            }
        }
    }
}

bool Recovery::Run() {
    SettleDone();
    SettleReplaced();
    for (const JournalHold& hold : m_journal.holds) {
        Hold(hold);
    }
    UnfinishedMoves();
    Temporaries();
    return m_missing.empty();
}

}  // namespace

std::string RecoverInterruptedRuns(const MessageSink* shownBy) {
    std::vector<std::string> lines;
    std::size_t putBack = 0;
    for (const std::string& path : ListJournals()) {
        // Most journals end with their end: those are not read through.
        if (JournalEndsWithItsEnd(path)) {
            continue;
        }
        const Journal journal = ReadJournal(path);
        if (!journal.headerOk || journal.ended || JournalInUse(path)) {
            continue;
        }
        Recovery recovery(journal, shownBy, lines);
        const bool complete = recovery.Run();
        putBack += recovery.PutBack();
        if (complete) {
            recovery.MarkRecovered();
        }
    }
    if (lines.empty()) {
        return {};
    }
    std::string text =
        putBack > 0 ? FillText(Translate("RunUndo",
                                         "前回の実行が途中で終わっていたため、%1個のファイルを"
                                         "本来の名前に戻しました。",
                                         nullptr, putBack),
                               {NumberText(putBack)})
                    : Translate("Recovery", "前回の実行が途中で終わっていました。");
    AppendListedLines(text, lines, lines.size());
    return text;
}

}  // namespace tessaly
