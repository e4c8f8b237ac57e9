#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "file_catalog.h"
#include "message_sink.h"
#include "progress_sink.h"
#include "run_plan.h"

namespace tessaly {

class JournalWriter;

struct TransferFailure {
    std::string source;     // the path of the file that was not transferred
    std::string reason;     // why, in words for the user
    std::int32_t row = -1;  // the row of the plan it belongs to, when it is one
};

// What a run or an undo did: how many files it worked on, how many are
// done, which failed, and whether it was stopped.
struct TransferReport {
    std::int32_t count = 0;
    std::int32_t done = 0;
    std::vector<TransferFailure> failures;
    // Files the run replaced that are kept beside their old place, where
    // the file system has no usable trash.
    std::vector<std::string> keptBeside;
    bool stopped = false;         // the user stopped it
    std::int32_t notReached = 0;  // files a stopped run did not come to
};

// What else a run works with; each may be left out.
struct TransferControl {
    JournalWriter* journal = nullptr;           // where what was done is written down
    const std::atomic<bool>* cancel = nullptr;  // set: stop after the file in progress
    // The destination folder as the caller opened it, or -1: the run opens
    // destFolder itself. Every file goes in relative to this one folder.
    int destDir = -1;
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
