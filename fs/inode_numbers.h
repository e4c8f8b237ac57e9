#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <string_view>

namespace tessaly {

// Whether the file system of device gives each file one inode number for as
// long as the file lives. Network and user-space file systems (sshfs, SMB
// mounted without the server's inode numbers, most FUSE file systems) make
// them up when a name is looked up, so the same unchanged file may show
// another number at the next look; there a file is known only by its place,
// size and times. A device that is not mounted as far as this process can
// see counts as keeping them.
[[nodiscard]] bool KeepsInodeNumbers(dev_t device);

// Whether the file or folder whose status is st may be the one recorded with
// that device and inode: they are its own, or its file system makes inode
// numbers up, so that they tell nothing either way.
[[nodiscard]] bool MayBeInode(const struct stat& st, std::uint64_t device, std::uint64_t inode);

// Whether two looks at one place, now and then, saw the same unchanged file:
// the same device, inode, size and modification time; where the file system
// makes up inode numbers, the same size and modification time.
[[nodiscard]] bool SameUnchangedFile(const struct stat& now, const struct stat& then);

// The rule itself, for one line of /proc/self/mountinfo's kind: the type of
// the file system and its own options.
[[nodiscard]] bool TypeKeepsInodeNumbers(std::string_view type, std::string_view options);

}  // namespace tessaly
