#include "run_journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>

#include "error_text.h"
#include "escape.h"
#include "inode_numbers.h"
#include "journal_records.h"
#include "long_path.h"
#include "read_all.h"
#include "text_routines.h"
#include "texts.h"
#include "unique_fd.h"
#include "write_all.h"

namespace tessaly {
namespace {

constexpr std::string_view kMagic = "tessaly-journal";
constexpr std::string_view kVersion = "1";
constexpr char kHex[] = "0123456789abcdef";

// FNV-1a: a line whose check does not match was cut or changed.
std::uint32_t LineCheck(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

std::string CheckText(std::uint32_t value) {
    std::string text(8, '0');
    for (int k = 7; k >= 0; --k) {
        text[static_cast<std::size_t>(k)] = kHex[value & 0xF];
        value >>= 4;
    }
    return text;
}

std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    while (true) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) {
            return fields;
        }
        line.remove_prefix(tab + 1);
    }
}

}  // namespace

std::int32_t Journal::LeftToUndo() const {
    return static_cast<std::int32_t>(
        std::count(undone.begin(), undone.end(), false) +
        std::count(replacedUndone.begin(), replacedUndone.end(), false));
}

std::vector<const std::string*> JournalHeader::Folders() const {
    std::vector<const std::string*> folders;
    for (const std::string* folder :
         {&sourceFolder, &destFolder, &createdFolder, &backupFolder, &backupCreatedFolder}) {
        if (!folder->empty()) {
            folders.push_back(folder);
        }
    }
    return folders;
}

bool Journal::IsBackupCopy(const DoneRecord& record) const {
    return !record.move && !header.backupFolder.empty() &&
           PathInside(record.dest, header.backupFolder);
}

MadeFolder* Journal::MadeFolderAt(const std::string& path) {
    for (auto it = madeFolders.rbegin(); it != madeFolders.rend(); ++it) {
        if (it->path == path) {
            return &*it;
        }
    }
    return nullptr;
}

bool Journal::Inside(const std::string& path) const {
    if (!headerOk) {
        return false;
    }
    for (const std::string* folder : header.Folders()) {
        if (!folder->empty() && PathInside(path, *folder)) {
            return true;
        }
    }
    return false;
}

Journal ReadJournal(const std::string& path) {
    Journal journal;
    journal.path = path;
    std::string problem;
    const UniqueFd fd = OpenJournalFile(path, O_RDONLY, problem);
    std::string text;
    if (fd.Valid()) {
        const auto limit = static_cast<std::size_t>(kMaxJournalBytes);
        if (const int error = ReadAll(fd.Get(), text, limit); error != 0) {
            problem = ErrorText(error);
        } else if (text.size() > limit) {
            problem = FillText(Translate("RunJournal", "実行の記録が大きすぎます（上限 %1 MiB）"),
                               {std::to_string(kMaxJournalBytes >> 20)});
        }
    }
    if (!problem.empty()) {
        journal.damaged = 1;
        journal.problem = std::move(problem);
        return journal;
    }
    return ParseJournal(text, path);
}

namespace {

// The fields of one line of a journal (without its line end), or nothing when
// its check does not match: a damaged line.
std::optional<std::vector<std::string_view>> CheckedFields(std::string_view line) {
    const std::size_t tab = line.rfind('\t');
    if (tab == std::string_view::npos || line.size() - tab - 1 != 8 ||
        CheckText(LineCheck(line.substr(0, tab))) != line.substr(tab + 1)) {
        return std::nullopt;
    }
    return SplitTabs(line.substr(0, tab));
}

}  // namespace

Journal ParseJournal(std::string_view text, const std::string& path) {
    Journal journal;
    journal.path = path;
    std::string_view rest = text;
    bool first = true;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) {
            ++journal.damaged;  // a last line cut short
            break;
        }
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        const std::optional<std::vector<std::string_view>> fields = CheckedFields(line);
        if (!fields) {
            ++journal.damaged;
            first = false;
            continue;
        }
        if (first) {
            first = false;
            if (fields->size() == 2 && (*fields)[0] == kMagic && (*fields)[1] == kVersion) {
                continue;
            }
            ++journal.damaged;
            return journal;  // not a journal this program can read
        }
        if (!ApplyRecord(journal, *fields)) {
            ++journal.damaged;
        }
    }
    std::unordered_map<std::uint64_t, std::size_t>().swap(journal.lastDoneOf);
    std::unordered_map<std::string, std::size_t>().swap(journal.lastReplacedAt);
    return journal;
}

bool JournalEndsWithItsEnd(const std::string& path) {
    // An end record is short; a last line longer than this tells nothing.
    constexpr off_t kTail = 256;
    std::string problem;
    const UniqueFd fd = OpenJournalFile(path, O_RDONLY, problem);
    struct stat st {};
    if (!fd.Valid() || fstat(fd.Get(), &st) != 0 || st.st_size < 2) {
        return false;
    }
    const off_t from = std::max<off_t>(0, st.st_size - kTail);
    std::string tail(static_cast<std::size_t>(st.st_size - from), '\0');
    if (pread(fd.Get(), tail.data(), tail.size(), from) != static_cast<ssize_t>(tail.size()) ||
        tail.back() != '\n') {
        return false;
    }
    tail.pop_back();
    const std::size_t start = tail.rfind('\n');
    if (start == std::string::npos) {
        return false;  // the header, or a line longer than the tail
    }
    const std::optional<std::vector<std::string_view>> fields =
        CheckedFields(std::string_view(tail).substr(start + 1));
    // Read as the last record of a journal whose header was read.
    Journal last;
    last.headerOk = true;
    return fields && ApplyRecord(last, *fields) && last.ended;
}

namespace {

// Whether an old journal may go: not while its run (or undo) is still going,
// nor while the recovery of an interrupted run still needs it; a file that is
// no journal this program can read tells nothing that could be recovered.
bool MayRemoveJournal(const std::string& path) {
    if (JournalEndsWithItsEnd(path)) {
        return true;
    }
    if (JournalInUse(path)) {
        return false;
    }
    const Journal journal = ReadJournal(path);
    return journal.ended || !journal.headerOk;
}

}  // namespace

std::unique_ptr<JournalWriter> JournalWriter::Create(const JournalHeader& header,
                                                     std::string& problem) {
    problem.clear();
    const auto refuse = [&problem](const std::string& why) {
        problem = FillText(Translate("RunJournal",
                                     "実行の記録を作成できないため、実行しませんでした"
                                     "（記録がないと元に戻せません）。\n%1"),
                           {why});
        return nullptr;
    };
    for (const std::string* folder : {&header.sourceFolder, &header.destFolder}) {
        if (!IsAbsolute(*folder)) {
            return refuse(
                FillText(Translate("RunJournal", "絶対パスではありません: %1"), {*folder}));
        }
    }
    JournalFolderHandle folder = OpenJournalFolder(true);
    if (!folder.fd.Valid()) {
        return refuse(folder.problem);
    }
    const std::string name = NewJournalName();
    const std::string path = JoinPath(folder.path, name);
    const int fd = openat(folder.fd.Get(), name.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return refuse(FillText(Translate("RunJournal", "%1: %2"), {path, ErrorText(errno)}));
    }
    std::unique_ptr<JournalWriter> writer(new JournalWriter(fd, path));
    writer->WriteLine(std::string(kMagic) + '\t' + std::string(kVersion));
    writer->Record(RecordKind::Run, {.texts = {ModeText(header.move), header.sourceFolder,
                                               header.destFolder, header.createdFolder},
                                     .times = {header.time}});
    if (!header.backupFolder.empty()) {
        writer->Record(RecordKind::Backup,
                       {.texts = {header.backupFolder, header.backupCreatedFolder}});
    }
    // Written, not synced: waiting for the disk here would make every run
    // wait for the writes of the runs before it.
    if (const int error = writer->Error(); error != 0) {
        writer->Discard();
        return refuse(FillText(Translate("RunJournal", "%1: %2"), {path, ErrorText(error)}));
    }
    // Only the program's own names are ever removed.
    std::vector<std::string> journals;
    if (DIR* stream = fdopendir(dup(folder.fd.Get()))) {
        while (const dirent* item = readdir(stream)) {
            if (IsJournalName(item->d_name) && name != item->d_name) {
                journals.emplace_back(item->d_name);
            }
        }
        closedir(stream);
    }
    std::sort(journals.begin(), journals.end());
    for (std::size_t k = 0; k + kKeptJournals < journals.size() + 1; ++k) {
        if (MayRemoveJournal(JoinPath(folder.path, journals[k]))) {
            unlinkat(folder.fd.Get(), journals[k].c_str(), 0);
        }
    }
    return writer;
}

std::unique_ptr<JournalWriter> JournalWriter::Append(const std::string& path,
                                                     std::uint64_t nextDone) {
    std::string problem;
    UniqueFd fd = OpenJournalFile(path, O_RDWR | O_APPEND, problem);
    if (!fd.Valid()) {
        return nullptr;
    }
    // A line cut short by a crash would swallow the next record: end it first.
    struct stat st {};
    char last = '\n';
    if (fstat(fd.Get(), &st) == 0 && st.st_size > 0 &&
        pread(fd.Get(), &last, 1, st.st_size - 1) == 1 && last != '\n') {
        static_cast<void>(WriteAll(fd.Get(), "\n"));
    }
    std::unique_ptr<JournalWriter> writer(new JournalWriter(fd.Release(), path));
    writer->m_doneCount = nextDone;
    return writer;
}

void JournalWriter::Discard() {
    unlink(m_path.c_str());
}

JournalWriter::JournalWriter(int fd, std::string path) : m_fd(fd), m_path(std::move(path)) {
    // Held while the run or undo works: the recovery at another program's
    // start leaves a journal alone while it is in use.
    flock(m_fd, LOCK_EX);
}

bool JournalInUse(const std::string& path) {
    std::string problem;
    const UniqueFd fd = OpenJournalFile(path, O_RDONLY, problem);
    return fd.Valid() && flock(fd.Get(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

JournalWriter::~JournalWriter() {
    close(m_fd);
}

void JournalWriter::Record(RecordKind kind, const RecordValues& values) {
    const std::lock_guard lock(m_lock);
    WriteLine(EncodeRecord(kind, values));
}

void JournalWriter::WriteLine(std::string line) {
    const std::uint32_t check = LineCheck(line);
    line += '\t';
    line += CheckText(check);
    line += '\n';
    // One write per record: once it returns, the record survives the
    // process being killed, whatever comes next.
    if (const int error = WriteAll(m_fd, line); error != 0 && m_error == 0) {
        m_error = error;
    }
}

int JournalWriter::Sync() {
    if (const int error = Error(); error != 0) {
        return error;
    }
    return fdatasync(m_fd) == 0 ? 0 : errno;
}

void JournalWriter::Hold(const HoldRecord& record) {
    Record(RecordKind::Hold, {.texts = {record.source, record.temporary, record.planned}});
}

void JournalWriter::Held(const std::string& temporary, const HeldState& state) {
    Record(RecordKind::Held, {.texts = {temporary, ModeText(!state.copy)},
                              .identities = {state.identity, state.sourceIdentity}});
}

std::uint64_t JournalWriter::Done(const DoneRecord& record) {
    const std::lock_guard lock(m_lock);
    const std::uint64_t number = m_doneCount++;
    WriteLine(EncodeRecord(RecordKind::Done,
                           {.texts = {ModeText(record.move), record.source, record.dest},
                            .numbers = {number},
                            .identities = {record.identity}}));
    return number;
}

void JournalWriter::List(const std::string& path, const FileIdentity& identity) {
    Record(RecordKind::List, {.texts = {path}, .identities = {identity}});
}

void JournalWriter::Made(const struct stat& folder) {
    Record(RecordKind::Made, {.numbers = {static_cast<std::uint64_t>(folder.st_dev),
                                          static_cast<std::uint64_t>(folder.st_ino)}});
}

void JournalWriter::BackupMade(const struct stat& folder) {
    Record(RecordKind::BackupMade, {.numbers = {static_cast<std::uint64_t>(folder.st_dev),
                                                static_cast<std::uint64_t>(folder.st_ino)}});
}

void JournalWriter::Replaced(const ReplacedRecord& record) {
    Record(RecordKind::Replaced,
           {.texts = {record.path, record.kept, record.info}, .identities = {record.identity}});
}

void JournalWriter::ReplacedUndone(const std::string& kept) {
    Record(RecordKind::ReplacedUndone, {.texts = {kept}});
}

void JournalWriter::End(bool stopped) {
    Record(RecordKind::End, {.texts = {stopped ? "stopped" : "finished"}});
}

void JournalWriter::Recovered() {
    Record(RecordKind::Recovered, {});
}

void JournalWriter::UndoEnd() {
    Record(RecordKind::UndoEnd, {});
}

void JournalWriter::Undone(std::uint64_t number) {
    Record(RecordKind::Undone, {.numbers = {number}});
}

void JournalWriter::ListUndone() {
    Record(RecordKind::ListUndone, {});
}

void JournalWriter::FolderUndone() {
    Record(RecordKind::FolderUndone, {});
}

void JournalWriter::BackupFolderUndone() {
    Record(RecordKind::BackupFolderUndone, {});
}

void JournalWriter::UsingFolder(const std::string& path) {
    Record(RecordKind::UseFolder, {.texts = {path}});
}

void JournalWriter::MakingFolder(const std::string& path) {
    Record(RecordKind::MakeFolder, {.texts = {path}});
}

void JournalWriter::FolderMade(const std::string& path, const struct stat& folder) {
    Record(RecordKind::FolderMade, {.texts = {path},
                                    .numbers = {static_cast<std::uint64_t>(folder.st_dev),
                                                static_cast<std::uint64_t>(folder.st_ino)}});
}

void JournalWriter::MadeUndone(const std::string& path) {
    Record(RecordKind::MadeUndone, {.texts = {path}});
}

}  // namespace tessaly
