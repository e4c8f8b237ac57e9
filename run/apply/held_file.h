#pragma once

#include <functional>
#include <string>
#include <vector>

#include "run_journal.h"
#include "trash.h"

namespace tessaly {

// Files that wait under a temporary name while other files of a run take
// their names are named ".tessaly-<number>-<number>.held". Unlike the ".tmp"
// files of unfinished copies they hold real content: the journal of the run
// says where each belongs, and the next start of the program puts them back.
inline constexpr const char* kHeldSuffix = ".held";

// A name in the held form that is new in this process.
[[nodiscard]] std::string NewHeldName();

// The recovery name number n of a path: "dir/IMG1.jpg" gives
// "dir/IMG1.recovered-1.jpg".
[[nodiscard]] std::string RecoveryPath(const std::string& path, int n);

// Renames fromName in fromDir to name in toDir, never replacing a file, or,
// when name is taken, to its first free recovery name. Returns 0 and sets
// taken to the name the file has now, or returns the errno.
[[nodiscard]] int RenameBeside(int fromDir, const std::string& fromName, int toDir,
                               const std::string& name, std::string& taken);

// Gives the file at `from` the first of `paths` that is free, never
// replacing a file, or else the first free recovery name of the last path.
// Returns the path the file has now; `from` itself when it could not be
// renamed at all.
[[nodiscard]] std::string PutUnderRealName(const std::string& from,
                                           const std::vector<std::string>& paths);

// Moves the file name in the folder dir refers to (whose path is folder),
// which a run is about to replace, out of the way (see KeepReplacedFile)
// and records in the journal where it goes, for undo: the record comes
// first, then the file moves, and a place the file could not take is
// recorded as put back. kept stays empty when no file stands there. Returns
// 0 or the errno. journal may be null.
[[nodiscard]] int KeepAndRecord(int dir, const std::string& folder, const std::string& name,
                                JournalWriter* journal, KeptFile& kept);

// Says what a hold is about to put under its held name, just before it does.
using HeldAnnounce = std::function<void(const HeldState&)>;

// Puts files under their held names as a run and an undo both do: the
// journal learns where every file belongs before any is held, and that
// reaches the disk, so that a crash in between leaves no file under a held
// name without a record; then each file is held by hold(k, announce), which
// returns 0 or the errno, and calls announce with what it holds just before
// the file takes its held name, for the journal to record (the recovery at a
// later start checks a held file against it). Up to `lanes` holds are under
// way at once (see ForEachInFlight): each is recorded before its own file is
// held. Returns the errno of each hold, in the order of holds. journal may
// be null.
[[nodiscard]] std::vector<int> HoldAll(
    JournalWriter* journal, const std::vector<HoldRecord>& holds,
    const std::function<int(std::size_t, const HeldAnnounce&)>& hold, std::size_t lanes = 1);

}  // namespace tessaly
