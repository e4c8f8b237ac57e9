#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "file_catalog.h"
#include "message_sink.h"
#include "progress_sink.h"
#include "run_plan.h"
#include "scan_patterns.h"
#include "transfer.h"

namespace tessaly {

// Every option of a batch run, as the dialog's controls or the command line
// give them.
struct RunOptions {
    std::string sourceFolder;
    ScanPatterns pattern;  // the file name patterns of the selection
    int subfolders = 0;    // 1: the whole tree below the source folder
    SortMode sortMode = SortMode::SortByName;
    std::int32_t digits = 5;
    std::int32_t start = 1;
    bool startNext = false;  // start where the destination's numbering ends (see NextNumber)
    std::string prefix;
    ExtensionCase extCase = ExtensionCase::ExtLower;
    bool renameEnabled = true;
    std::string destFolder;
    bool newFolder = false;
    std::string newFolderName;
    bool deleteSource = false;  // move instead of copy
    bool writeList = false;     // leave "file.txt" in the folder that received the batch
    bool groupShots = false;    // the files of one shot share one number (see PlanShotNames)
    bool skipImported = false;  // leave out files whose content the destination holds

    // The folder the batch goes into once the new subfolder exists.
    [[nodiscard]] std::string TargetFolder() const;
};

// Why the options do not allow a run, or nothing when they do. The checks
// come in a fixed order, and the first that holds is the one the user sees.
[[nodiscard]] std::string RefusalOf(const RunOptions& options);

// Scans and orders the source as the options say, and marks what the import
// options leave out (see MarkImport); returns the count, or -1 when the
// ordering was refused (it has told the user why).
[[nodiscard]] std::int32_t ScanForRun(FileCatalog& catalog, const RunOptions& options,
                                      MessageSink& messages);

// Why a scan of count files cannot be run, or nothing: nothing found, or
// numbers that do not fit the digits.
[[nodiscard]] std::string CountRefusal(const RunOptions& options, std::int32_t count);

// Plans the names of the whole catalog as the options say.
void PlanRunNames(FileCatalog& catalog, const RunOptions& options);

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
[[nodiscard]] std::vector<RunQuestion> QuestionsFor(const RunOptions& options, std::int32_t count,
                                                    const RunPlan& plan);

// The status text after a scan: the count followed by "個のファイルが対象です。".
[[nodiscard]] std::string CountText(std::int32_t count);

// Asked from another thread while a run works; true stops it after the file
// in progress.
using CancelFlag = std::atomic<bool>;

// What a whole batch run did.
struct BatchReport {
    std::string refusal;     // set when the run could not start (the new folder)
    std::string destFolder;  // the folder that received the batch
    TransferReport transfer;
    bool listWritten = false;
    std::string listError;  // why "file.txt" was not written, when it was asked for
};

// Carries a confirmed run out: makes the new subfolder if one is wanted,
// plans the names, checks the clashes against the real destination, copies
// or moves in phases (keeping a journal of what was done), and writes the
// list file when asked. Shows nothing.
[[nodiscard]] BatchReport RunBatch(FileCatalog& catalog, std::int32_t count,
                                   const RunOptions& options, ProgressSink& progress,
                                   const CancelFlag* cancel = nullptr);

// The messages of a finished run, as the user sees them: the completion (a
// warning when files failed or the run was stopped), then the list file's
// error if there was one.
void ShowBatchReport(const BatchReport& report, MessageSink& messages);

}  // namespace tessaly
