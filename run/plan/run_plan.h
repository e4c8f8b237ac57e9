#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "case_folding.h"
#include "file_catalog.h"
#include "file_identity.h"
#include "folder_identity.h"

namespace tessaly {

// What a row's planned name meets in the destination folder.
enum class Clash : std::uint8_t {
    None,       // a free name, or one that another source of the run gives up
    Replaces,   // copy: an existing file outside the run is replaced
    NameTaken,  // move: an existing file outside the run keeps the name; the move is refused
    Duplicate,  // an earlier row (or a source standing at that name) keeps the name
    TooLong,    // the name or the path is longer than the file system allows
    // Shots numbered as one: a file of the destination has this prefix and
    // number already; the shot is not copied or moved.
    NumberTaken,
    // A folder (or anything else that is not a file or a link) stands at the
    // name: it is never replaced, whatever the answer to the questions.
    NotAFile,
    Imported,  // the destination already holds this content: left out of the run, no clash
    InBatch,   // an earlier file of the run has this content: left out of the run, no clash
};

// Whether a row is left out of the run (not a clash): its content is
// already in the destination or earlier in the run.
[[nodiscard]] constexpr bool LeftOut(Clash clash) {
    return clash == Clash::Imported || clash == Clash::InBatch;
}

// How a row is carried out.
enum class Step : std::uint8_t {
    Direct,  // straight to its planned name
    // Its source's name is wanted by another row and it cannot simply go
    // first (a copy, whose source stays; a move within a cycle of names): it
    // goes through a temporary name.
    Held,
    Skip,  // nothing to do: a copy onto itself, or a clash that keeps it out
};

// What became of a row once the run is over.
enum class Outcome : std::uint8_t {
    Planned,     // the run has not come to it (yet)
    Done,        // it stands under its planned name
    Failed,      // it was not copied or moved; the failure says why
    NotReached,  // a stopped run did not come to it
    Skipped,     // left out: the destination holds its content already
};

// One file of a run from the plan to the report: with the catalog entry of
// the same index (its source and planned name), everything that the list,
// the questions, the dry run, the executor and the report know of it.
struct RunRow {
    Clash clash = Clash::None;
    Step step = Step::Direct;
    Outcome outcome = Outcome::Planned;
    // The row whose source stands at the name this row takes, or -1: that
    // source moves (or is copied) out of the way first, held or carried out
    // before this row.
    std::int32_t holder = -1;
};

// The file outside the run that a copy replaces, as the plan saw it: a
// different file found there when the copy comes is never replaced.
struct ReplacedFile {
    std::int32_t row = -1;
    FileIdentity identity;  // with its status change time, which any write or rename moves
};

// The plan of a run: for each of the catalog's first count rows, its clash and
// how it is carried out. The list, the questions, the dry run of the command
// line and the executor all read the same plan.
struct RunPlan {
    bool move = false;
    bool foldsCase = false;   // the destination compares names without letter case
    bool destExists = false;  // the destination folder could be read
    std::vector<RunRow> rows;
    std::vector<ReplacedFile> replaced;  // in row order
    std::int32_t replaces = 0;
    std::int32_t nameTaken = 0;
    std::int32_t duplicates = 0;
    std::int32_t tooLong = 0;
    std::int32_t numberTaken = 0;
    std::int32_t notAFile = 0;
    std::int32_t imported = 0;  // rows left out (see LeftOut), not counted as clashes

    [[nodiscard]] std::int32_t Count() const { return static_cast<std::int32_t>(rows.size()); }
    [[nodiscard]] std::int32_t ClashCount() const {
        return replaces + nameTaken + duplicates + tooLong + numberTaken + notAFile;
    }
    [[nodiscard]] const RunRow& Row(std::int32_t row) const {
        return rows[static_cast<std::size_t>(row)];
    }
    [[nodiscard]] RunRow& Row(std::int32_t row) { return rows[static_cast<std::size_t>(row)]; }
    [[nodiscard]] Clash ClashOf(std::int32_t row) const {
        return row >= 0 && row < Count() ? Row(row).clash : Clash::None;
    }
    // What the plan saw at a replacing row's name, or nullptr.
    [[nodiscard]] const ReplacedFile* ReplacedAt(std::int32_t row) const;
};

// Plans rows 0 to count - 1 of the catalog (with their planned names) going
// into destFolder. The destination is read once. A folder that does not
// exist yet (a new subfolder) holds nothing.
[[nodiscard]] RunPlan PlanRun(const FileCatalog& catalog, std::int32_t count,
                              const std::string& destFolder, bool move);

// After rows were kept out of the run: a row whose name a source gives up may
// not take it when that source now stays where it is.
void SettleChains(RunPlan& plan);

// Counts the clashes of the plan's rows anew.
void CountClashes(RunPlan& plan);

// Whether a planned name can name a file inside the destination folder: not
// empty, not "." or "..", without "/" or NUL.
[[nodiscard]] bool IsUsableName(std::string_view name);

// The reason of a clash in words for the user; empty for Clash::None.
[[nodiscard]] std::string ClashReason(Clash clash);

}  // namespace tessaly
