#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "message_sink.h"
#include "progress_sink.h"
#include "run_journal.h"
#include "transfer.h"

namespace tessaly {

// The newest journal, or none when no run has been kept.
[[nodiscard]] std::optional<std::string> NewestJournal();

// Whether the journal has anything left to undo.
[[nodiscard]] bool CanUndo(const Journal& journal);

// The question before an undo: "直前の実行を元に戻しますか？", then a line
// with the count and what will happen.
[[nodiscard]] std::string UndoQuestion(const Journal& journal);

// What an undo did.
struct UndoReport {
    std::int32_t count = 0;  // the files it worked on
    std::vector<TransferFailure> failures;
    bool stopped = false;
    std::int32_t notReached = 0;
};

// Undoes what the journal at path records and has not been undone: moved
// files go back to their sources (never replacing a file; chains and swaps
// through held names), copies are removed while they are unchanged, then the
// list file and the subfolder the run made. What was undone is written to
// the same journal; what could not be stays offered.
[[nodiscard]] UndoReport UndoRun(const std::string& path, ProgressSink& progress,
                                 const std::atomic<bool>* cancel = nullptr);

// The message after an undo: "元に戻しました", or the count that could not be
// undone with up to ten "path: reason" lines.
// Paths are written as shownBy writes them, when given.
[[nodiscard]] std::string DescribeUndo(const UndoReport& report,
                                       const MessageSink* shownBy = nullptr);

}  // namespace tessaly
