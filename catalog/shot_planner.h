#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "file_catalog.h"

namespace tessaly {

// A shot: the files of one folder whose names are equal up to their first dot
// (IMG_0003.CR2, IMG_0003.JPG and IMG_0003.CR2.xmp). The dots a name begins
// with do not count; a name with no other dot is a shot of its own.

// Where the part of a name that shots share ends: the first dot after the
// dots the name begins with, or the name's end. A name that begins with a
// dot and has no other one shares nothing (0).
[[nodiscard]] std::size_t ShotStemLength(std::string_view name);

// For each of the catalog's first count entries, the index of its number in
// the order of first appearance: entries skipped by the import marks get -1,
// the others 0, 1, 2, ... one after the other, or, with groupShots, one index
// per shot (names compared without letter case when foldsCase). Returns the
// indices; numbers tells how many were given.
[[nodiscard]] std::vector<std::int32_t> NumberIndices(const FileCatalog& catalog,
                                                      std::int32_t count, bool groupShots,
                                                      bool foldsCase, std::int32_t& numbers);

// Plans destName of entries 0 to count - 1 as PlanNames does, except that
// entries skipped by the import marks keep theirs and take no number, and
// that with groupShots each shot takes one number (its place is that of its
// first file in catalog order) and each file keeps the rest of its own name
// from the shot's dot on, every part of it in the chosen case: IMG_0003.CR2
// and IMG_0003.CR2.xmp become IMG_00006.cr2 and IMG_00006.cr2.xmp (renaming
// off: IMG_0003.cr2 and IMG_0003.cr2.xmp). Returns how many numbers were
// given, and sets the import marks' numberKeyLength.
std::int32_t PlanShotNames(FileCatalog& catalog, std::int32_t count, std::string_view prefix,
                           std::int32_t digits, std::int32_t start, ExtensionCase extCase,
                           bool renameEnabled, bool groupShots, bool foldsCase);

}  // namespace tessaly
