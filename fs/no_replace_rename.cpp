#include "no_replace_rename.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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
    if (renameat2(fromDir, from.c_str(), toDir, toName.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (!LacksNoReplaceRename(errno)) {
        return errno;
    }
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
