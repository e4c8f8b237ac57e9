/*
 * Thin wrappers over file system calls that hand back a yes or no, an errno or a path, and keep no
 * state between calls.
 */
#include "fs_services.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace tessaly {
namespace {

int ResultOf(int rc) {
    return rc == 0 ? 0 : errno;
}

}  // namespace

bool IsEnterableFolder(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           access(path.c_str(), X_OK) == 0;
}

bool PathExists(const std::string& path) {
    struct stat st {};
    // lstat does not follow links, so a link whose target is gone still counts as existing.
    return lstat(path.c_str(), &st) == 0;
}

int CreateFolder(const std::string& path) {
    return ResultOf(mkdir(path.c_str(), 0777));
}

int CreateFolders(const std::string& path, unsigned mode) {
    // The search starts at 1 to pass over a leading slash: "/a/b" creates "/a", then "/a/b" once
    // no further slash is found.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (!part.empty() && mkdir(part.c_str(), mode) != 0 && errno != EEXIST) {
            // Folders created before the failure stay.
            return errno;
        }
        if (slash == std::string::npos) {
            return 0;
        }
    }
}

std::string AbsoluteFolder(const std::string& path) {
    bool plain = !path.empty() && path.front() == '/';
    // Whole parts are compared, so "/a/..b" stays as written, while "/a/../b" ends the loop with
    // plain false and goes to realpath.
    for (std::size_t start = 0; plain && start < path.size();) {
        std::size_t end = path.find('/', start);
        end = end == std::string::npos ? path.size() : end;
        const std::string_view part = std::string_view(path).substr(start, end - start);
        plain = part != "." && part != "..";
        start = end + 1;
    }
    if (plain || path.empty()) {
        return path;
    }
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr),
                                                               &std::free);
    return resolved ? std::string(resolved.get()) : path;
}

int RemoveFolder(const std::string& path) {
    return ResultOf(rmdir(path.c_str()));
}

int DeleteFile(const std::string& path) {
    return ResultOf(unlink(path.c_str()));
}

}  // namespace tessaly
