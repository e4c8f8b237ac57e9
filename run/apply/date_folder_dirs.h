#pragma once

#include <string>
#include <vector>

#include "file_catalog.h"
#include "run_plan.h"
#include "unique_fd.h"

namespace tessaly {

class JournalWriter;

// The folders by date of a run, made and opened before its files go in.
struct DateFolderDirs {
    std::vector<UniqueFd> opened;  // one per catalog date folder; invalid when no row needs it
    std::vector<int> dirs;         // their descriptors, or -1, as TransferControl takes them
    std::string failedFolder;      // the folder that could not be made or opened, if any
    int error = 0;                 // ... and why (errno)
};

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
