#pragma once

#include <sys/types.h>

#include <string>

namespace tessaly {

// The identity of a folder: the same folder has it under every spelling
// (a link, a trailing "/", "." or ".."). On a file system that makes up its
// inode numbers at every look (see KeepsInodeNumbers), the folder's path
// with every link resolved stands for its inode number.
struct FolderId {
    dev_t device = 0;
    ino_t inode = 0;
    std::string place;  // the resolved path, where inode numbers are made up
    bool valid = false;
    friend bool operator==(const FolderId&, const FolderId&) = default;
};
[[nodiscard]] FolderId FolderIdOf(const std::string& folder);
[[nodiscard]] bool SameFolder(const std::string& a, const std::string& b);

}  // namespace tessaly
