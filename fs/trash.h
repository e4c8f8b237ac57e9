#pragma once

#include <functional>
#include <string>

namespace tessaly {

// Where a file that a run replaced is kept: in the desktop's trash, as file
// managers put files there (the freedesktop.org trash: "files/NAME" with its
// "info/NAME.trashinfo"), or, where the file system has no usable trash,
// beside its old place under a name of its own.
struct KeptFile {
    std::string path;  // where the file is now
    std::string info;  // its .trashinfo; empty when it is kept beside its old place
};

// Told where a replaced file is about to be kept (taken true), before
// anything changes on disk for it, and told again (taken false) when it
// could not be kept there after all.
using KeptPlaceNote = std::function<void(const KeptFile& place, bool taken)>;

// Moves the file name in the folder dir refers to (whose absolute path is
// folder) out of the way into the trash: the home trash when it is on the same
// file system, else the trash at the top of the file system the file is on
// (".Trash/UID" where an administrator made ".Trash", else ".Trash-UID").
// Without a usable trash the file is renamed beside itself to
// "NAME.replaced-N.EXT". Never replaces a file. Each place is chosen before
// the file goes there and told to note first, before its .trashinfo is
// written and before the file moves: a journal written by note knows every
// place a file may be in. A file gone to the trash gives its cached pages
// back, so that what takes its name can use them. Returns 0 or the errno.
[[nodiscard]] int KeepReplacedFile(int dir, const std::string& folder, const std::string& name,
                                   KeptFile& kept, const KeptPlaceNote& note = {});

// Whether kept.info is the .trashinfo of the file kept in the trash at
// kept.path, as KeepReplacedFile writes it: named for it, beside it in the
// same trash, the user's own, and naming path (relative to the top of a
// file system or not).
[[nodiscard]] bool IsTrashInfoOf(const KeptFile& kept, const std::string& path);

// Whether path lies in the files folder of a trash of this user's: the home
// trash, or one at the top of a file system as KeepReplacedFile chooses it.
[[nodiscard]] bool IsInUsersTrash(const std::string& path);

// Puts a kept file back at path, never replacing a file there, and removes
// its .trashinfo. Returns 0 or the errno.
[[nodiscard]] int PutKeptFileBack(const KeptFile& kept, const std::string& path);

// The home trash: $XDG_DATA_HOME/Trash, or ~/.local/share/Trash; empty when
// neither variable gives an absolute folder.
[[nodiscard]] std::string HomeTrash();

}  // namespace tessaly
