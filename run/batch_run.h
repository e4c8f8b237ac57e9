#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "file_catalog.h"
#include "message_sink.h"
#include "progress_sink.h"
#include "run_options.h"
#include "run_plan.h"
#include "scan_patterns.h"
#include "transfer.h"

namespace tessaly {

// The questions asked before a run, in the order they are asked. Each needs a
// Yes; a No ends the command with nothing written.
struct RunQuestion {
    enum class Kind {
        SameFolder,      // the source and the destination are the same folder
        KeepingSources,  // ... and the sources are copied, not moved
        EmptyPrefix,     // renaming with an empty prefix
        Clashes,         // some planned names clash (see RunPlan)
        Final,           // the count, then "実行しますか？"
    };
    Kind kind;
    std::string text;
};

// What a run is prepared for: the list (the rows and their marks, with only
// the checks a list needs) or 実行 (every check, then the questions).
enum class Purpose { List, Run };

// A run as prepared once, before anything is written: the options as the run
// uses them (its folders made absolute), why it cannot go ahead, and
// otherwise its plan and the questions to ask. The front-ends show the rows,
// ask the questions and carry out exactly this plan.
struct PreparedRun {
    RunOptions options;
    std::string refusal;  // set: the run cannot go ahead, and this is why
    // ... because every file found is imported already: nothing new, which
    // a scheduled import need not count as an error.
    bool allImported = false;
    bool scanned = false;  // the catalog holds a new scan; count is its size
    bool listed = false;   // the catalog's rows are ordered and planned: the list shows them
    std::int32_t count = 0;
    std::string status;             // the status text after the scan: the count that runs
    std::int32_t scanProblems = 0;  // folders or files the scan could not read
    RunPlan plan;
    RunPlan backupPlan;  // the second copies, with a second destination (copies, always)
    // Of the rows left out as imported, those copied to the second
    // destination all the same, which lacks them.
    std::int32_t backupGaps = 0;
    std::vector<RunQuestion> questions;  // in the order they are asked; for 実行 only
    bool listReplaces =
        false;  // the list file replaces an older "file.txt" (which goes to the trash)
};

// The sentence that tells how many files the destination holds already are
// copied to the second destination, which lacks them.
[[nodiscard]] std::string BackupGapsText(std::int32_t gaps);

// The sentence that tells that an older "file.txt" goes to the trash.
[[nodiscard]] std::string ListReplacedText();

// Prepares a run: the checks of the options in their fixed order, the scan,
// the order, the count checks, the new subfolder (which must not exist yet),
// the planned names, the plan against the destination, what the run would
// meet on its destinations before its files (see ForeseeRun) and the
// questions.
// Shows nothing; a refusal stops the preparation where it arises.
[[nodiscard]] PreparedRun PrepareRun(FileCatalog& catalog, RunOptions options, Purpose purpose);

// Asked from another thread while a run works; true stops it after the file
// in progress.
using CancelFlag = std::atomic<bool>;

// What a whole batch run did. The rows of the prepared plan hold each file's
// outcome.
struct BatchReport {
    std::string refusal;     // set when the run could not start (the journal, the new folder)
    std::string destFolder;  // the folder that received the batch
    std::string journal;     // the journal of the run, where undo finds it
    // What became of every file: a file whose second copy failed was not
    // copied or moved, and its failure says so.
    TransferReport transfer;
    std::string backupFolder;  // the folder that received the second copies, or empty
    TransferReport backup;     // the second copies on their own
    std::string listFile;      // the list file the run wrote, or empty
    std::string listError;     // why "file.txt" was not written, when it was asked for
};

// Carries a prepared and confirmed run out: starts the journal (without one
// the run is refused before anything is written), makes the new subfolder if
// one is wanted (in the second destination too), makes the second copies
// first, then copies or moves exactly as the prepared plan says, in phases,
// keeping a journal of what was done, and writes the list file when asked.
// A file whose second copy failed stays where it is. A run that stops
// before its first file removes again the folders it made (each only while
// it is the very folder made, and empty), says so in the refusal, and keeps
// no journal unless one of them stays. Shows nothing.
[[nodiscard]] BatchReport RunBatch(const FileCatalog& catalog, PreparedRun& prepared,
                                   ProgressSink& progress, const CancelFlag* cancel = nullptr);

// The start number that continues the numbering the target folder of the
// options holds for their prefix and digit count, or none when it holds no
// such file (see NextNumber).
[[nodiscard]] std::optional<std::int32_t> NextStartNumber(const RunOptions& options);

// The messages of a finished run, as the user sees them: the completion (a
// warning when files failed or the run was stopped), then the list file's
// error if there was one.
void ShowBatchReport(const BatchReport& report, MessageSink& messages);

}  // namespace tessaly
