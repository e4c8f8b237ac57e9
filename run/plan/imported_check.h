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

// A destination whose files FindImportedIn compares with the sources: the
// folder, and the folders below it to look in, relative to it ("" for the
// folder itself; nothing stands for the folder alone).
struct ImportLibrary {
    std::string folder;
    std::vector<std::string> below;
};

// FindImported for several destinations in one comparison: for each
// library, for each entry, the path below its folder of a regular file of
// one of its folders with the same content ("2024-05-18/x.jpg", "x.jpg"),
// or an empty text; the folders are looked in in the order given. Entries
// that stand in the first library's folder itself are never matched. A
// comparison alongside the one before (a second look at the same run)
// keeps what that one read remembered too.
[[nodiscard]] std::vector<std::vector<std::string>> FindImportedIn(
    const FileCatalog& catalog, std::int32_t count, const std::vector<ImportLibrary>& libraries,
    bool alongside = false);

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
