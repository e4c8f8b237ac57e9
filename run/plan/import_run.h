#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "file_catalog.h"
#include "run_options.h"
#include "run_plan.h"

namespace tessaly {

// The import options around a run: files whose content the destination
// already holds are left out, and the files of one shot share one number.
// With both options off every function here gives what the plain run does.

// Marks the entries whose content destFolder already holds (skipImported;
// each such entry's destName becomes the name of that file), and notes how
// shots are told apart (groupShots). Uses the scan's stamps when it kept them.
// With libraryFolders given (folders relative to destFolder, "" for itself;
// see LibraryFolders), the content is looked for in each of them instead of
// destFolder alone, and a twin below it is named with its folder
// ("2024-05-18/x.jpg").
void MarkImport(FileCatalog& catalog, std::int32_t count, const std::string& destFolder,
                bool groupShots, bool skipImported,
                const std::vector<std::string>& libraryFolders = {});

// Orders a fresh scan as SortCatalog does, with the import marks of
// MarkImport made before (from the scan's stamps, which the ordering does
// not keep) and following their entries. With skipImported, an entry whose
// content an earlier entry of the order has is left out too (a sidecar
// only with the pictures and movies of its shot). Returns the ordering's
// refusal.
[[nodiscard]] std::string OrderAndMarkImport(FileCatalog& catalog, std::int32_t count,
                                             SortMode sortMode, const std::string& destFolder,
                                             bool groupShots, bool skipImported,
                                             VideoTime videoTime = VideoTime::Auto,
                                             const std::vector<std::string>& libraryFolders = {});

// The entries that run: all but those left out.
[[nodiscard]] std::int32_t RunCount(const FileCatalog& catalog, std::int32_t count);

// The numbering capacity check for the entries that run: their numbers from
// start on fit the digits (see NumberingFits). Shots numbered as one need a
// number each; they are counted only when the entries alone would not fit.
[[nodiscard]] bool NumbersFit(const FileCatalog& catalog, std::int32_t count, std::int32_t digits,
                              std::int32_t start);

// The status text after a scan: the count of the files that run followed by
// "個のファイルが対象です。", and how many were left out when any were.
[[nodiscard]] std::string ImportCountText(const FileCatalog& catalog, std::int32_t count);

// Why the numbers the entries that run need do not fit the digits from the
// start number on, or nothing.
[[nodiscard]] std::string NumberingRefusal(const RunOptions& options, const FileCatalog& catalog,
                                           std::int32_t count);

// Why a scan of count files cannot be run, or nothing: nothing found, every
// file left out, or numbers that do not fit the digits.
[[nodiscard]] std::string ImportCountRefusal(const RunOptions& options, const FileCatalog& catalog,
                                             std::int32_t count);

// Plans the names of the whole catalog: entries left out keep theirs, and
// with groupShots each shot takes one number (see PlanShotNames).
void PlanImportNames(FileCatalog& catalog, std::string_view prefix, std::int32_t digits,
                     std::int32_t start, ExtensionCase extCase, bool renameEnabled, bool groupShots,
                     const std::string& destFolder);
void PlanImportNames(FileCatalog& catalog, const RunOptions& options);

// PlanRun, with the entries left out kept out of the clash check and marked
// Imported (not carried out), and with shots numbered as one, numbers the
// destination holds already marked NumberTaken. The rows marked in
// planLeftOut (one per entry, or fewer) are planned with their names although
// left out: the second copies of pictures the destination holds already.
[[nodiscard]] RunPlan PlanImportRun(FileCatalog& catalog, std::int32_t count,
                                    const std::string& destFolder, bool move,
                                    const std::vector<bool>& planLeftOut = {});

}  // namespace tessaly
