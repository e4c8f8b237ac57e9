#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "case_folding.h"
#include "file_catalog.h"
#include "folder_identity.h"

namespace tessaly {

// What a row's planned name meets in the destination folder.
enum class Clash : std::uint8_t {
    None,       // a free name, or one that another source of the run gives up
    Replaces,   // copy: an existing file outside the run is replaced
    NameTaken,  // move: an existing file outside the run keeps the name; the move is refused
    Duplicate,  // an earlier row (or a source standing at that name) keeps the name
    // Shots numbered as one: a file of the destination has this prefix and
    // number already; the shot is not copied or moved.
    NumberTaken,
    Imported,  // the destination already holds this content: left out of the run, no clash
};

// How a row is carried out.
enum class Step : std::uint8_t {
    Direct,  // straight to its planned name
    Held,    // its source's name is wanted by another row: it goes through a temporary name
    Skip,    // nothing to do: a copy onto itself, or a duplicate
};

// The plan of a run: for each of the catalog's first count rows, its clash and
// how it is carried out. The list, the questions, the dry run of the command
// line and the transfer all read the same plan.
struct RunPlan {
    bool move = false;
    bool foldsCase = false;      // the destination compares names without letter case
    bool destExists = false;     // the destination folder could be read
    std::vector<Clash> clashes;  // one per row
    std::vector<Step> steps;     // one per row
    // The row whose source stands at the name a row takes, or -1: that
    // source moves (or is copied) out of the way first.
    std::vector<std::int32_t> holders;
    std::int32_t replaces = 0;
    std::int32_t nameTaken = 0;
    std::int32_t duplicates = 0;
    std::int32_t numberTaken = 0;
    std::int32_t imported = 0;  // rows left out, not counted as clashes

    [[nodiscard]] std::int32_t ClashCount() const {
        return replaces + nameTaken + duplicates + numberTaken;
    }
    [[nodiscard]] Clash ClashOf(std::int32_t row) const {
        return row >= 0 && static_cast<std::size_t>(row) < clashes.size()
                   ? clashes[static_cast<std::size_t>(row)]
                   : Clash::None;
    }
};

// Plans rows 0 to count - 1 of the catalog (with their planned names) going
// into destFolder. The destination is read once. A folder that does not
// exist yet (a new subfolder) holds nothing.
[[nodiscard]] RunPlan PlanRun(const FileCatalog& catalog, std::int32_t count,
                              const std::string& destFolder, bool move);

// Whether a planned name can name a file inside the destination folder: not
// empty, not "." or "..", without "/" or NUL.
[[nodiscard]] bool IsUsableName(std::string_view name);

// The reason of a clash in words for the user; empty for Clash::None.
[[nodiscard]] std::string ClashReason(Clash clash);

}  // namespace tessaly
