#include "round_trips.h"

#include <sys/vfs.h>

#include <cstdint>

namespace tessaly {

bool RequestsAreRoundTrips(int fd) {
    struct statfs fs {};
    if (fstatfs(fd, &fs) != 0) {
        return false;
    }
    // The magic numbers of linux/magic.h and of the file systems' own sources.
    switch (static_cast<std::uint32_t>(fs.f_type)) {
        case 0x65735546U:  // FUSE
        case 0x6969U:      // NFS
        case 0x517BU:      // SMB
        case 0xFF534D42U:  // CIFS
        case 0xFE534D42U:  // SMB2
        case 0x01021997U:  // 9P
        case 0x00C36400U:  // Ceph
        case 0x5346414FU:  // AFS
        case 0x6B414653U:  // kAFS
            return true;
        default:
            return false;
    }
}

}  // namespace tessaly
