/*
 * Refuses rows whose planned name starts with a number that a file in one of the batch's folders
 * already has: a first pass gathers the used prefixes, a second marks the matching rows, so the
 * plan's rows must be filled beforehand.
 */
#include "shot_numbers.h"

#include <fcntl.h>

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "case_folding.h"
#include "destination.h"
#include "folder_identity.h"
#include "folder_names.h"
#include "text_routines.h"
#include "unique_fd.h"

namespace tessaly {

void MarkTakenNumbers(const FileCatalog& catalog, std::int32_t count, const std::string& destFolder,
                      RunPlan& plan) {
    const std::int32_t keyLength = catalog.import.numberKeyLength;
    if (keyLength < 0) {
        return;
    }
    const auto length = static_cast<std::size_t>(keyLength);
    // The smallest of the three keeps an index valid in both the entries and the plan's rows; a
    // negative count gives no rows.
    const std::size_t rows = std::min(
        {static_cast<std::size_t>(std::max(count, 0)), catalog.entries.size(), plan.rows.size()});
    // The numbering is one over the batch: a number any folder it uses holds
    // is taken for all of them.
    std::unordered_set<std::string> taken;
    for (const std::string& folder : BatchFolders(catalog, destFolder)) {
        const UniqueFd dest(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!dest.Valid()) {
            continue;  // a folder still to be made holds no numbers
        }
        // The names of the run's sources that stand in the folder itself.
        const std::vector<bool> inDest = SourcesInFolder(catalog, rows, folder);
        // Whole names are kept here, not prefixes, so a file outside the run still takes its
        // number when a source shares it.
        std::unordered_set<std::string> ownSources;
        for (std::size_t i = 0; i < inDest.size(); ++i) {
            if (inDest[i]) {
                ownSources.insert(NameKey(catalog.entries[i].name, plan.foldsCase));
            }
        }
        VisitNames(dest.Get(), [&](std::string_view name) {
            // With length 8, "IMG_0001" and "IMG_0001.jpg" count but "IMG_00012.jpg" does not; the
            // size tests come first so that name[length] stays in range.
            if (name.size() >= length && (name.size() == length || name[length] == '.') &&
                !IsOwnTemporaryName(name) && !ownSources.contains(NameKey(name, plan.foldsCase))) {
                taken.insert(NameKey(name.substr(0, length), plan.foldsCase));
            }
            return true;
        });
    }
    if (taken.empty()) {
        return;
    }

    for (std::size_t i = 0; i < rows; ++i) {
        const Clash clash = plan.rows[i].clash;
        const std::string& planned = catalog.entries[i].destName;
        if (clash == Clash::Duplicate || LeftOut(clash) || planned.size() < length ||
            !taken.contains(NameKey(std::string_view(planned).substr(0, length), plan.foldsCase))) {
            continue;
        }
        plan.rows[i].clash = Clash::NumberTaken;
        plan.rows[i].step = Step::Skip;
    }
    // A source skipped above keeps its name, so a row waiting for that name becomes Duplicate;
    // counting must follow, as this changes clashes.
    SettleChains(plan);
    CountClashes(plan);
}

}  // namespace tessaly
