#pragma once

#include <sys/stat.h>

#include <functional>
#include <string>

#include "copy_progress.h"
#include "copy_staging.h"
#include "digest_writer.h"

namespace tessaly {

// Names of the program's own temporary files: a file left behind by a crash
// can be recognised, and removed, by this beginning and end.
inline constexpr const char* kTemporaryPrefix = ".tessaly-";
inline constexpr const char* kTemporarySuffix = ".tmp";
// How many new temporary names are tried before giving up on a taken one.
inline constexpr int kTemporaryNameAttempts = 100;

// A name in the program's temporary form, ending in suffix, that is new in
// this process.
std::string NewTemporaryName(const char* suffix = kTemporarySuffix);

// Creates a new, empty temporary file (for writing, and reading back) in the folder dir refers
// to and returns its descriptor, or -1 with errno set; its name goes to name.
// The permission bits are mode less the umask.
int CreateTemporaryFile(int dir, std::string& name, mode_t mode = 0600);

// How a copy is checked against its source. Given one, the copy reads and
// writes the bytes itself (no shared clone, no copy inside the kernel) and
// digests the source's bytes as they pass.
struct CopyCheck {
    // The copy is made durable, read back from its disk (see ReadBack) and
    // compared with the source's bytes before it takes its name; one that
    // differs is never named, and the copy fails with kCopyDiffers.
    bool readBack = false;
    ContentDigest digest;  // set by the copy: the source's bytes as it read them
};

// Copies the regular file at source into a new temporary file in destDir,
// with the source's permission bits and modification time, and returns 0
// with the temporary file's name in tempName and the source's status in
// sourceStat, or the errno of the failure (EINVAL: not a regular file).
// A failed copy leaves no temporary file behind.
[[nodiscard]] int CopyToTemporary(const std::string& source, int destDir, std::string& tempName,
                                  struct stat& sourceStat, CopyProgress* progress = nullptr,
                                  CopyCheck* check = nullptr);

// Copies the regular file at source to destName in destDir, with the source's
// permission bits and modification time. The copy is made in an unnamed (or
// else a temporary) file and takes its name only once it is complete, so a
// failure or a crash never leaves a partial file under destName, nor harms
// a file that had that name. With replace, such a file is replaced; without,
// the copy fails with EEXIST and the file is left alone. Returns 0, with the
// source's status in sourceStat, or the errno of the failure (EINVAL: the
// source is not a regular file).
// Large files report their progress to progress when one is given.
// beforeNaming, when given, learns the status of the finished copy just
// before it takes destName (for a journal to say what is about to stand
// there); it may be told more than once when a first way of naming fails.
// check, when given, digests the source and may prove the copy (see CopyCheck).
// staging, when given, is where a copy that cannot be made unnamed is made
// before it takes its name (see CopyStaging); not with replace.
using BeforeNaming = std::function<void(const struct stat& copy)>;
[[nodiscard]] int CopyIntoPlace(const std::string& source, int destDir, const std::string& destName,
                                bool replace, struct stat& sourceStat,
                                CopyProgress* progress = nullptr,
                                const BeforeNaming& beforeNaming = {}, CopyCheck* check = nullptr,
                                CopyStaging* staging = nullptr);

}  // namespace tessaly
