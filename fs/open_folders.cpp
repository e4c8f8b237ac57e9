/*
 * FileIn asks Get for the parent folder's descriptor and StatFile takes the resulting pair;
 * AT_FDCWD marks the whole-path fallback in all three.
 */
#include "open_folders.h"

#include <fcntl.h>

#include <cerrno>

#include "long_path.h"
#include "text_routines.h"

namespace tessaly {

int OpenFolders::Get(const std::string& folder) {
    const std::lock_guard lock(m_lock);
    if (const auto found = m_open.find(folder); found != m_open.end()) {
        return found->second.Valid() ? found->second.Get() : AT_FDCWD;
    }
    if (m_open.size() >= kMaxOpen) {
        return AT_FDCWD;
    }
    // The entry is made before the open, so a folder that fails stays as an invalid descriptor,
    // counts toward kMaxOpen and is not tried again. Entries are not removed, so a returned
    // descriptor, still owned here, outlives the lock.
    UniqueFd& fd = m_open[folder];
    fd.Reset(OpenFolderPath(folder, O_PATH));
    return fd.Valid() ? fd.Get() : AT_FDCWD;
}

FileAt FileIn(OpenFolders* folders, const std::string& path) {
    const std::optional<std::string> parent = ParentFolder(path);
    if (folders == nullptr || !parent) {
        return {AT_FDCWD, path};
    }
    const int dir = folders->Get(*parent);
    if (dir == AT_FDCWD) {
        return {AT_FDCWD, path};
    }
    // With /a open as 7, /a/b.txt becomes {7, "b.txt"}.
    return {dir, std::string(LastPathPart(path))};
}

int StatFile(const FileAt& file, struct stat& st, bool follow) {
    if (file.dir == AT_FDCWD) {
        return StatPath(file.name, st, follow);
    }
    return fstatat(file.dir, file.name.c_str(), &st, follow ? 0 : AT_SYMLINK_NOFOLLOW) == 0 ? 0
                                                                                            : errno;
}

}  // namespace tessaly
