/*
 * Reaches paths too long for one call by opening their folder step by step and naming the last
 * part relative to it. PathAt makes that split, using OpenFolderPath for the folder, and the stat,
 * unlink and open wrappers then issue a single call on its descriptor and name, whatever the
 * length.
 */
#include "long_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string_view>

namespace tessaly {
namespace {

// With O_NOFOLLOW and O_DIRECTORY, a link in place of a folder fails the open instead of being
// followed.
constexpr int kStepFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

}  // namespace

bool IsLongPath(const std::string& path) {
    // PATH_MAX counts the terminating null, so a path of PATH_MAX - 1 bytes still fits.
    return path.size() >= PATH_MAX;
}

int OpenFolderPath(const std::string& path, int flags) {
    if (!IsLongPath(path)) {
        return open(path.c_str(), flags | O_DIRECTORY | O_CLOEXEC);
    }
    // The longest beginning that ends before a slash and fits one call is
    // opened as a short path would be; the folders below it one at a time.
    std::size_t end = path.rfind('/', PATH_MAX - 1);
    while (end != std::string::npos && end > 0 && path[end - 1] == '/') {
        --end;
    }
    UniqueFd dir;
    // No folder below the start ends early enough to fit one call, so the walk begins at the root
    // or the current folder and takes the whole path.
    if (end == std::string::npos || end == 0) {
        dir.Reset(open(path[0] == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
        end = 0;
    } else {
        dir.Reset(open(path.substr(0, end).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    if (!dir.Valid()) {
        return -1;
    }
    const std::string_view rest = std::string_view(path).substr(end);
    const std::size_t last = rest.find_last_not_of('/');
    std::string name;
    for (std::size_t from = 0; from < rest.size();) {
        std::size_t slash = rest.find('/', from);
        if (slash == std::string_view::npos) {
            slash = rest.size();
        }
        if (slash > from) {
            name.assign(rest.substr(from, slash - from));
            // Trailing slashes do not count: in "/a/b//" last is 3, so b, whose slash is at 4, is
            // opened with the caller's flags, and a, with its slash at 2, as a mere step.
            const int next = openat(dir.Get(), name.c_str(),
                                    slash > last ? (flags | (kStepFlags & ~O_PATH)) : kStepFlags);
            if (next < 0) {
                return -1;
            }
            dir.Reset(next);
        }
        from = slash + 1;
    }
    return dir.Release();
}

PathAt::PathAt(const std::string& path) : m_dir(AT_FDCWD), m_name(path.c_str()) {
    if (!IsLongPath(path)) {
        return;
    }
    std::size_t end = path.find_last_not_of('/');
    const std::size_t slash = end == std::string::npos ? end : path.rfind('/', end);
    if (slash == std::string::npos) {
        m_error = ENAMETOOLONG;  // one name longer than any name can be
        m_dir = -1;
        return;
    }
    m_last = path.substr(slash + 1, end - slash);
    m_folder.Reset(OpenFolderPath(slash == 0 ? std::string("/") : path.substr(0, slash)));
    m_error = m_folder.Valid() ? 0 : errno;
    m_dir = m_folder.Get();
    // The name points into m_last, so it is taken only after m_last has its final text.
    m_name = m_last.c_str();
}

int StatPath(const std::string& path, struct stat& st, bool follow) {
    const PathAt at(path);
    if (at.Error() != 0) {
        return errno = at.Error();
    }
    return fstatat(at.Dir(), at.Name(), &st, follow ? 0 : AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

int UnlinkPath(const std::string& path) {
    const PathAt at(path);
    if (at.Error() != 0) {
        return errno = at.Error();
    }
    return unlinkat(at.Dir(), at.Name(), 0) == 0 ? 0 : errno;
}

int OpenPath(const std::string& path, int flags) {
    const PathAt at(path);
    if (at.Error() != 0) {
        errno = at.Error();
        return -1;
    }
    return openat(at.Dir(), at.Name(), flags);
}

}  // namespace tessaly
