#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "file_catalog.h"
#include "unique_fd.h"

namespace tessaly {

// What the plan knows of the folder a batch goes into, in one place.

// The folder that a path names, or the nearest folder above it that exists:
// a subfolder that is still to be made compares names as its parent does.
[[nodiscard]] UniqueFd OpenNearestFolder(const std::string& folder);

// Whether the folder compares names without letter case (as the nearest
// folder that exists does, see OpenNearestFolder).
[[nodiscard]] bool DestinationFoldsCase(const std::string& folder);

// For each of the catalog's first rows entries, whether it stands in folder
// itself (under any spelling of it): such a source frees its name when it
// goes. Entries of one folder come together, so each folder is looked at
// once. All false when folder does not exist.
[[nodiscard]] std::vector<bool> SourcesInFolder(const FileCatalog& catalog, std::size_t rows,
                                                const std::string& folder);

// The folders the catalog's rows go into below destFolder: each of its
// folders by date, or destFolder alone when it has none.
[[nodiscard]] std::vector<std::string> BatchFolders(const FileCatalog& catalog,
                                                    const std::string& destFolder);

// The folder row i of the catalog goes into below destFolder.
[[nodiscard]] std::string RowFolder(const FileCatalog& catalog, std::int32_t i,
                                    const std::string& destFolder);

// SourcesInFolder for several folders at once: for each of them, the rows
// among the catalog's first rows entries whose sources stand there. Each
// folder of the sources and each of the folders is looked at once.
[[nodiscard]] std::vector<std::vector<std::int32_t>> SourcesInFolders(
    const FileCatalog& catalog, std::size_t rows, const std::vector<std::string>& folders);

// Whether name is one of the program's own temporary names (an unfinished
// copy or a held file): no file of the user's, and no number taken.
[[nodiscard]] bool IsOwnTemporaryName(std::string_view name);

}  // namespace tessaly
