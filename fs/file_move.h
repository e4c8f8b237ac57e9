#pragma once

#include <sys/stat.h>

#include <functional>
#include <string>

#include "copy_progress.h"
#include "digest_writer.h"
#include "open_folders.h"

namespace tessaly {

// The outcome of moving one file.
struct MoveResult {
    int error = 0;            // 0, or the errno of what failed (EEXIST: the name is taken)
    bool sourceLeft = false;  // the file was copied to its destination, but its source stays
    // Across file systems with the source's removal left to the caller: the
    // copy is in place, the source is still there.
    bool copiedAcross = false;
    // Then also: the source's bytes as the copy read them, and the copy's
    // status, to prove the copy against (see ProveCopy) before the source goes.
    ContentDigest digest{};
    struct stat copy {};
};

// What MoveFile does when it has to copy across file systems.
enum class AcrossFileSystems {
    // The copy is read back from its disk and compared with the source
    // before it takes its name, made durable (the destination's file system
    // synced), then the source is removed. A copy that differs is never
    // named: the move fails with kCopyDiffers and the source stays.
    RemoveSource,
    // The source stays: the caller syncs the destination once for a batch of
    // files, proves each copy against what MoveResult tells (ProveCopy), and
    // removes the sources of those that are proven.
    LeaveSource,
};

// Told what is about to take the destination's name, just before it does:
// the source itself (copy false; its status as lstat sees it) before the
// rename, or a finished copy of it (copy true) before the copy is named,
// when the move has to copy across file systems. It may be told twice: the
// source first, then the copy, when the rename turns out to be impossible.
using BeforeMoving = std::function<void(const struct stat& file, bool copy)>;

// Moves the file at source to destName in the folder destDir refers to, also
// across file systems, and never replaces a file there: when destName is
// taken the source stays where it is. The same file under another spelling
// (a change of letter case on a file system that ignores case) is renamed.
[[nodiscard]] MoveResult MoveFile(const std::string& source, int destDir,
                                  const std::string& destName, AcrossFileSystems across,
                                  CopyProgress* progress = nullptr,
                                  const BeforeMoving& beforeMoving = {});
[[nodiscard]] inline MoveResult MoveFile(const std::string& source, int destDir,
                                         const std::string& destName) {
    return MoveFile(source, destDir, destName, AcrossFileSystems::RemoveSource);
}
// The same, with the source reached as `from` says (its folder open, see
// OpenFolders); source is still its path, for the rarer ways that need it.
// `looked`, when given, is the source's lstat taken just before: beforeMoving
// is told it instead of a look of its own (on a share, a round trip saved).
[[nodiscard]] MoveResult MoveFile(const FileAt& from, const std::string& source, int destDir,
                                  const std::string& destName, AcrossFileSystems across,
                                  CopyProgress* progress = nullptr,
                                  const BeforeMoving& beforeMoving = {},
                                  const struct stat* looked = nullptr);

// Makes every copy written to the file system of dir durable; 0 or the errno.
[[nodiscard]] int SyncFileSystem(int dir);

// The ways MoveFile takes when the plain rename is not available; each keeps
// the promise of never replacing a file.
namespace move_detail {

// Through a hard link: for file systems without the no-replace rename.
[[nodiscard]] MoveResult MoveByLink(const std::string& source, int destDir,
                                    const std::string& destName);
// A test that the name is free, then a rename: for file systems without hard links.
[[nodiscard]] MoveResult MoveAfterCheck(const std::string& source, int destDir,
                                        const std::string& destName);
// A copy, put in place without replacing, then the source removed.
[[nodiscard]] MoveResult MoveAcrossFileSystems(const std::string& source, int destDir,
                                               const std::string& destName,
                                               AcrossFileSystems across,
                                               CopyProgress* progress = nullptr,
                                               const BeforeMoving& beforeMoving = {});
[[nodiscard]] inline MoveResult MoveAcrossFileSystems(const std::string& source, int destDir,
                                                      const std::string& destName) {
    return MoveAcrossFileSystems(source, destDir, destName, AcrossFileSystems::RemoveSource);
}
// When destName is taken by source itself: through a temporary name, and back
// again if the name turns out to be taken by another entry of the same file.
[[nodiscard]] MoveResult RenameThroughTemporary(const std::string& source, int destDir,
                                                const std::string& destName);

}  // namespace move_detail

}  // namespace tessaly
