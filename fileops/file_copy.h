#pragma once

#include <sys/stat.h>

#include <string>

namespace tessaly {

// Names of the program's own temporary files: a file left behind by a crash
// can be recognised, and removed, by this beginning and end.
inline constexpr const char* kTemporaryPrefix = ".tessaly-";
inline constexpr const char* kTemporarySuffix = ".tmp";

// A name in the program's temporary form that is new in this process.
std::string NewTemporaryName();

// Creates a new, empty temporary file (for writing) in the folder dir refers
// to and returns its descriptor, or -1 with errno set; its name goes to name.
// The permission bits are mode less the umask.
int CreateTemporaryFile(int dir, std::string& name, mode_t mode = 0600);

// Copies the regular file at source into a new temporary file in destDir,
// with the source's permission bits and modification time, and returns 0
// with the temporary file's name in tempName and the source's status in
// sourceStat, or the errno of the failure (EINVAL: not a regular file).
// A failed copy leaves no temporary file behind.
[[nodiscard]] int CopyToTemporary(const std::string& source, int destDir, std::string& tempName,
                                  struct stat& sourceStat);

}  // namespace tessaly
