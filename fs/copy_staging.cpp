/*
 * Lends out private staging folders made inside a destination folder. Take hands over the
 * descriptor of an idle folder or makes a new one, Give marks it idle again, and the destructor
 * removes them. Take and Give share the folder list under m_lock.
 */
#include "copy_staging.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "file_copy.h"

namespace tessaly {
namespace {

// Whether st is a folder, or a regular file, this user owns.
bool OwnFolder(const struct stat& st) {
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid();
}

bool OwnFile(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_uid == geteuid();
}

bool IsTemporaryName(std::string_view name) {
    return name.starts_with(kTemporaryPrefix) && name.ends_with(kTemporarySuffix);
}

}  // namespace

// A duplicate of its own keeps the destination reachable after the caller closes dest; if
// duplicating fails, Take returns -1.
CopyStaging::CopyStaging(int dest) : m_dest(fcntl(dest, F_DUPFD_CLOEXEC, 0)) {}

CopyStaging::~CopyStaging() {
    // No lock is taken here, so Take and Give must have finished on other threads.
    for (const auto& folder : m_folders) {
        folder->fd.Reset();
        if (unlinkat(m_dest.Get(), folder->name.c_str(), AT_REMOVEDIR) != 0 && errno == ENOTEMPTY) {
            // A temporary name that could not be removed after its copy.
            (void)RemoveStagingFolder(m_dest.Get(), folder->name);
        }
    }
}

int CopyStaging::Take() {
    const std::lock_guard lock(m_lock);
    // Idle folders are reused first, so the list grows only to the largest number lent at one
    // time.
    for (const auto& folder : m_folders) {
        if (!folder->busy) {
            folder->busy = true;
            return folder->fd.Get();
        }
    }
    if (m_unusable || !m_dest.Valid()) {
        return -1;
    }
    auto folder = std::make_unique<Folder>();
    bool made = false;
    for (int attempt = 0; attempt < kTemporaryNameAttempts && !made; ++attempt) {
        folder->name = NewTemporaryName(kStagingSuffix);
        made = mkdirat(m_dest.Get(), folder->name.c_str(), 0700) == 0;
        // Only a name already in use is worth another attempt; other errors would come back.
        if (!made && errno != EEXIST) {
            break;
        }
    }
    if (!made) {
        // Stops later calls from trying to make folders again; ones already made can still be
        // lent.
        m_unusable = true;
        return -1;
    }
    // Only the folder this user just made is used: nothing is written
    // through a link, or into a folder someone else put in its place.
    folder->fd.Reset(
        openat(m_dest.Get(), folder->name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!folder->fd.Valid() || fstat(folder->fd.Get(), &st) != 0 || !OwnFolder(st)) {
        m_unusable = true;
        folder->fd.Reset();
        unlinkat(m_dest.Get(), folder->name.c_str(), AT_REMOVEDIR);
        return -1;
    }
    folder->busy = true;
    m_folders.push_back(std::move(folder));
    // The descriptor stays owned by the list: the caller returns it with Give and must not close
    // it.
    return m_folders.back()->fd.Get();
}

void CopyStaging::Give(int folder) {
    const std::lock_guard lock(m_lock);
    for (const auto& made : m_folders) {
        // A number not in the list, such as the -1 of a failed Take, changes nothing.
        if (made->fd.Get() == folder) {
            made->busy = false;
            return;
        }
    }
}

int RemoveStagingFolder(int dir, const std::string& name) {
    const int fd = openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    // On success the stream takes over fd and closedir closes it; on failure fd must be closed by
    // hand.
    DIR* stream = fdopendir(fd);
    if (stream == nullptr) {
        const int error = errno;
        close(fd);
        return error;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !OwnFolder(st)) {
        closedir(stream);
        return EPERM;
    }
    while (const dirent* item = readdir(stream)) {
        // Other names, links and files of other users are left alone; if one remains, the final
        // unlinkat fails and its error is returned.
        if (IsTemporaryName(item->d_name) &&
            fstatat(fd, item->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && OwnFile(st)) {
            unlinkat(fd, item->d_name, 0);
        }
    }
    closedir(stream);
    return unlinkat(dir, name.c_str(), AT_REMOVEDIR) == 0 ? 0 : errno;
}

}  // namespace tessaly
