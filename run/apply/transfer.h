#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "executor.h"
#include "file_catalog.h"
#include "message_sink.h"
#include "progress_sink.h"
#include "run_plan.h"

namespace tessaly {

class JournalWriter;

// What else a run works with; each may be left out.
struct TransferControl {
    JournalWriter* journal = nullptr;           // where what was done is written down
    const std::atomic<bool>* cancel = nullptr;  // set: stop after the file in progress
    // The destination folder as the caller opened it, or -1: the run opens
    // destFolder itself. Every file goes in relative to this one folder.
    int destDir = -1;
    // With folders by date: each of the catalog's date folders below the
    // destination as the caller made and opened it, in the catalog's order.
    // Every file goes in relative to its own.
    const std::vector<int>* dateDirs = nullptr;
    // Every copy is read back from its disk and compared with its source;
    // one that differs is removed and its row fails. (The copy of a move
    // across file systems is proven so before its source goes, always.)
    bool verify = false;
};

// Carries out a confirmed plan: copies or moves (as plan.move says) the
// plan's rows of the catalog into the one folder destFolder under their
// planned names. A clashing row fails with the clash's reason, except that a
// copy replaces the file outside the run that the plan saw; a file found at
// a planned name that the plan saw free (or saw as another file) is never
// replaced. Sources whose names other rows take first go to temporary names.
// Afterwards every source's content exists under a real name, and each row
// of the plan holds its outcome. The progress runs from 0 to the row count,
// one step before each file takes its name.
TransferReport RunTransfer(const FileCatalog& catalog, RunPlan& plan, std::string_view destFolder,
                           ProgressSink& progress, const TransferControl& control = {});

// The completion message of a run, with the failures when there were any;
// their paths are written as `shownBy` writes paths, else as they are.
std::string DescribeTransfer(const TransferReport& report, const MessageSink* shownBy = nullptr);

}  // namespace tessaly
