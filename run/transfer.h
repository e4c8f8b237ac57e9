#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "file_catalog.h"
#include "message_sink.h"
#include "progress_sink.h"

namespace tessaly {

class JournalWriter;
struct RunPlan;

struct TransferFailure {
    std::string source;  // the path of the file that was not transferred
    std::string reason;  // why, in words for the user
};

// What a batch run did: how many entries it worked on, which failed, and
// which now stand under their planned names.
struct TransferReport {
    std::int32_t count = 0;
    std::vector<TransferFailure> failures;
    std::vector<bool> transferred;  // one per entry
    bool stopped = false;           // the user stopped the run
    std::int32_t notReached = 0;    // entries a stopped run did not come to

    [[nodiscard]] std::int32_t TransferredCount() const;
};

// What else a run works with; each may be left out.
struct TransferControl {
    const RunPlan* plan = nullptr;              // planned anew when not given
    JournalWriter* journal = nullptr;           // where what was done is written down
    const std::atomic<bool>* cancel = nullptr;  // set: stop after the file in progress
};

// Copies (deleteSource false) or moves (true) entries 0 to count - 1 of the
// catalog into the one folder destFolder under their planned names, as the
// plan of the run says (see RunPlan): a clashing entry fails with the clash's
// reason, except that a copy replaces a file outside the run; sources whose
// names other entries take first go to temporary names. Afterwards every
// source's content exists under a real name. The progress runs from 0 to
// count, one step before each file takes its name.
TransferReport RunTransfer(FileCatalog& catalog, std::string_view destFolder, bool deleteSource,
                           ProgressSink& progress, const TransferControl& control = {});

// The completion message of a run, with the failures when there were any;
// their paths are written as `shownBy` writes paths, else as they are.
std::string DescribeTransfer(const TransferReport& report, const MessageSink* shownBy = nullptr);

// The batch run as the user sees it: the run, its completion message (a
// warning when files failed), and the progress back at 0 once the message
// has been closed.
TransferReport TransferFiles(FileCatalog& catalog, std::string_view destFolder, bool deleteSource,
                             ProgressSink& progress, MessageSink& messages);

}  // namespace tessaly
