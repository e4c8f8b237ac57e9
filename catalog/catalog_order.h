#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "file_catalog.h"
#include "text_routines.h"

namespace tessaly {

// The most entries the ordering accepts, whatever the mode.
inline constexpr std::int32_t kMaxSortEntries = 100000;

// Byte-wise comparison of two case-folded names: negative, 0 or positive as
// with a plain string comparison (unsigned bytes, a prefix first).
int CompareByName(std::string_view foldedA, std::string_view foldedB);

// The order of two entries whose times are equal: the natural order of their
// folders, then of their names (natural_order.h).
int CompareFolderThenName(const FileEntry& a, const FileEntry& b, CodePage codePage);

// Puts entries 0 to count - 1 in the chosen order:
// - SortByName: by name, ASCII letters folded to small, compared as bytes;
// - SortNatural: by name, digit runs compared as numbers (natural_order.h);
// - SortByDate: by modification instant, oldest first;
// - SortByTaken: by the capture time each file records, else its
//   modification instant (the files are read for it, see capture_cache.h);
// - SortNone and any other mode: untouched.
// Equal times fall back to CompareFolderThenName; whatever is still equal
// keeps its scan order. SortByTaken leaves the capture times in the
// catalog's taken list; every other mode empties it. Returns an empty text
// when the catalog is in that order, else why it could not be ordered, for
// the caller to show as an error; the catalog is then unchanged, in scan
// order.
// Movie header times are read as videoTime says (see ReadCaptureTimes).
[[nodiscard]] std::string SortCatalog(FileCatalog& catalog, SortMode mode, std::int32_t count,
                                      VideoTime videoTime = VideoTime::Auto);

}  // namespace tessaly
