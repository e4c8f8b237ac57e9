#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

#include "file_catalog.h"
#include "run_plan.h"
#include "unique_fd.h"

namespace tessaly {

class JournalWriter;

// A folder a run made, as it found it right after making it.
struct MadeDir {
    std::string path;
    struct stat made {};
};

// The folders by date of a run, made and opened before its files go in.
struct DateFolderDirs {
    std::vector<UniqueFd> opened;  // one per catalog date folder; invalid when no row needs it
    std::vector<int> dirs;         // their descriptors, or -1, as TransferControl takes them
    std::vector<MadeDir> made;     // the folders made, in the order they were made
    std::string failedFolder;      // the folder that could not be made or opened, if any
    int error = 0;                 // ... and why (errno)
};

// Removes the folder at path again, while it is the very folder made (its
// device and inode) and empty; 0, or why it stays (errno; EEXIST when
// another folder or file stands there now). Never follows a link.
[[nodiscard]] int RemoveMadeDir(const MadeDir& folder);

// Makes (where missing) and opens each folder by date that a row of the plan
// goes into, below the folder dest refers to (whose path is destFolder): a
// part at a time, each relative to the one above it and never through a
// link. Each folder it makes is written to the journal just before it is
// made, and once made with its identity. Stops at the first folder that
// cannot be made or opened.
[[nodiscard]] DateFolderDirs MakeDateFolders(const FileCatalog& catalog, const RunPlan& plan,
                                             int dest, const std::string& destFolder,
                                             JournalWriter* journal);

}  // namespace tessaly
