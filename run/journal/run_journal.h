#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "file_identity.h"
#include "journal_folder.h"

namespace tessaly {

// The first record of a journal.
struct JournalHeader {
    std::int64_t time = 0;  // seconds since the epoch
    bool move = false;
    std::string sourceFolder;
    std::string destFolder;     // the folder that received the batch
    std::string createdFolder;  // the subfolder the run made, or empty
    // The folder that received the second copies, and the subfolder the run
    // made there; both empty for a run without a second destination.
    std::string backupFolder;
    std::string backupCreatedFolder;

    // Every folder of the run that is named, in the order above.
    [[nodiscard]] std::vector<const std::string*> Folders() const;
};

// What a file held under a temporary name was once it was held: the record
// that lets the recovery at a later start tell it from any other file.
struct HeldState {
    bool copy = false;            // a copy of a source that stayed (a copying run)
    FileIdentity identity;        // of the held file
    FileIdentity sourceIdentity;  // of its source when it was held
};

// A file put under a temporary name while other files take their names.
struct HoldRecord {
    std::string source;     // where it was
    std::string temporary;  // where it waits
    std::string planned;    // where it goes
};

// A hold as read back from a journal.
struct JournalHold : HoldRecord {
    std::optional<HeldState> held;  // once it was held; never in older journals
    bool byUndo = false;            // held by an undo of the run, not by the run
};

// A file the run copied or moved.
struct DoneRecord {
    std::uint64_t number = 0;  // the record's place in the run, from 0
    bool move = false;
    std::string source;
    std::string dest;
    FileIdentity identity;
};

// A file outside the run that the run replaced, and where it is kept since
// (the desktop's trash, or beside its old place).
struct ReplacedRecord {
    std::string path;       // where it was: the name a file of the run took
    std::string kept;       // where it is now
    std::string info;       // its .trashinfo, or empty when it is kept beside
    FileIdentity identity;  // as it was put there
};

// A folder by date that a run made (or was about to make).
struct MadeFolder {
    std::string path;
    bool known = false;     // the run recorded which folder it made
    FileIdentity identity;  // ... its device and inode
    bool undone = false;    // removed again, or never made
};

// A journal as read back. Whatever could be read is here; damaged or cut
// lines are counted, never guessed at.
struct Journal {
    std::string path;
    bool headerOk = false;
    JournalHeader header;
    std::vector<JournalHold> holds;
    std::vector<DoneRecord> done;
    std::vector<bool> undone;  // one per done record
    std::vector<ReplacedRecord> replaced;
    std::vector<bool> replacedUndone;  // one per replaced record
    std::optional<std::string> listPath;
    FileIdentity listIdentity;
    bool listUndone = false;
    // The subfolder the run made, as it was made: journals written before
    // this was recorded, or cut off between the folder and its record, have
    // none.
    bool folderKnown = false;
    FileIdentity folder;  // its device and inode
    bool folderUndone = false;
    // The same for the subfolder made in the second destination.
    bool backupFolderKnown = false;
    FileIdentity backupFolderId;
    bool backupFolderUndone = false;
    // Every folder by date the run put files into, made or found, and of
    // those the ones it made (or was about to make), in that order.
    std::vector<std::string> dateFolders;
    std::vector<MadeFolder> madeFolders;
    bool ended = false;     // the run, or the last undo of it, came to its end (or was recovered)
    bool runEnded = false;  // the run itself came to its end once (or was recovered)
    bool stopped = false;   // the user stopped it
    std::int32_t damaged = 0;
    std::string problem;  // why the file could not be read at all, for the user
    // While the journal is read: the last done record of each number, and the
    // last replaced record of each place one is kept, which the records of
    // their undo name. Empty once it is read.
    std::unordered_map<std::uint64_t, std::size_t> lastDoneOf;
    std::unordered_map<std::string, std::size_t> lastReplacedAt;

    // Done and replaced records not yet undone.
    [[nodiscard]] std::int32_t LeftToUndo() const;

    // Whether a done record is a second copy: it went into the second
    // destination, and undo only ever removes it.
    [[nodiscard]] bool IsBackupCopy(const DoneRecord& record) const;

    // Whether path lies below the source folder, the destination, the second
    // destination or a new folder of the header: compared part by part, and never when either
    // holds a "." or ".." part or is not absolute. A journal is a file that
    // could have been changed: nothing outside its run's folders is touched
    // on its word.
    [[nodiscard]] bool Inside(const std::string& path) const;

    // The last folder by date recorded at path, or nullptr.
    [[nodiscard]] MadeFolder* MadeFolderAt(const std::string& path);
};

// Reads a journal; never fails, see Journal. Only a regular file of the
// user's own, of at most kMaxJournalBytes, is read (OpenJournalFile).
[[nodiscard]] Journal ReadJournal(const std::string& path);

// The journal in text, as ReadJournal reads it from the file at path.
[[nodiscard]] Journal ParseJournal(std::string_view text, const std::string& path = {});

// Whether the journal at path is one whose run, or last undo, came to its end
// (or was recovered), told by its last line alone: a journal that ends so
// reads back as ended. False when that line does not tell it, or the file
// cannot be read: then only ReadJournal can say.
[[nodiscard]] bool JournalEndsWithItsEnd(const std::string& path);

// Whether a running program is writing the journal at path now (its run
// or undo holds the journal's lock).
[[nodiscard]] bool JournalInUse(const std::string& path);

enum class RecordKind : std::uint8_t;  // see journal_records.h
struct RecordValues;

// Writes one run's journal as it goes. Each record is handed to the kernel
// (one write, no sync) before the call returns. Callers write a record just
// before the change it describes takes effect (and mark it undone when the
// change then fails), so that a process killed at any point leaves a journal
// of every change it made, and at most a last few records of changes that
// never happened, which the recovery settles against the disk. Steps
// carried out on several threads may write at once: each record is one
// whole line, and done records are numbered in the order they are written.
class JournalWriter {
public:
    static constexpr int kKeptJournals = 20;

    // A new journal for a run in the folder of journals (older journals
    // beyond the newest twenty are removed, except one whose run or undo is
    // still going or that the recovery of an interrupted run still needs),
    // or nullptr and the reason in
    // problem, a text for the user: without a journal a run must not start,
    // since it could be neither undone nor recovered.
    [[nodiscard]] static std::unique_ptr<JournalWriter> Create(const JournalHeader& header,
                                                               std::string& problem);
    // Appends to an existing journal (for undo and recovery), or nullptr;
    // done records written through it are numbered from nextDone on.
    [[nodiscard]] static std::unique_ptr<JournalWriter> Append(const std::string& path,
                                                               std::uint64_t nextDone = 0);

    ~JournalWriter();
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;

    [[nodiscard]] const std::string& Path() const { return m_path; }

    // Removes the journal of a run that did not start after all.
    void Discard();

    void Hold(const HoldRecord& record);
    // The file of a hold record is now at its temporary name, as it is.
    void Held(const std::string& temporary, const HeldState& state);
    // Returns the number the record was given.
    std::uint64_t Done(const DoneRecord& record);
    void List(const std::string& path, const FileIdentity& identity);
    // The subfolder of the header was made and is this folder.
    void Made(const struct stat& folder);
    // The subfolder of the header in the second destination was made and is
    // this folder.
    void BackupMade(const struct stat& folder);
    // A file outside the run was moved out of the way of a file of the run.
    void Replaced(const ReplacedRecord& record);
    // The replaced file kept at that path is back (or was never replaced).
    void ReplacedUndone(const std::string& kept);
    void End(bool stopped);
    void Recovered();
    void UndoEnd();
    // Marks the done record of that number undone.
    void Undone(std::uint64_t number);
    void ListUndone();
    void FolderUndone();
    void BackupFolderUndone();
    // A folder by date is about to be made at path; then it was, and is
    // this folder; or it was removed again (or never made).
    void MakingFolder(const std::string& path);
    // The run puts files into the folder by date at path, which was there.
    void UsingFolder(const std::string& path);
    void FolderMade(const std::string& path, const struct stat& folder);
    void MadeUndone(const std::string& path);

    // Waits until the records are on disk: before a step whose undoing
    // depends on them after a power cut (a file put under a held name).
    int Sync();
    // The first error of a write of a record, or 0.
    [[nodiscard]] int Error() const {
        const std::lock_guard lock(m_lock);
        return m_error;
    }

private:
    JournalWriter(int fd, std::string path);
    void Record(RecordKind kind, const RecordValues& values);
    // Writes one line and its check; m_lock is held.
    void WriteLine(std::string line);

    mutable std::mutex m_lock;  // over the writes, m_error and m_doneCount
    int m_fd;
    std::string m_path;
    int m_error = 0;
    std::uint64_t m_doneCount = 0;
};

}  // namespace tessaly
