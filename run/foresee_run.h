#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "file_catalog.h"
#include "run_options.h"
#include "run_plan.h"

namespace tessaly {

// Where the folders of a path below a folder that exists would stop a run:
// the folder that cannot be made or written into, and why (errno); error 0
// when nothing does.
struct FolderTrouble {
    std::string folder;
    int error = 0;
    bool making = false;  // the folder is missing and cannot be made
};

// Walks the parts of relative ("new/2024/05-18") below the folder base, as a
// run makes and opens them (a part at a time, never through a link): each
// part that is there must be a folder of its own, not a file or a link; the
// first missing part must be one its folder lets be made, and no missing
// part's name may be longer than the file system allows; the last folder,
// when it is there, must let files be made in it. Writes nothing.
[[nodiscard]] FolderTrouble CheckFolderPath(const std::string& base, std::string_view relative);

// A text for a number of bytes, as "512 KB", "3.4 MB" or "1.2 GB".
[[nodiscard]] std::string ByteCountText(std::uint64_t bytes);

// What a prepared run would meet on its destinations, learned before
// anything is written, so that a dry run tells what the run would find:
// the new subfolder, the folders by date and the folders the files go into
// (in both destinations) that cannot be made or written into, the list
// file's place taken, and too little free space on a destination for the
// bytes the run will write there. Returns why the run cannot go ahead, or
// an empty text.
[[nodiscard]] std::string ForeseeRun(const FileCatalog& catalog, const RunOptions& options,
                                     const RunPlan& plan, const RunPlan& backupPlan);

}  // namespace tessaly
