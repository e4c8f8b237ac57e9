#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "file_catalog.h"

namespace tessaly {

// For each of the catalog's first count entries, the name of a regular file
// of destFolder with the same content, or an empty text: sizes are compared
// first, then the contents. Empty files never match, and neither do entries
// that stand in destFolder themselves (renumbering a folder in place).
//
// Every file is read at most once per call, and what was read is remembered
// by the file's identity (device, inode, size, modification and change
// times) for later calls, so that the next refresh reads only what changed.
// Each file is looked at anew on every call; the names of destFolder are
// listed again only when the folder's own identity and times changed.
[[nodiscard]] std::vector<std::string> FindImported(const FileCatalog& catalog, std::int32_t count,
                                                    const std::string& destFolder);

// For each of the catalog's first count entries, a number shared by the
// entries of one content, or -1 for an entry whose content no other has.
// Entries marked in consider (one per entry) are compared, by size first,
// then by content; empty files never match. Uses the scan's stamps, without
// which every entry gets -1; reads through the same remembered digests as
// FindImported.
[[nodiscard]] std::vector<std::int32_t> SameContentGroups(const FileCatalog& catalog,
                                                          std::int32_t count,
                                                          const std::vector<bool>& consider);

}  // namespace tessaly
