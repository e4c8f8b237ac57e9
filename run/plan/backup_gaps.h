#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "file_catalog.h"

namespace tessaly {

// A second destination started later than the destination lacks pictures
// the destination holds: a run that leaves them out as imported still
// copies them there, under the name (and into the folder) they have in the
// destination, so that the two agree again.

// Of the entries left out because the destination holds their content (not
// the repeats within the batch), those whose content no file of the second
// destination's folders has (backupBelow: relative to backupFolder, as
// LibraryFolders gives them), one per file of the destination. One per entry.
[[nodiscard]] std::vector<bool> FindBackupGaps(const FileCatalog& catalog, std::int32_t count,
                                               const std::string& backupFolder,
                                               const std::vector<std::string>& backupBelow);

// Gives each entry marked in gaps its twin's folder by date and name apart
// ("2024-05-18/IMG_00020.jpg" becomes the folder 2024-05-18 and the name
// IMG_00020.jpg), so that it can be planned into the second destination. The
// path the entry shows stays the same.
void PlaceBackupGaps(FileCatalog& catalog, const std::vector<bool>& gaps);

// How many entries gaps marks.
[[nodiscard]] std::int32_t GapCount(const std::vector<bool>& gaps);

}  // namespace tessaly
