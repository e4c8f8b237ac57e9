/*
 * Reads one file to its end and gives the digest of its bytes, but only if the open file has the
 * expected identity and yields as many bytes as that identity says; otherwise nothing.
 */
#include "content_digest.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "folder_scan.h"
#include "long_path.h"
#include "unique_fd.h"

namespace tessaly {

std::optional<ContentDigest> ReadDigest(int dir, const char* path, const FileIdentity& expected) {
    // Non-blocking, so that a pipe put there meanwhile cannot hold anyone.
    constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    const UniqueFd fd(dir == AT_FDCWD ? OpenPath(path, kFlags) : openat(dir, path, kFlags));
    struct stat st {};
    // Tested on the descriptor, so the file checked is the one read.
    if (!fd.Valid() || fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        !(FileIdentity::Of(st) == expected)) {
        return std::nullopt;
    }
    // Each thread keeps its own 64 KiB buffer from file to file, so threads share none and each
    // allocates once.
    static thread_local std::vector<char> buffer(1 << 16);
    DigestWriter writer;
    std::int64_t total = 0;
    while (true) {
        const ssize_t got = read(fd.Get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        writer.Add(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
        total += got;
    }
    if (total != expected.size) {
        return std::nullopt;  // changed while it was read
    }
    return writer.Finish();
}

}  // namespace tessaly
