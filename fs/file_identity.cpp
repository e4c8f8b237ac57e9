#include "file_identity.h"

#include "inode_numbers.h"
#include "long_path.h"

namespace tessaly {
namespace {

std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

bool SameSizeAndTime(const struct stat& st, const FileIdentity& identity) {
    return static_cast<std::int64_t>(st.st_size) == identity.size &&
           Nanoseconds(st.st_mtim) == identity.mtimeNs;
}

}  // namespace

FileIdentity FileIdentity::Of(const struct stat& st) {
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size), Nanoseconds(st.st_mtim),
            Nanoseconds(st.st_ctim)};
}

bool IsSameFile(const struct stat& st, const FileIdentity& identity) {
    // The kind of file system is asked only when the numbers alone do not
    // settle it: a file as it was recorded is that file on any of them.
    if (static_cast<std::uint64_t>(st.st_dev) == identity.device &&
        static_cast<std::uint64_t>(st.st_ino) == identity.inode) {
        return SameSizeAndTime(st, identity) || KeepsInodeNumbers(st.st_dev);
    }
    return !KeepsInodeNumbers(st.st_dev) && SameSizeAndTime(st, identity);
}

bool IsUnchanged(const struct stat& st, const FileIdentity& identity) {
    return SameSizeAndTime(st, identity) && MayBeInode(st, identity.device, identity.inode);
}

bool HoldsFile(const std::string& path, const FileIdentity& identity) {
    struct stat st {};
    return StatPath(path, st) == 0 && S_ISREG(st.st_mode) && IsUnchanged(st, identity);
}

}  // namespace tessaly
