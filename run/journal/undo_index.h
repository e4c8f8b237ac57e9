#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "file_identity.h"
#include "run_journal.h"

// A small index beside the journals: for each journal, what deciding whether
// its undo would act needs, so that the start need not read and plan every
// kept journal. It is only ever a shortcut: an entry counts only while its
// journal is the very file it was made from, and whatever it cannot settle
// is settled by reading the journal itself. Undo never acts on its word.
namespace tessaly {

// A journal as it was when its entry was made: any write to it, or another
// file at its name, changes one of these.
struct JournalStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t mtimeNs = 0;
    std::int64_t ctimeNs = 0;

    static JournalStamp Of(const struct stat& st);
    friend bool operator==(const JournalStamp&, const JournalStamp&) = default;
};

// A file the run left, as the journal records it (a file still there means
// the undo has a step).
struct RunFile {
    std::string path;
    FileIdentity identity;
};

// A folder that held none of the files the run left, as it was then: while
// it is still that folder unchanged (same device, inode and times), it holds
// none of them still; when it is gone, it cannot either.
struct QuietFolder {
    std::string path;
    bool absent = false;  // it was not there at all
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t ctimeNs = 0;
    std::int64_t mtimeNs = 0;
};

struct UndoIndexEntry {
    JournalStamp stamp;
    // The journal's header, ends and the folders the run made, as read: what
    // the planning of its folders needs. No done records.
    Journal outline;
    // Only a full plan decides (it records files the run replaced).
    bool planOnly = false;
    // Files of the run found where it left them at the last look.
    std::vector<RunFile> there;
    // Set when no file of the run was there at the last look and each folder
    // they lie in could be recorded as quiet.
    bool quietKnown = false;
    std::vector<QuietFolder> quiet;
};

// By the journal's name (its last path part).
using UndoIndex = std::map<std::string, UndoIndexEntry>;

// The name of the index in the folder of journals.
inline constexpr std::string_view kUndoIndexName = "undo-index";

// The index as text, and read back; nothing when the text is not wholly an
// index written so (any doubt means the index is made anew).
[[nodiscard]] std::string EncodeUndoIndex(const UndoIndex& index);
[[nodiscard]] std::optional<UndoIndex> ParseUndoIndex(std::string_view text);

// Reads the index from the folder of journals (an open descriptor): only a
// regular file of the user's own that nobody else may write, of a bounded
// size; empty otherwise.
[[nodiscard]] UndoIndex ReadUndoIndex(int folder);

// Replaces the index in the folder at once (a new file renamed over it);
// false when it could not be written, which costs only the next start's time.
bool WriteUndoIndex(int folder, const UndoIndex& index);

}  // namespace tessaly
