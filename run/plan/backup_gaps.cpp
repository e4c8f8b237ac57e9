/*
 * Picks the entries whose content the destination has but the second destination lacks, and
 * readies them for a copy there. FindBackupGaps only reads the catalog; PlaceBackupGaps then
 * changes the entries it marked. The order matters: the first tells twins apart by destName with
 * its folder, which the second cuts down to the bare name.
 */
#include "backup_gaps.h"

#include <algorithm>
#include <unordered_set>

#include "imported_check.h"

namespace tessaly {

std::vector<bool> FindBackupGaps(const FileCatalog& catalog, std::int32_t count,
                                 const std::string& backupFolder,
                                 const std::vector<std::string>& backupBelow) {
    const std::size_t rows =
        std::min(static_cast<std::size_t>(std::max(count, 0)), catalog.entries.size());
    std::vector<bool> gaps(rows, false);
    const ImportMarks& marks = catalog.import;
    const auto imported = [&marks](std::size_t i) {
        const auto row = static_cast<std::int32_t>(i);
        return marks.Skipped(row) && !marks.InBatch(row);
    };
    std::size_t candidates = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        candidates += imported(i) ? 1 : 0;
    }
    // With nothing left out as imported, the search through the second destination is spared.
    if (candidates == 0) {
        return gaps;
    }
    // Compared alongside the destination, whose digests stay remembered for
    // the next look at it.
    const std::vector<std::string> inBackup =
        FindImportedIn(catalog, count, {ImportLibrary{backupFolder, backupBelow}}, true).front();
    // Two sources of one content share one twin: it is copied once.
    std::unordered_set<std::string> twins;
    for (std::size_t i = 0; i < rows; ++i) {
        if (imported(i) && i < inBackup.size() && inBackup[i].empty()) {
            // Only the first entry with a given twin is marked: if entries 3 and 7 both have
            // "2024-05-18/IMG_00020.jpg", insert succeeds for 3 and fails for 7.
            gaps[i] = twins.insert(catalog.entries[i].destName).second;
        }
    }
    return gaps;
}

void PlaceBackupGaps(FileCatalog& catalog, const std::vector<bool>& gaps) {
    for (std::size_t i = 0; i < gaps.size() && i < catalog.entries.size(); ++i) {
        if (!gaps[i]) {
            continue;
        }
        FileEntry& entry = catalog.entries[i];
        const std::string path = entry.destName;
        const std::size_t slash = path.rfind('/');
        if (slash == std::string::npos) {
            continue;  // in the destination itself: so it goes in the second one
        }
        const std::string folder = path.substr(0, slash);
        auto known = std::find(catalog.dateFolders.begin(), catalog.dateFolders.end(), folder);
        if (known == catalog.dateFolders.end()) {
            catalog.dateFolders.push_back(folder);
            // push_back may move the elements, so the iterator is taken anew.
            known = catalog.dateFolders.end() - 1;
        }
        // The list may still be too short for this entry; places added only to reach it hold -1.
        if (catalog.dateFolderOf.size() <= i) {
            catalog.dateFolderOf.resize(i + 1, -1);
        }
        catalog.dateFolderOf[i] = static_cast<std::int32_t>(known - catalog.dateFolders.begin());
        entry.destName = path.substr(slash + 1);
    }
}

std::int32_t GapCount(const std::vector<bool>& gaps) {
    return static_cast<std::int32_t>(std::count(gaps.begin(), gaps.end(), true));
}

}  // namespace tessaly
