#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "file_catalog.h"
#include "time_basis.h"

namespace tessaly {

// Folders by date: each file goes into the folder a pattern names for its
// date. The pattern knows %Y (the year, four digits), %m (the month), %d (the
// day), %H (the hour), %M (the minute), each two digits, and %% (a percent
// sign); "/" makes nested folders, and every other character stands for
// itself. The date is the wall-clock time the camera showed (see
// CaptureClock), not the instant read in the computer's zone: a picture
// goes into the folder of the day it was taken where it was taken.

// The letters that may follow a "%".
inline constexpr std::string_view kDateTokens = "YmdHM%";

// Whether every "%" of the pattern begins one of its tokens: no other letter
// after it, and none last.
[[nodiscard]] bool HasOnlyDateTokens(std::string_view pattern);

// Whether the pattern names folders inside the destination: not empty, no
// NUL, no part that is empty (a leading, doubled or trailing "/"), "." or
// "..". Tokens give digits only, so what holds for the pattern holds for
// every folder it names.
[[nodiscard]] bool IsSafeDatePattern(std::string_view pattern);

// The folder the pattern names for an instant (nanoseconds since the epoch),
// read in local time.
[[nodiscard]] std::string DateFolderName(std::string_view pattern, std::int64_t instantNs);

// The folder the pattern names for a wall-clock time: nanoseconds of the
// date and time fields counted as if they were UTC.
[[nodiscard]] std::string DateFolderNameOfWall(std::string_view pattern, std::int64_t wallNs);

// The wall-clock time (as above) of an instant shown with an offset of
// that many seconds east of UTC.
[[nodiscard]] std::int64_t WallOf(std::int64_t instantNs, std::int32_t offsetSeconds);

// Sets the catalog's date folders for entries 0 to count - 1 in their current
// order: each file's date is its capture time where it records one (read as
// the 撮影日時 order reads it) in the clock it was shown in, else its
// modification time in local time. With groupShots,
// the files of one shot (see NumberIndices) go into the folder of the first
// of them. The catalog's capture times stay as they were.
void AssignDateFolders(FileCatalog& catalog, std::int32_t count, std::string_view pattern,
                       bool groupShots, bool foldsCase, VideoTime videoTime);

// The folders the pattern names for the dates of entries 0 to count - 1, each
// once, without touching the catalog's date folders: every folder the batch
// may use, whatever its order and shots.
[[nodiscard]] std::vector<std::string> DateFoldersOf(FileCatalog& catalog, std::int32_t count,
                                                     std::string_view pattern, VideoTime videoTime);

}  // namespace tessaly
