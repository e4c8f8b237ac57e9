/*
 * Builds, walks and deletes a chain of nested folders through a descriptor that moves one folder
 * at a time, so no call here needs the whole path. The constructor makes folders and files on the
 * way down; the destructor goes to the deepest folder and empties the chain on the way up. Each
 * step opens the next folder relative to the current one before closing that one, and a descriptor
 * of -1 ends the walk.
 */
#include "deep_tree.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tessaly::test {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The names of the entries of the folder dir that are not folders, sorted.
std::vector<std::string> FilesIn(int dir) {
    std::vector<std::string> names;
    // closedir also closes the descriptor under its stream, so the stream gets a duplicate and dir
    // stays open for the caller.
    DIR* stream = fdopendir(fcntl(dir, F_DUPFD_CLOEXEC, 0));
    if (stream == nullptr) {
        return names;
    }
    // The duplicate shares its read position with dir, so an earlier listing through dir could
    // otherwise leave this one starting at the end.
    rewinddir(stream);
    while (const dirent* entry = readdir(stream)) {
        struct stat st {};
        // The link itself is looked at, so a link to a folder counts as a file; "." and ".." drop
        // out as folders.
        if (fstatat(dir, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode)) {
            names.emplace_back(entry->d_name);
        }
    }
    closedir(stream);
    std::sort(names.begin(), names.end());
    return names;
}

// Removes everything in the folder dir.
void RemoveAllIn(int dir) {
    DIR* stream = fdopendir(fcntl(dir, F_DUPFD_CLOEXEC, 0));
    if (stream == nullptr) {
        return;
    }
    rewinddir(stream);
    // Names are gathered before anything is removed, since POSIX leaves open whether readdir still
    // returns entries removed during the pass.
    std::vector<std::string> names;
    while (const dirent* entry = readdir(stream)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    closedir(stream);
    for (const std::string& name : names) {
        // This fails on a folder, which is then opened, emptied by recursion and removed; a link
        // is unlinked, not followed.
        if (unlinkat(dir, name.c_str(), 0) == 0) {
            continue;
        }
        const int sub = openat(dir, name.c_str(), kFolderFlags);
        if (sub >= 0) {
            RemoveAllIn(sub);
            close(sub);
            unlinkat(dir, name.c_str(), AT_REMOVEDIR);
        }
    }
}

std::string ContentOf(int dir, const std::string& name) {
    const int fd = openat(dir, name.c_str(), O_RDONLY | O_CLOEXEC);
    std::string bytes;
    char buffer[256];
    for (ssize_t got = 0; fd >= 0 && (got = read(fd, buffer, sizeof buffer)) > 0;) {
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    if (fd >= 0) {
        close(fd);
    }
    return bytes;
}

}  // namespace

DeepChain::DeepChain(std::string top, int depth, std::string name, const std::vector<int>& levels)
    : m_top(std::move(top)), m_depth(depth), m_name(std::move(name)) {
    int dir = open(m_top.c_str(), kFolderFlags);
    for (int level = 0; dir >= 0 && level <= m_depth; ++level) {
        // With depth 2 and levels {0, 2} this makes f0.jpg in the top and f2.jpg two folders down;
        // a level outside 0 to depth makes nothing.
        if (std::find(levels.begin(), levels.end(), level) != levels.end()) {
            const std::string bytes = std::to_string(level);
            const int fd =
                openat(dir, FileName(level).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            const bool written = fd >= 0 && write(fd, bytes.data(), bytes.size()) ==
                                                static_cast<ssize_t>(bytes.size());
            if (fd >= 0) {
                close(fd);
            }
            if (!written) {
                close(dir);
                throw std::runtime_error("cannot make a file of the chain");
            }
        }
        if (level < m_depth) {
            // The result is not looked at: a folder already there is used as it is, and a failure
            // shows when openat gives -1.
            mkdirat(dir, m_name.c_str(), 0755);
            const int next = openat(dir, m_name.c_str(), kFolderFlags);
            close(dir);
            dir = next;
        }
    }
    if (dir < 0) {
        throw std::runtime_error("cannot make the chain of folders");
    }
    close(dir);
}

DeepChain::~DeepChain() {
    // Down to the deepest folder there is, then up again, emptying each.
    int dir = open(m_top.c_str(), kFolderFlags);
    // Counts the folders really reached, so a chain that breaks off early is still emptied from
    // its deepest folder up.
    int level = 0;
    while (dir >= 0 && level < m_depth) {
        const int next = openat(dir, m_name.c_str(), kFolderFlags);
        if (next < 0) {
            break;
        }
        close(dir);
        dir = next;
        ++level;
    }
    // Level 0, the top, is not emptied. Starting at the deepest folder keeps RemoveAllIn from
    // recursing down the chain.
    for (; dir >= 0 && level > 0; --level) {
        RemoveAllIn(dir);
        const int parent = openat(dir, "..", kFolderFlags);
        close(dir);
        dir = parent;
        if (dir >= 0) {
            unlinkat(dir, m_name.c_str(), AT_REMOVEDIR);
        }
    }
    if (dir >= 0) {
        close(dir);
    }
}

std::string DeepChain::PathAt(int level) const {
    std::string path = m_top;
    for (int k = 0; k < level; ++k) {
        path += "/" + m_name;
    }
    return path;
}

int DeepChain::OpenLevel(int level) const {
    // The caller owns the descriptor returned and has to close it.
    int dir = open(m_top.c_str(), kFolderFlags);
    for (int k = 0; dir >= 0 && k < level; ++k) {
        const int next = openat(dir, m_name.c_str(), kFolderFlags);
        close(dir);
        dir = next;
    }
    return dir;
}

std::vector<std::string> DeepChain::Files() const {
    std::vector<std::string> files;
    int dir = open(m_top.c_str(), kFolderFlags);
    for (int level = 0; dir >= 0; ++level) {
        for (const std::string& file : FilesIn(dir)) {
            files.push_back(std::to_string(level) + ":" + file + "=" + ContentOf(dir, file));
        }
        const int next = level < m_depth ? openat(dir, m_name.c_str(), kFolderFlags) : -1;
        close(dir);
        dir = next;
    }
    return files;
}

std::string DeepChain::FileName(int level) {
    return "f" + std::to_string(level) + ".jpg";
}

}  // namespace tessaly::test
