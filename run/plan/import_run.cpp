/*
 * Decides which scanned files an import leaves out, then names, numbers and plans the batch.
 * OrderAndMarkImport comes first: it marks what the destination holds, sorts, and then marks
 * repeats within the batch. PlanImportNames and PlanImportRun build on those marks, which lie in
 * catalog.import by row, so a reordering has to carry them along. The destName of an entry left
 * out holds the name of its twin, and later calls must pass the same count the marks were made
 * with.
 */
#include "import_run.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "catalog_order.h"
#include "destination.h"
#include "imported_check.h"
#include "media_files.h"
#include "name_planner.h"
#include "shot_numbers.h"
#include "shot_planner.h"
#include "sidecar_twins.h"
#include "texts.h"

namespace tessaly {

// Starts from blank marks, so a second call adds nothing to the first. Without skipImported,
// skipped stays empty and skippedCount 0.
void MarkImport(FileCatalog& catalog, std::int32_t count, const std::string& destFolder,
                bool groupShots, bool skipImported,
                const std::vector<std::string>& libraryFolders) {
    catalog.import = {};
    if (skipImported) {
        std::vector<std::string> matched =
            FindImportedIn(catalog, count, {ImportLibrary{destFolder, libraryFolders}}).front();
        MatchSidecarsToShots(catalog, count, destFolder, matched);
        catalog.import.skipped.assign(matched.size(), false);
        for (std::size_t i = 0; i < matched.size(); ++i) {
            if (!matched[i].empty()) {
                catalog.import.skipped[i] = true;
                ++catalog.import.skippedCount;
                // A name that is not empty means a twin was found; keeping it in destName is what
                // lets OrderAndMarkImport follow the mark through the sort.
                catalog.entries[i].destName = std::move(matched[i]);
            }
        }
    }
    if (groupShots) {
        catalog.import.grouped = true;
        catalog.import.foldsCase = DestinationFoldsCase(destFolder);
    }
}

namespace {

// The group of same content of each entry that has one, by the entry's
// identity, so that it follows the entry through the ordering. A sidecar
// is not compared for its own content: two pictures may well have sidecars
// of the same bytes.
std::unordered_map<std::uint64_t, std::int32_t> ContentGroupsByIdentity(const FileCatalog& catalog,
                                                                        std::int32_t count) {
    // A negative count becomes 0 before the cast; cast as it is, it would turn huge and take in
    // the whole catalog.
    const std::size_t rows =
        std::min(static_cast<std::size_t>(std::max(count, 0)), catalog.entries.size());
    std::vector<bool> consider(rows, false);
    for (std::size_t i = 0; i < rows; ++i) {
        const FileEntry& entry = catalog.entries[i];
        consider[i] = !catalog.import.Skipped(static_cast<std::int32_t>(i)) &&
                      entry.identity != 0 && MediaKindOf(entry.name) != MediaKind::Sidecar;
    }
    const std::vector<std::int32_t> groups = SameContentGroups(catalog, count, consider);
    std::unordered_map<std::uint64_t, std::int32_t> byIdentity;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (groups[i] >= 0) {
            byIdentity.emplace(catalog.entries[i].identity, groups[i]);
        }
    }
    return byIdentity;
}

// Leaves out, in the catalog's order, each entry whose content an earlier
// entry that runs has; then each sidecar whose shot's other files were all
// left out that way, so that it does not take a number of its own.
void MarkRepeatedContent(FileCatalog& catalog, std::int32_t count,
                         const std::unordered_map<std::uint64_t, std::int32_t>& groups) {
    const std::size_t rows =
        std::min(static_cast<std::size_t>(std::max(count, 0)), catalog.entries.size());
    ImportMarks& marks = catalog.import;
    // resize keeps the marks MarkImport set, while assign starts the two lists for repeats afresh.
    marks.skipped.resize(rows, false);
    marks.inBatch.assign(rows, false);
    marks.earlier.assign(rows, -1);
    const auto leaveOut = [&marks](std::size_t i, std::int32_t earlier) {
        marks.skipped[i] = true;
        marks.inBatch[i] = true;
        marks.earlier[i] = earlier;
        ++marks.skippedCount;
        ++marks.inBatchCount;
    };
    std::unordered_map<std::int32_t, std::int32_t> firstOf;
    for (std::size_t i = 0; i < rows; ++i) {
        const auto group = groups.find(catalog.entries[i].identity);
        // An entry already left out never becomes the first of its group, so a repeat found here
        // points at a row that runs.
        if (marks.skipped[i] || group == groups.end()) {
            continue;
        }
        // With rows 0, 2 and 5 in one group, emplace stores 0 first and then fails for 2 and 5,
        // which are left out with earlier set to 0.
        const auto [first, isFirst] = firstOf.emplace(group->second, static_cast<std::int32_t>(i));
        if (!isFirst) {
            leaveOut(i, first->second);
        }
    }
    if (marks.inBatchCount == 0) {
        return;
    }
    // For each shot: whether a picture or movie of it runs, and whether one
    // was left out as a repeat.
    std::unordered_map<std::string, std::pair<bool, bool>> shots;
    for (std::size_t i = 0; i < rows; ++i) {
        const FileEntry& entry = catalog.entries[i];
        if (MediaKindOf(entry.name) != MediaKind::Sidecar) {
            auto& [runs, repeated] = shots[SidecarShotKey(entry)];
            runs = runs || !marks.skipped[i];
            repeated = repeated || marks.inBatch[i];
        }
    }
    for (std::size_t i = 0; i < rows; ++i) {
        const FileEntry& entry = catalog.entries[i];
        if (marks.skipped[i] || MediaKindOf(entry.name) != MediaKind::Sidecar) {
            continue;
        }
        const auto shot = shots.find(SidecarShotKey(entry));
        // One running picture keeps the sidecar, and so does a shot without repeats. With both its
        // pictures repeated the pair is (false, true) and the sidecar goes; its earlier stays -1,
        // so it takes no other row's name later.
        if (shot != shots.end() && !shot->second.first && shot->second.second) {
            leaveOut(i, -1);
        }
    }
}

}  // namespace

std::string OrderAndMarkImport(FileCatalog& catalog, std::int32_t count, SortMode sortMode,
                               const std::string& destFolder, bool groupShots, bool skipImported,
                               VideoTime videoTime,
                               const std::vector<std::string>& libraryFolders) {
    MarkImport(catalog, count, destFolder, groupShots, skipImported, libraryFolders);
    // Which of the files have one content is known from the scan's stamps;
    // which of them comes first, only once they are ordered.
    const std::unordered_map<std::uint64_t, std::int32_t> groups =
        skipImported ? ContentGroupsByIdentity(catalog, count)
                     : std::unordered_map<std::uint64_t, std::int32_t>();
    // Frees the stamps, memory included, once both comparisons have used them: they lie in scan
    // order and would no longer match the rows after the sort. clear() would keep the memory.
    std::vector<FileIdentity>().swap(catalog.stamps);
    std::vector<bool>& skipped = catalog.import.skipped;
    std::string refusal;
    if (catalog.import.skippedCount == 0) {
        refusal = SortCatalog(catalog, sortMode, count, videoTime);
    } else {
        // While the entries move, only those left out have a planned name
        // (their twin's), so the name tells them apart afterwards.
        for (std::size_t i = 0; i < skipped.size(); ++i) {
            if (!skipped[i]) {
                catalog.entries[i].destName.clear();
            }
        }
        refusal = SortCatalog(catalog, sortMode, count, videoTime);
        for (std::size_t i = 0; i < skipped.size(); ++i) {
            FileEntry& entry = catalog.entries[i];
            // Rebuilds the marks by row. If row 0 (left out, twin x.jpg) and row 1 trade places,
            // row 0 now has an empty name and runs, and row 1 holds x.jpg and is left out. A
            // refusal does not stop this, or the names cleared above would stay empty.
            skipped[i] = !entry.destName.empty();
            if (!skipped[i]) {
                entry.destName = entry.name;
            }
        }
    }
    if (!groups.empty()) {
        MarkRepeatedContent(catalog, count, groups);
    }
    return refusal;
}

std::int32_t RunCount(const FileCatalog& catalog, std::int32_t count) {
    return count - catalog.import.skippedCount;
}

bool NumbersFit(const FileCatalog& catalog, std::int32_t count, std::int32_t digits,
                std::int32_t start) {
    const std::int32_t files = RunCount(catalog, count);
    if (NumberingFits(digits, start, files) || !catalog.import.grouped) {
        return NumberingFits(digits, start, files);
    }
    // With 2 digits from 98 on, three files need 98 to 100; if two of them are one shot, 98 and 99
    // are enough.
    std::int32_t shots = 0;
    static_cast<void>(NumberIndices(catalog, count, true, catalog.import.foldsCase, shots));
    return NumberingFits(digits, start, shots);
}

std::string ImportCountText(const FileCatalog& catalog, std::int32_t count) {
    const ImportMarks& marks = catalog.import;
    if (marks.skippedCount == 0) {
        return CountText(count);
    }
    const std::int32_t taken = RunCount(catalog, count);
    const std::string runs = NumberText(taken);
    // skippedCount covers both reasons. Of 10 files with 3 imported and 1 repeated, taken is 6 and
    // imported 3, so the last text is used, with 6 and 4.
    const std::int32_t imported = marks.skippedCount - marks.inBatchCount;
    if (marks.inBatchCount == 0) {
        return FillText(
            Translate("ImportRun", "%1個が対象です（取り込み済み%2個を除く）", nullptr, taken),
            {runs, NumberText(imported)});
    }
    if (imported == 0) {
        return FillText(Translate("ImportRun", "%1個が対象です（重複%2個を除く）", nullptr, taken),
                        {runs, NumberText(marks.inBatchCount)});
    }
    return FillText(
        Translate("ImportRun", "%1個が対象です（取り込み済みと重複%2個を除く）", nullptr, taken),
        {runs, NumberText(marks.skippedCount)});
}

std::string NumberingRefusal(const RunOptions& options, const FileCatalog& catalog,
                             std::int32_t count) {
    if (options.renameEnabled && !NumbersFit(catalog, count, options.digits, options.start)) {
        return Translate("BatchRun", "付番可能数を超えています");
    }
    return {};
}

std::string ImportCountRefusal(const RunOptions& options, const FileCatalog& catalog,
                               std::int32_t count) {
    // Has to come before the next test, as RunCount is 0 for an empty scan too.
    if (count == 0) {
        return Translate("BatchRun", "対象ファイルがありません");
    }
    // Repeats alone cannot lead here: the first file of each group runs, so reaching 0 takes files
    // the destination already holds.
    if (RunCount(catalog, count) == 0) {
        return Translate("ImportRun", "対象ファイルはすべて取り込み済みです");
    }
    return NumberingRefusal(options, catalog, count);
}

void PlanImportNames(FileCatalog& catalog, std::string_view prefix, std::int32_t digits,
                     std::int32_t start, ExtensionCase extCase, bool renameEnabled, bool groupShots,
                     const std::string& destFolder) {
    // Names catalog.count rows, as no smaller count can be passed. The destination is looked at
    // only when shots are grouped.
    PlanShotNames(catalog, catalog.count, prefix, digits, start, extCase, renameEnabled, groupShots,
                  groupShots && DestinationFoldsCase(destFolder));
}

void PlanImportNames(FileCatalog& catalog, const RunOptions& options) {
    PlanImportNames(catalog, options.prefix, options.digits, options.start, options.extCase,
                    options.renameEnabled, options.groupShots, options.TargetFolder());
}

RunPlan PlanImportRun(FileCatalog& catalog, std::int32_t count, const std::string& destFolder,
                      bool move, const std::vector<bool>& planLeftOut) {
    const ImportMarks& marks = catalog.import;
    const std::size_t rows =
        std::min(static_cast<std::size_t>(std::max(count, 0)), catalog.entries.size());
    // True for rows left out that get no plan of their own. planLeftOut may be shorter than the
    // catalog; rows past its end count as not marked.
    const auto keptOut = [&](std::size_t i) {
        return marks.Skipped(static_cast<std::int32_t>(i)) &&
               !(i < planLeftOut.size() && planLeftOut[i]);
    };
    // Entries left out plan no name of their own: an empty name keeps them out
    // of the clash check, and they get the name of their twin back afterwards.
    std::vector<NameText> twins;
    if (marks.skippedCount > 0) {
        twins.resize(rows);
        for (std::size_t i = 0; i < rows; ++i) {
            if (keptOut(i)) {
                // The swap leaves an empty name behind and keeps the twin's in the same slot. The
                // catalog is incomplete until the names go back below, so nothing else may read it
                // meanwhile.
                twins[i].swap(catalog.entries[i].destName);
            }
        }
    }
    RunPlan plan = PlanRun(catalog, count, destFolder, move);
    // Rows planned although left out carry a number the destination gave
    // them already: no other shot's number can be theirs.
    std::vector<RunRow> plannedLeftOut;
    if (marks.skippedCount > 0) {
        for (std::size_t i = 0; i < rows; ++i) {
            const auto row = static_cast<std::int32_t>(i);
            if (marks.Skipped(row)) {
                if (!keptOut(i)) {
                    // Saved before the lines below turn the row into a skipped one; the plan made
                    // for it is put back after MarkTakenNumbers.
                    plannedLeftOut.push_back(plan.rows[i]);
                } else {
                    catalog.entries[i].destName.swap(twins[i]);
                }
                plan.rows[i].clash = marks.InBatch(row) ? Clash::InBatch : Clash::Imported;
                plan.rows[i].step = Step::Skip;
                plan.rows[i].holder = -1;
            }
        }
        // A repeat shows the name its earlier file gets.
        for (std::size_t i = 0; i < rows && i < marks.earlier.size(); ++i) {
            const std::int32_t earlier = marks.earlier[i];
            if (earlier >= 0 && static_cast<std::size_t>(earlier) < rows) {
                // Done only after PlanRun, where two rows with one name could count as a clash.
                // The earlier row runs, so its own name was never taken away.
                catalog.entries[i].destName =
                    catalog.entries[static_cast<std::size_t>(earlier)].destName;
            }
        }
        CountClashes(plan);
    }
    MarkTakenNumbers(catalog, count, destFolder, plan);
    if (!plannedLeftOut.empty()) {
        std::size_t next = 0;
        for (std::size_t i = 0; i < rows; ++i) {
            // The same condition and ascending order as when the rows were saved, so next pairs
            // each with its own row; a change to one loop has to be made in the other.
            if (marks.Skipped(static_cast<std::int32_t>(i)) && !keptOut(i)) {
                plan.rows[i] = plannedLeftOut[next++];
            }
        }
        CountClashes(plan);
    }
    return plan;
}

}  // namespace tessaly
