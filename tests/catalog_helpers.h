#pragma once

#include <string>
#include <vector>

#include "file_catalog.h"

namespace tessaly::test {

// A catalog of the given entries, with count set as a scan sets it.
FileCatalog CatalogOf(const std::vector<FileEntry>& entries);

// A catalog of files of the given names in one folder, as a scan of /src finds them.
FileCatalog CatalogOfNames(const std::vector<std::string>& names);

// The names, and the planned names, of entries 0 to count - 1.
std::vector<std::string> NamesOf(const FileCatalog& catalog);
std::vector<std::string> DestNamesOf(const FileCatalog& catalog);

}  // namespace tessaly::test
