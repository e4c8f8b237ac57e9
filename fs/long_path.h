#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <string>

#include "unique_fd.h"

namespace tessaly {

// The kernel takes a path of fewer than PATH_MAX bytes in one call; a file
// deeper than that is reached relative to its folder, opened a step at a
// time. A short path costs no call more than it did.

// Whether path is too long for one call.
[[nodiscard]] bool IsLongPath(const std::string& path);

// Opens the folder at path with flags (O_PATH: a descriptor only for the
// calls relative to a folder; O_RDONLY: one to read as well): a short path in
// one call; a long one as its longest beginning that fits one call, then each
// further folder in turn relative to the one before, never through a link.
// -1 with errno when it cannot.
[[nodiscard]] int OpenFolderPath(const std::string& path, int flags = O_PATH);

// A path as a folder descriptor and a name in it, for openat, fstatat,
// renameat2, unlinkat and the like: a short path is the path itself relative
// to the current folder; a long one is its last name in its folder, which is
// opened by OpenFolderPath. The path must outlive this.
class PathAt {
public:
    explicit PathAt(const std::string& path);

    // AT_FDCWD, or the folder; -1 when the folder could not be opened.
    [[nodiscard]] int Dir() const { return m_dir; }
    [[nodiscard]] const char* Name() const { return m_name; }
    // 0, or why the folder could not be opened.
    [[nodiscard]] int Error() const { return m_error; }

private:
    UniqueFd m_folder;
    std::string m_last;
    int m_dir;
    const char* m_name;
    int m_error = 0;
};

// lstat (or stat with follow) of a path of any length; 0, or the errno
// (errno is set too).
[[nodiscard]] int StatPath(const std::string& path, struct stat& st, bool follow = false);

// unlink of a path of any length; 0, or the errno (errno is set too).
[[nodiscard]] int UnlinkPath(const std::string& path);

// open of a path of any length (never O_CREAT); the descriptor, or -1 with errno.
[[nodiscard]] int OpenPath(const std::string& path, int flags);

}  // namespace tessaly
