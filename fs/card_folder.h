#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tessaly {

// The folder of a camera card that holds its pictures and clips, below the
// card's top folder `mountPoint`: a camera's DCIM folder, else a camcorder's
// PRIVATE/M4ROOT or AVCHD folder. Empty when the card has none of them (or
// `mountPoint` is not a folder).
[[nodiscard]] std::optional<std::string> CardMediaFolder(const std::string& mountPoint);

// How many files lie below `folder`, in all its subfolders (links are not
// followed); -1 when `folder` cannot be read.
[[nodiscard]] std::int64_t CountFilesBelow(const std::string& folder);

}  // namespace tessaly
