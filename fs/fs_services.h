#pragma once

#include <string>

namespace tessaly {

// The file system services the commands rest on. Every path is absolute: the
// process's current directory is never changed. Results are 0 on success or
// the errno of the failure, so callers can say why.

// True when path names an existing folder (links followed) that may be entered.
[[nodiscard]] bool IsEnterableFolder(const std::string& path);

// True when something (a file, a folder, a link) stands at path.
[[nodiscard]] bool PathExists(const std::string& path);

// Creates one folder (mode 0777, less the umask); fails when the name exists.
[[nodiscard]] int CreateFolder(const std::string& path);

// Creates the folder path and every missing folder above it with the given
// mode (less the umask); a folder that exists already is no failure.
[[nodiscard]] int CreateFolders(const std::string& path, unsigned mode = 0777);

// The path of a folder as an absolute path without "." or ".." parts, so
// that what is written down about a run means the same from any current
// folder: an absolute path without such parts stays as the user wrote it,
// any other is resolved (links too). A path that cannot be resolved stays
// as it is, for the checks of the run to refuse.
[[nodiscard]] std::string AbsoluteFolder(const std::string& path);

// Removes a folder; fails unless it is empty.
[[nodiscard]] int RemoveFolder(const std::string& path);

// Removes a file; a link is removed itself, never its target.
[[nodiscard]] int DeleteFile(const std::string& path);

}  // namespace tessaly
