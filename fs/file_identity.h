#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace tessaly {

// What a file is known by, as it was when it was looked at: its device and
// inode, and its size, modification and status change time. Any write or
// rename moves the status change time: what asks it says so. A journal does
// not record it, and an identity read back from one has it 0. Of a folder
// only the device and inode are kept.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t mtimeNs = 0;
    std::int64_t ctimeNs = 0;

    static FileIdentity Of(const struct stat& st);
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// Whether st, the status of a file at the place identity was taken for, is
// that file: perhaps changed since (IsSameFile: its device and inode), or
// unchanged (IsUnchanged: also its size and modification time). Where the
// file system makes up its inode numbers (see KeepsInodeNumbers) they tell
// nothing, and the file at that place with the recorded size and
// modification time is taken for it: there a file changed since is not
// known again, and another file of the same size and time is not told apart.
[[nodiscard]] bool IsSameFile(const struct stat& st, const FileIdentity& identity);
[[nodiscard]] bool IsUnchanged(const struct stat& st, const FileIdentity& identity);

// Whether a regular file with that identity, unchanged, stands at path.
[[nodiscard]] bool HoldsFile(const std::string& path, const FileIdentity& identity);

}  // namespace tessaly
