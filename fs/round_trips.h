#pragma once

namespace tessaly {

// Whether every request to the file system of the open file or folder fd is
// a round trip to somewhere else: to a server over the network (NFS, SMB,
// 9P, Ceph, AFS) or to a process of its own (FUSE: sshfs, rclone, the
// drivers of exFAT and NTFS). There several requests kept in flight at once
// finish in about the time of one; on a local disk one at a time is as fast.
[[nodiscard]] bool RequestsAreRoundTrips(int fd);

}  // namespace tessaly
