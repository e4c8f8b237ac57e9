#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "file_catalog.h"
#include "message_sink.h"
#include "progress_sink.h"

namespace tessaly {

struct TransferFailure {
    std::string source;  // the path of the file that was not transferred
    std::string reason;  // why, in words for the user
};

// What a batch run did: how many entries it worked on, and which failed.
struct TransferReport {
    std::int32_t count = 0;
    std::vector<TransferFailure> failures;
};

// Copies (deleteSource false) or moves (true) entries 0 to count - 1 of the
// catalog, in catalog order, into the one folder destFolder under their
// planned names, setting every entry's destFolder to it. A copy replaces a
// file of that name; a move never does and leaves its source in place. Every
// copy reads its source before any destination is written, so a run inside
// its own folder loses nothing. The progress runs from 0 to count, one step
// before each file.
TransferReport RunTransfer(FileCatalog& catalog, std::string_view destFolder, bool deleteSource,
                           ProgressSink& progress);

// The completion message of a run, with the failures when there were any;
// their paths are written as `shownBy` writes paths, else as they are.
std::string DescribeTransfer(const TransferReport& report, const MessageSink* shownBy = nullptr);

// The batch run as the user sees it: the run, its completion message (a
// warning when files failed), and the progress back at 0 once the message
// has been closed.
TransferReport TransferFiles(FileCatalog& catalog, std::string_view destFolder, bool deleteSource,
                             ProgressSink& progress, MessageSink& messages);

}  // namespace tessaly
