#pragma once

#include <optional>

#include "digest_writer.h"
#include "file_catalog.h"

namespace tessaly {

// Reads a regular file whole into a digest: the file at path, relative to
// the folder dir refers to (or AT_FDCWD), as long as it is still the file
// expected describes. Nothing when it cannot be read, is no regular file, is
// not that file, or changed while it was read. Never waits on a pipe.
[[nodiscard]] std::optional<ContentDigest> ReadDigest(int dir, const char* path,
                                                      const FileIdentity& expected);

}  // namespace tessaly
