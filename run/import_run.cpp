/*
 * Leaves files the destination already holds out of an import, and keeps rows, names, counts and
 * numbers in step with that choice. The marks in catalog.import are set first, carried through the
 * sort, then read by the count texts, the numbering check and the run plan. They go by row index,
 * so rows must not be reordered without rebuilding them. A row left out keeps its twin's name in
 * destName, which doubles as its marker while rows move.
 */
#include "import_run.h"

#include <algorithm>
#include <vector>

#include "catalog_order.h"
#include "imported_check.h"
#include "name_planner.h"
#include "shot_numbers.h"
#include "shot_planner.h"
#include "texts.h"

namespace tessaly {

// Starts from empty marks, so a second call drops the earlier ones. Only a matched row has its
// destName overwritten, and the destination's case folding is asked for only when shots are
// grouped.
void MarkImport(FileCatalog& catalog, std::int32_t count, const std::string& destFolder,
                bool groupShots, bool skipImported) {
    catalog.import = {};
    if (skipImported) {
        std::vector<std::string> matched = FindImported(catalog, count, destFolder);
        catalog.import.skipped.assign(matched.size(), false);
        for (std::size_t i = 0; i < matched.size(); ++i) {
            if (!matched[i].empty()) {
                catalog.import.skipped[i] = true;
                ++catalog.import.skippedCount;
                catalog.entries[i].destName = std::move(matched[i]);
            }
        }
    }
    if (groupShots) {
        catalog.import.grouped = true;
        catalog.import.foldsCase = DestinationFoldsCase(destFolder);
    }
}

std::string OrderAndMarkImport(FileCatalog& catalog, std::int32_t count, SortMode sortMode,
                               const std::string& destFolder, bool groupShots, bool skipImported) {
    MarkImport(catalog, count, destFolder, groupShots, skipImported);
    // FindImported has just read the stamps by row index; once rows move, that pairing no longer
    // holds, so they go before the sort. The swap also gives their memory back, which clear() need
    // not do.
    std::vector<FileStamp>().swap(catalog.stamps);
    std::vector<bool>& skipped = catalog.import.skipped;
    if (catalog.import.skippedCount == 0) {
        return SortCatalog(catalog, sortMode, count);
    }
    // While the entries move, only those left out have a planned name (their
    // twin's), so the name tells them apart afterwards.
    for (std::size_t i = 0; i < skipped.size(); ++i) {
        if (!skipped[i]) {
            catalog.entries[i].destName.clear();
        }
    }
    std::string refusal = SortCatalog(catalog, sortMode, count);
    for (std::size_t i = 0; i < skipped.size(); ++i) {
        FileEntry& entry = catalog.entries[i];
        // With rows A, B, C and only B left out under twin X, the names are empty, X, empty;
        // sorted to B, A, C, the marks become true, false, false. A refused sort passes through
        // the same restoring.
        skipped[i] = !entry.destName.empty();
        if (!skipped[i]) {
            entry.destName = entry.name;
        }
    }
    return refusal;
}

std::int32_t RunCount(const FileCatalog& catalog, std::int32_t count) {
    return count - catalog.import.skippedCount;
}

bool NumbersFit(const FileCatalog& catalog, std::int32_t count, std::int32_t digits,
                std::int32_t start) {
    const std::int32_t files = RunCount(catalog, count);
    // Shots are counted only when grouping is on and numbering file by file does not fit.
    if (NumberingFits(digits, start, files) || !catalog.import.grouped) {
        return NumberingFits(digits, start, files);
    }
    std::int32_t shots = 0;
    static_cast<void>(NumberIndices(catalog, count, true, catalog.import.foldsCase, shots));
    return NumberingFits(digits, start, shots);
}

std::string ImportCountText(const FileCatalog& catalog, std::int32_t count) {
    if (catalog.import.skippedCount == 0) {
        return CountText(count);
    }
    // With count 12 and 3 left out, %1 becomes 9 and %2 becomes 3.
    return FillText(
        Translate("ImportRun", "%1個が対象です（取り込み済み%2個を除く）"),
        {std::to_string(RunCount(catalog, count)), std::to_string(catalog.import.skippedCount)});
}

std::string ImportCountRefusal(const RunOptions& options, const FileCatalog& catalog,
                               std::int32_t count) {
    // Has to come first: an empty list gives a RunCount of 0 too and would be reported as fully
    // imported. An empty result means no refusal.
    if (count == 0) {
        return CountRefusal(options, 0);
    }
    if (RunCount(catalog, count) == 0) {
        return Translate("ImportRun", "対象ファイルはすべて取り込み済みです");
    }
    if (options.renameEnabled && !NumbersFit(catalog, count, options.digits, options.start)) {
        return Translate("BatchRun", "付番可能数を超えています");
    }
    return {};
}

void PlanImportNames(FileCatalog& catalog, std::string_view prefix, std::int32_t digits,
                     std::int32_t start, ExtensionCase extCase, bool renameEnabled, bool groupShots,
                     const std::string& destFolder) {
    PlanShotNames(catalog, catalog.count, prefix, digits, start, extCase, renameEnabled, groupShots,
                  groupShots && DestinationFoldsCase(destFolder));
}

void PlanImportNames(FileCatalog& catalog, const RunOptions& options) {
    PlanImportNames(catalog, options.prefix, options.digits, options.start, options.extCase,
                    options.renameEnabled, options.groupShots, options.TargetFolder());
}

RunPlan PlanImportRun(FileCatalog& catalog, std::int32_t count, const std::string& destFolder,
                      bool move) {
    const ImportMarks& marks = catalog.import;
    const std::size_t rows =
        std::min(static_cast<std::size_t>(std::max(count, 0)), catalog.entries.size());
    // Entries left out plan no name of their own: an empty name keeps them out
    // of the clash check, and they get the name of their twin back afterwards.
    std::vector<std::string> twins;
    if (marks.skippedCount > 0) {
        twins.resize(rows);
        for (std::size_t i = 0; i < rows; ++i) {
            if (marks.Skipped(static_cast<std::int32_t>(i))) {
                twins[i].swap(catalog.entries[i].destName);
            }
        }
    }
    RunPlan plan = PlanRun(catalog, count, destFolder, move);
    if (marks.skippedCount > 0) {
        for (std::size_t i = 0; i < rows; ++i) {
            if (marks.Skipped(static_cast<std::int32_t>(i))) {
                catalog.entries[i].destName.swap(twins[i]);
                plan.rows[i].clash = Clash::Imported;
                plan.rows[i].step = Step::Skip;
                plan.rows[i].holder = -1;
            }
        }
        // The rows changed after PlanRun returned, so the clashes have to be counted again.
        CountClashes(plan);
    }
    // Comes last, when the twins' names are back in the entries and the skipped rows are marked.
    MarkTakenNumbers(catalog, count, destFolder, plan);
    return plan;
}

}  // namespace tessaly
