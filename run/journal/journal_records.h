#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "file_identity.h"
#include "run_journal.h"

namespace tessaly {

// The kinds of record a journal holds after its first line. Each has one
// description of its fields, which the writer and the reader both follow.
enum class RecordKind : std::uint8_t {
    Run,                 // the header: when, copy or move, from where, to where, the new folder
    Hold,                // a file is about to go under a temporary name
    Held,                // ... and is there now, as it is
    Done,                // a file was copied or moved
    List,                // the list file was written
    Made,                // the new folder was made, and is this folder
    Replaced,            // a file outside the run went out of the way
    ReplacedUndone,      // ... and is back
    End,                 // the run came to its end, finished or stopped
    Recovered,           // an interrupted run was tidied up
    UndoEnd,             // an undo came to its end
    Undone,              // a done record was undone
    ListUndone,          // the list file was removed
    FolderUndone,        // the new folder was removed
    Backup,              // the second destination, and the new folder there
    BackupMade,          // the new folder in the second destination was made, and is this folder
    BackupFolderUndone,  // ... and was removed
    UseFolder,           // the run puts files into this folder by date, which was there
    MakeFolder,          // a folder by date is about to be made
    FolderMade,          // ... was made, and is this folder
    MadeUndone,          // ... was removed again (or never made)
};

// A record's values, in the order of its fields: the texts of its paths,
// modes and texts, its numbers, its times and its file identities.
struct RecordValues {
    std::vector<std::string> texts = {};
    std::vector<std::uint64_t> numbers = {};
    std::vector<std::int64_t> times = {};
    std::vector<FileIdentity> identities = {};
};

// A record's line without its line check: its name and fields, each
// escaped, TAB-separated.
[[nodiscard]] std::string EncodeRecord(RecordKind kind, const RecordValues& values);

// Reads a record's fields (as the line holds them, escaped) into journal;
// false when the line is no record of a known kind, its fields do not fit
// the kind's description, or it does not fit the records before it.
[[nodiscard]] bool ApplyRecord(Journal& journal, const std::vector<std::string_view>& fields);

// The text of a run's mode in a record.
[[nodiscard]] inline std::string ModeText(bool move) {
    return move ? "move" : "copy";
}

}  // namespace tessaly
