#include "file_move.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "file_copy.h"

namespace tessaly {
namespace {

constexpr int kNameAttempts = 100;

// Whether destName in destDir is the very file at source: a hard link to it,
// or its own entry under another spelling.
bool IsSameFile(const std::string& source, int destDir, const std::string& destName) {
    struct stat sourceStat {};
    struct stat destStat {};
    return lstat(source.c_str(), &sourceStat) == 0 &&
           fstatat(destDir, destName.c_str(), &destStat, AT_SYMLINK_NOFOLLOW) == 0 &&
           sourceStat.st_dev == destStat.st_dev && sourceStat.st_ino == destStat.st_ino;
}

bool NameExists(int dir, const std::string& name) {
    struct stat st {};
    return fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// Where the no-replace rename, or hard links, are missing, the file system
// says so with one of these.
bool IsUnsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}
bool HasNoLinks(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == EMLINK;
}

MoveResult NameTaken(const std::string& source, int destDir, const std::string& destName) {
    if (IsSameFile(source, destDir, destName)) {
        return move_detail::RenameThroughTemporary(source, destDir, destName);
    }
    return {EEXIST};
}

// Renames a file from one folder into destName without replacing anything,
// with the fall-backs of file systems that lack the no-replace rename.
int RenameNoReplace(int fromDir, const char* from, int destDir, const std::string& destName) {
    if (renameat2(fromDir, from, destDir, destName.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (!IsUnsupported(errno)) {
        return errno;
    }
    if (linkat(fromDir, from, destDir, destName.c_str(), 0) == 0) {
        unlinkat(fromDir, from, 0);
        return 0;
    }
    if (!HasNoLinks(errno)) {
        return errno;
    }
    if (NameExists(destDir, destName)) {
        return EEXIST;
    }
    return renameat(fromDir, from, destDir, destName.c_str()) == 0 ? 0 : errno;
}

}  // namespace

namespace move_detail {

MoveResult MoveByLink(const std::string& source, int destDir, const std::string& destName) {
    if (linkat(AT_FDCWD, source.c_str(), destDir, destName.c_str(), 0) != 0) {
        if (errno == EEXIST) {
            return NameTaken(source, destDir, destName);
        }
        if (HasNoLinks(errno)) {
            return MoveAfterCheck(source, destDir, destName);
        }
        return {errno};
    }
    if (unlink(source.c_str()) != 0) {
        const int error = errno;
        unlinkat(destDir, destName.c_str(), 0);  // the source stays whole where it was
        return {error};
    }
    return {};
}

MoveResult MoveAfterCheck(const std::string& source, int destDir, const std::string& destName) {
    if (NameExists(destDir, destName)) {
        return NameTaken(source, destDir, destName);
    }
    if (renameat(AT_FDCWD, source.c_str(), destDir, destName.c_str()) != 0) {
        return {errno};
    }
    return {};
}

MoveResult MoveAcrossFileSystems(const std::string& source, int destDir,
                                 const std::string& destName) {
    if (NameExists(destDir, destName)) {
        return {EEXIST};  // another file system: it cannot be the source itself
    }
    std::string tempName;
    struct stat sourceStat {};
    if (const int error = CopyToTemporary(source, destDir, tempName, sourceStat); error != 0) {
        return {error};
    }
    if (const int error = RenameNoReplace(destDir, tempName.c_str(), destDir, destName);
        error != 0) {
        unlinkat(destDir, tempName.c_str(), 0);
        return {error};
    }
    if (unlink(source.c_str()) != 0) {
        return {errno, true};
    }
    return {};
}

MoveResult RenameThroughTemporary(const std::string& source, int destDir,
                                  const std::string& destName) {
    std::string tempName;
    int error = EEXIST;
    for (int attempt = 0; attempt < kNameAttempts && error == EEXIST; ++attempt) {
        tempName = NewTemporaryName();
        error = RenameNoReplace(AT_FDCWD, source.c_str(), destDir, tempName);
    }
    if (error != 0) {
        return {error};
    }
    error = RenameNoReplace(destDir, tempName.c_str(), destDir, destName);
    if (error != 0) {
        // destName is another entry of the same file (a hard link): put the
        // source back under its own name.
        RenameNoReplace(destDir, tempName.c_str(), AT_FDCWD, source);
        return {error};
    }
    return {};
}

}  // namespace move_detail

MoveResult MoveFile(const std::string& source, int destDir, const std::string& destName) {
    if (renameat2(AT_FDCWD, source.c_str(), destDir, destName.c_str(), RENAME_NOREPLACE) == 0) {
        return {};
    }
    switch (errno) {
        case EEXIST:
            return NameTaken(source, destDir, destName);
        case EXDEV:
            return move_detail::MoveAcrossFileSystems(source, destDir, destName);
        default:
            if (IsUnsupported(errno)) {
                return move_detail::MoveByLink(source, destDir, destName);
            }
            return {errno};
    }
}

}  // namespace tessaly
