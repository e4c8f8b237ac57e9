#pragma once

#include <sys/types.h>

#include <string>

namespace tessaly {

// The identity of a folder: the same folder has it under every spelling
// (a link, a trailing "/", "." or "..").
struct FolderId {
    dev_t device = 0;
    ino_t inode = 0;
    bool valid = false;
    friend bool operator==(const FolderId&, const FolderId&) = default;
};
[[nodiscard]] FolderId FolderIdOf(const std::string& folder);
[[nodiscard]] bool SameFolder(const std::string& a, const std::string& b);

}  // namespace tessaly
