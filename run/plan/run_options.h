#pragma once

#include <cstdint>
#include <string>

#include "file_catalog.h"
#include "scan_patterns.h"
#include "time_basis.h"

namespace tessaly {

// Whether the files are copied, or moved (their sources removed).
enum class RunMode { Copy, Move };

// Every option of a batch run, as the dialog's controls or the command line
// give them.
struct RunOptions {
    std::string sourceFolder;
    ScanPatterns pattern;     // the file name patterns of the selection
    bool subfolders = false;  // the whole tree below the source folder
    SortMode sortMode = SortMode::SortByName;
    VideoTime videoTime = VideoTime::Auto;  // how movie header times are read (撮影日時)
    std::int32_t digits = 5;
    std::int32_t start = 1;
    bool startNext = false;  // start where the destination's numbering ends (see NextNumber)
    std::string prefix;
    ExtensionCase extCase = ExtensionCase::ExtLower;
    bool renameEnabled = true;
    std::string destFolder;
    bool newFolder = false;
    std::string newFolderName;
    RunMode mode = RunMode::Copy;
    bool writeList = false;     // leave "file.txt" in the folder that received the batch
    bool groupShots = false;    // the files of one shot share one number (see PlanShotNames)
    bool skipImported = false;  // leave out files whose content the destination holds
    bool verify = false;        // every copy is read back from its disk and compared
    // A second destination: every file is also copied there under the same
    // name (and into the same new subfolder).
    bool backup = false;
    std::string backupFolder;
    bool dateFolders = false;  // each file goes into the folder datePattern names for its date
    std::string datePattern = "%Y-%m-%d";  // see DateFolderName

    // The folder the batch goes into once the new subfolder exists.
    [[nodiscard]] std::string TargetFolder() const;
    // The folder the second copies go into, below the second destination as
    // TargetFolder is below the destination; empty without one.
    [[nodiscard]] std::string BackupTargetFolder() const;
    [[nodiscard]] bool BacksUp() const { return backup; }
    [[nodiscard]] bool Moves() const { return mode == RunMode::Move; }
    // The batch goes into the folder it comes from.
    [[nodiscard]] bool IntoSameFolder() const;
};

// Why the options do not allow a run, or nothing when they do. The checks
// come in a fixed order, and the first that holds is the one the user sees.
[[nodiscard]] std::string RefusalOf(const RunOptions& options);

// The status text after a scan: the count followed by "個のファイルが対象です。".
[[nodiscard]] std::string CountText(std::int32_t count);

}  // namespace tessaly
