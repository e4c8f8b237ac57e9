/*
 * Moves files aside under held names and back under real ones without replacing anything on the
 * way. HoldAll writes the records for a batch and then runs the holds, PutUnderRealName brings a
 * file back through RenameBeside and RecoveryPath, and KeepAndRecord keeps a file that is about to
 * be replaced. Failures come back as errno values or as the unchanged path.
 */
#include "held_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "file_copy.h"
#include "in_flight.h"
#include "no_replace_rename.h"
#include "text_routines.h"

namespace tessaly {

std::string NewHeldName() {
    return NewTemporaryName(kHeldSuffix);
}

// The number goes before the extension: photo.jpg becomes photo.recovered-1.jpg. A dot in a folder
// name or at the start of the file name does not count, so /a.b/photo becomes
// /a.b/photo.recovered-1 and .profile becomes .profile.recovered-1.
std::string RecoveryPath(const std::string& path, int n) {
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot <= nameStart) {
        dot = path.size();
    }
    return path.substr(0, dot) + ".recovered-" + std::to_string(n) + path.substr(dot);
}

int RenameBeside(int fromDir, const std::string& fromName, int toDir, const std::string& name,
                 std::string& taken) {
    int error = RenameWithoutReplacing(fromDir, fromName, toDir, name);
    taken = name;
    // Only a name already in use leads to another try; any other error ends the loop at once.
    // After a failure, taken holds the last name tried, so it means something only when the result
    // is 0.
    for (int n = 1; error == EEXIST && n <= kTemporaryNameAttempts; ++n) {
        taken = RecoveryPath(name, n);
        error = RenameWithoutReplacing(fromDir, fromName, toDir, taken);
    }
    return error;
}

std::string PutUnderRealName(const std::string& from, const std::vector<std::string>& paths) {
    if (paths.empty()) {
        return from;
    }
    // Each path but the last gets one try, and any error moves on to the next. Only the last is
    // varied with recovery names. A result equal to from means the file was not moved.
    for (std::size_t i = 0; i + 1 < paths.size(); ++i) {
        if (RenameWithoutReplacing(AT_FDCWD, from, AT_FDCWD, paths[i]) == 0) {
            return paths[i];
        }
    }
    std::string taken;
    return RenameBeside(AT_FDCWD, from, AT_FDCWD, paths.back(), taken) == 0 ? taken : from;
}

std::vector<int> HoldAll(JournalWriter* journal, const std::vector<HoldRecord>& holds,
                         const std::function<int(std::size_t, const HeldAnnounce&)>& hold,
                         std::size_t lanes) {
    std::vector<int> errors(holds.size(), 0);
    if (holds.empty()) {
        return errors;
    }
    // All records are written before a single sync, so the batch costs one sync rather than one
    // per file.
    if (journal != nullptr) {
        for (const HoldRecord& record : holds) {
            journal->Hold(record);
        }
        static_cast<void>(journal->Sync());
    }
    // Each call writes only its own element of errors, so several lanes need no lock for it.
    static_cast<void>(ForEachInFlight(holds.size(), lanes, [&](std::size_t k) {
        // Recorded before the file is held: a held file is never without
        // its record. A record whose file never came is harmless, since the
        // recovery finds nothing under its held name.
        errors[k] = hold(k, [&](const HeldState& state) {
            if (journal != nullptr) {
                journal->Held(holds[k].temporary, state);
            }
        });
    }));
    return errors;
}

int KeepAndRecord(int dir, const std::string& folder, const std::string& name,
                  JournalWriter* journal, KeptFile& kept) {
    kept = {};
    struct stat old {};
    if (fstatat(dir, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0) {
        return 0;  // nothing to keep
    }
    // The link itself was examined, not its target, so a symbolic link counts as a file here, even
    // one that points to a folder.
    if (!S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode)) {
        return S_ISDIR(old.st_mode) ? EISDIR : EEXIST;  // only a file is ever replaced
    }
    const std::string path = JoinPath(folder, name);
    return KeepReplacedFile(dir, folder, name, kept, [&](const KeptFile& place, bool taken) {
        if (journal == nullptr) {
            return;
        }
        if (taken) {
            // Links the old path to the place where the file is kept, with the identity read
            // before it was moved.
            journal->Replaced({path, place.path, place.info, FileIdentity::Of(old)});
        } else {
            journal->ReplacedUndone(place.path);
        }
    });
}

}  // namespace tessaly
