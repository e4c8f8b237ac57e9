#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

#include "unique_fd.h"

namespace tessaly {

// The folders a batch works in, each opened once (O_PATH) and kept open
// for the batch, so that its files are reached relative to their folder:
// on a share every folder of a path is another round trip at each look,
// and a path walked by several threads at once waits on its folders. Safe
// to use from several threads. At most kMaxOpen folders are kept; for any
// further one, and one that cannot be opened, the path itself serves.
class OpenFolders {
public:
    static constexpr std::size_t kMaxOpen = 64;

    // The folder at path, open, or AT_FDCWD: then name the file by its path.
    [[nodiscard]] int Get(const std::string& folder);

private:
    std::mutex m_lock;
    std::map<std::string, UniqueFd> m_open;
};

// A file named relative to a folder of OpenFolders: its folder's descriptor
// and its name there, or AT_FDCWD and the whole path.
struct FileAt {
    int dir;
    std::string name;
};

// The file at path, through folders (its folder opened there), or by its
// whole path when folders is null.
[[nodiscard]] FileAt FileIn(OpenFolders* folders, const std::string& path);

// lstat (or stat with follow) of the file; 0, or the errno (errno is set too).
[[nodiscard]] int StatFile(const FileAt& file, struct stat& st, bool follow = false);

}  // namespace tessaly
