#include "file_move.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "file_copy.h"
#include "long_path.h"
#include "no_replace_rename.h"

namespace tessaly {
namespace {

// Whether destName in destDir is the very file at source: a hard link to it,
// or its own entry under another spelling.
bool IsSameFile(const std::string& source, int destDir, const std::string& destName) {
    struct stat sourceStat {};
    struct stat destStat {};
    return StatPath(source, sourceStat) == 0 &&
           fstatat(destDir, destName.c_str(), &destStat, AT_SYMLINK_NOFOLLOW) == 0 &&
           sourceStat.st_dev == destStat.st_dev && sourceStat.st_ino == destStat.st_ino;
}

MoveResult NameTaken(const std::string& source, int destDir, const std::string& destName) {
    if (IsSameFile(source, destDir, destName)) {
        return move_detail::RenameThroughTemporary(source, destDir, destName);
    }
    return {EEXIST};
}

}  // namespace

namespace move_detail {

MoveResult MoveByLink(const std::string& source, int destDir, const std::string& destName) {
    const PathAt from(source);
    if (from.Error() != 0) {
        return {from.Error()};
    }
    if (linkat(from.Dir(), from.Name(), destDir, destName.c_str(), 0) != 0) {
        if (errno == EEXIST) {
            return NameTaken(source, destDir, destName);
        }
        if (LacksHardLinks(errno)) {
            return MoveAfterCheck(source, destDir, destName);
        }
        return {errno};
    }
    if (unlinkat(from.Dir(), from.Name(), 0) != 0) {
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
    const PathAt from(source);
    if (from.Error() != 0) {
        return {from.Error()};
    }
    if (renameat(from.Dir(), from.Name(), destDir, destName.c_str()) != 0) {
        return {errno};
    }
    return {};
}

MoveResult MoveAcrossFileSystems(const std::string& source, int destDir,
                                 const std::string& destName, AcrossFileSystems across,
                                 CopyProgress* progress, const BeforeMoving& beforeMoving) {
    if (NameExists(destDir, destName)) {
        return {EEXIST};  // another file system: it cannot be the source itself
    }
    struct stat sourceStat {};
    MoveResult result;
    const BeforeNaming beforeNaming = [&](const struct stat& copy) {
        result.copy = copy;
        if (beforeMoving) {
            beforeMoving(copy, true);
        }
    };
    // The only copy of the file must be what the source holds before the
    // source goes: the copy digests the source's bytes as it reads them.
    CopyCheck check;
    check.readBack = across == AcrossFileSystems::RemoveSource;
    if (const int error = CopyIntoPlace(source, destDir, destName, false, sourceStat, progress,
                                        beforeNaming, &check);
        error != 0) {
        return {error};
    }
    if (across == AcrossFileSystems::LeaveSource) {
        result.copiedAcross = true;
        result.digest = check.digest;
        return result;
    }
    // A power cut must not take the copy after the source is gone.
    if (const int error = SyncFileSystem(destDir); error != 0) {
        return {error, true};
    }
    if (const int error = UnlinkPath(source); error != 0) {
        return {error, true};
    }
    return {};
}

MoveResult RenameThroughTemporary(const std::string& source, int destDir,
                                  const std::string& destName) {
    std::string tempName;
    int error = EEXIST;
    for (int attempt = 0; attempt < kTemporaryNameAttempts && error == EEXIST; ++attempt) {
        tempName = NewTemporaryName();
        error = RenameWithoutReplacing(AT_FDCWD, source, destDir, tempName);
    }
    if (error != 0) {
        return {error};
    }
    error = RenameWithoutReplacing(destDir, tempName, destDir, destName);
    if (error != 0) {
        // destName is another entry of the same file (a hard link): put the
        // source back under its own name. Only another program taking that
        // name meanwhile could stop this; the file would then keep its
        // temporary name, never be lost.
        (void)RenameWithoutReplacing(destDir, tempName, AT_FDCWD, source);
        return {error};
    }
    return {};
}

}  // namespace move_detail

int SyncFileSystem(int dir) {
    return syncfs(dir) == 0 ? 0 : errno;
}

namespace {

// The move of MoveFile, the source reached as fromDir and fromName say.
MoveResult MoveFrom(int fromDir, const char* fromName, const std::string& source, int destDir,
                    const std::string& destName, AcrossFileSystems across, CopyProgress* progress,
                    const BeforeMoving& beforeMoving, const struct stat* looked) {
    if (beforeMoving && looked != nullptr) {
        beforeMoving(*looked, false);
    } else if (beforeMoving) {
        struct stat st {};
        if (fstatat(fromDir, fromName, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            return {errno};
        }
        beforeMoving(st, false);
    }
    if (renameat2(fromDir, fromName, destDir, destName.c_str(), RENAME_NOREPLACE) == 0) {
        return {};
    }
    switch (errno) {
        case EEXIST:
            return NameTaken(source, destDir, destName);
        case EXDEV:
            return move_detail::MoveAcrossFileSystems(source, destDir, destName, across, progress,
                                                      beforeMoving);
        default:
            if (LacksNoReplaceRename(errno)) {
                return move_detail::MoveByLink(source, destDir, destName);
            }
            return {errno};
    }
}

}  // namespace

MoveResult MoveFile(const std::string& source, int destDir, const std::string& destName,
                    AcrossFileSystems across, CopyProgress* progress,
                    const BeforeMoving& beforeMoving) {
    return MoveFile(FileAt{AT_FDCWD, source}, source, destDir, destName, across, progress,
                    beforeMoving);
}

MoveResult MoveFile(const FileAt& from, const std::string& source, int destDir,
                    const std::string& destName, AcrossFileSystems across, CopyProgress* progress,
                    const BeforeMoving& beforeMoving, const struct stat* looked) {
    if (from.dir == AT_FDCWD) {
        // A source deeper than one path holds is moved from its own folder.
        const PathAt path(source);
        if (path.Error() != 0) {
            return {path.Error()};
        }
        return MoveFrom(path.Dir(), path.Name(), source, destDir, destName, across, progress,
                        beforeMoving, looked);
    }
    return MoveFrom(from.dir, from.name.c_str(), source, destDir, destName, across, progress,
                    beforeMoving, looked);
}

}  // namespace tessaly
