#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// The folders below a destination where an earlier import may have left
// files: the folder itself ("") and, with folders by date, every folder
// below it down to as many levels as the pattern names, whatever their
// names, so that a changed pattern or time zone still finds what the old
// one made. Paths are relative to the destination ("2024", "2024/05-18"),
// the destination first, then each level in name order. Links to folders
// are not entered; a hidden folder (a name beginning with ".": the trash,
// the program's own unfinished copies) only where the pattern's part at
// that level begins with "." itself. A folder that cannot be read holds
// nothing.
[[nodiscard]] std::vector<std::string> LibraryFolders(const std::string& destFolder,
                                                      std::string_view datePattern);

// How many folder levels a pattern of folders by date names: one more than
// its count of "/", or 0 for no pattern.
[[nodiscard]] int DatePatternDepth(std::string_view datePattern);

// The same folders as paths: each joined to destFolder.
[[nodiscard]] std::vector<std::string> LibraryFolderPaths(const std::string& destFolder,
                                                          std::string_view datePattern);

}  // namespace tessaly
