/*
 * Renames to a free name in up to three ways, going on to the next only when the errno says that
 * the one before is not available: renameat2 with RENAME_NOREPLACE, a hard link, then a test and a
 * plain rename. Other errors, such as EEXIST, end the attempt.
 */
#include "no_replace_rename.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "long_path.h"

namespace tessaly {

bool LacksNoReplaceRename(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

bool LacksHardLinks(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == EMLINK;
}

bool NameExists(int dir, const std::string& name) {
    struct stat st {};
    return fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

int RenameWithoutReplacing(int fromDir, const std::string& from, int toDir,
                           const std::string& toName) {
    // A path too long for one call is renamed from, or to, its own folder.
    if (fromDir == AT_FDCWD && IsLongPath(from)) {
        // This object must outlive the inner call, which uses its descriptor and name. That call
        // gets a real folder instead of AT_FDCWD, so this side is split only once.
        const PathAt at(from);
        return at.Error() != 0 ? at.Error()
                               : RenameWithoutReplacing(at.Dir(), at.Name(), toDir, toName);
    }
    if (toDir == AT_FDCWD && IsLongPath(toName)) {
        const PathAt at(toName);
        return at.Error() != 0 ? at.Error()
                               : RenameWithoutReplacing(fromDir, from, at.Dir(), at.Name());
    }
    if (renameat2(fromDir, from.c_str(), toDir, toName.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (!LacksNoReplaceRename(errno)) {
        return errno;
    }
    // linkat fails with EEXIST on a taken name, so this way does not replace a file either.
    if (linkat(fromDir, from.c_str(), toDir, toName.c_str(), 0) == 0) {
        unlinkat(fromDir, from.c_str(), 0);
        return 0;
    }
    if (!LacksHardLinks(errno)) {
        return errno;
    }
    if (NameExists(toDir, toName)) {
        return EEXIST;
    }
    return renameat(fromDir, from.c_str(), toDir, toName.c_str()) == 0 ? 0 : errno;
}

}  // namespace tessaly
