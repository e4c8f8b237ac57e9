#pragma once

#include <sys/stat.h>

#include <string>

#include "digest_writer.h"

namespace tessaly {

// Reads the file fd is open on (for reading) back from its disk, not from the
// pages the system keeps of it, from its start to its end, and compares its
// bytes with digest. Its data must be durable already (fdatasync, syncfs):
// pages still to be written cannot be dropped. The reads go around the
// system's cache (O_DIRECT); where the file system refuses that, its cached
// pages are dropped first and it is read as usual. Returns 0 when the bytes
// have the digest, kCopyDiffers when they do not, or the errno of a failure.
[[nodiscard]] int ReadBack(int fd, const ContentDigest& digest);

// The same for the copy name in the folder dir refers to, as long as it is
// still the file copy describes (its device, inode, size and modification
// time); a file changed since fails with kCopyDiffers.
[[nodiscard]] int ProveCopy(int dir, const std::string& name, const struct stat& copy,
                            const ContentDigest& digest);

// Removes name from the folder dir refers to while it is the file copy
// describes; 0 or the errno (ESTALE: another file stands there now).
[[nodiscard]] int RemoveCopy(int dir, const std::string& name, const struct stat& copy);

}  // namespace tessaly
