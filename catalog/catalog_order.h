#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "file_catalog.h"

namespace tessaly {

// The most entries the ordering accepts, whatever the mode.
inline constexpr std::int32_t kMaxSortEntries = 100000;

// Byte-wise comparisons of two case-folded names and of two time texts:
// negative, 0 or positive as with a plain string comparison (unsigned bytes,
// a prefix first).
int CompareByName(std::string_view foldedA, std::string_view foldedB);
int CompareByDate(std::string_view modifiedA, std::string_view modifiedB);

// Puts entries 0 to count - 1 in the chosen order: by name with ASCII letters
// folded to small, by modification time oldest first, untouched for SortNone.
// Equal keys keep their scan order. Returns why the catalog could not be
// ordered (it is then unchanged), or an empty text.
[[nodiscard]] std::string SortCatalog(FileCatalog& catalog, SortMode mode, std::int32_t count);

}  // namespace tessaly
