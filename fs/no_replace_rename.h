#pragma once

#include <string>

namespace tessaly {

// Renames from (relative to fromDir) to toName in toDir without ever
// replacing a file there: EEXIST when the name is taken. Where the file
// system lacks the no-replace rename it goes through a hard link, and where
// it has no hard links either, through a test that the name is free. A path
// relative to AT_FDCWD may be of any length (see PathAt).
// Returns 0 or the errno of the failure.
[[nodiscard]] int RenameWithoutReplacing(int fromDir, const std::string& from, int toDir,
                                         const std::string& toName);

// Whether an entry of that name (a link itself, not what it points to) is in dir.
[[nodiscard]] bool NameExists(int dir, const std::string& name);

// Whether an errno says the file system lacks the no-replace rename, or hard links.
bool LacksNoReplaceRename(int error);
bool LacksHardLinks(int error);

}  // namespace tessaly
