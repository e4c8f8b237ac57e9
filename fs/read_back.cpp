#include "read_back.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "error_text.h"
#include "inode_numbers.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

// Reads that go around the cache want their buffer, offsets and lengths
// aligned to the disk's blocks; a page is a multiple of every block size
// in use.
constexpr std::size_t kAlignment = 4096;
constexpr std::size_t kReadSize = 1 << 20;

struct FreeBuffer {
    void operator()(char* buffer) const { std::free(buffer); }
};

char* AlignedBuffer() {
    // One buffer per thread: copies of a batch may be read back side by side.
    thread_local const std::unique_ptr<char, FreeBuffer> buffer(
        static_cast<char*>(std::aligned_alloc(kAlignment, kReadSize)));
    return buffer.get();
}

// The digest of the whole file from its start; false with errno set when a
// read fails.
bool ReadDigestOf(int fd, char* buffer, ContentDigest& digest) {
    DigestWriter writer;
    for (off_t at = 0;;) {
        const ssize_t got = pread(fd, buffer, kReadSize, at);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (got == 0) {
            digest = writer.Finish();
            return true;
        }
        writer.Add(std::string_view(buffer, static_cast<std::size_t>(got)));
        at += got;
    }
}

}  // namespace

int ReadBack(int fd, const ContentDigest& digest) {
    char* buffer = AlignedBuffer();
    if (buffer == nullptr) {
        return ENOMEM;
    }
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0) {
        return errno;
    }
    ContentDigest read;
    bool done = false;
    if (fcntl(fd, F_SETFL, flags | O_DIRECT) == 0) {
        done = ReadDigestOf(fd, buffer, read);
        const int error = errno;
        fcntl(fd, F_SETFL, flags);
        // A file system may take the flag and still refuse such reads.
        if (!done && error != EINVAL) {
            return error;
        }
    }
    if (!done) {
        // No reads around the cache here: the cached pages go, so that the
        // reads below have to fetch the bytes from the disk.
        if (const int error = posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED); error != 0) {
            return error;
        }
        if (!ReadDigestOf(fd, buffer, read)) {
            return errno;
        }
    }
    return read == digest ? 0 : kCopyDiffers;
}

int ProveCopy(int dir, const std::string& name, const struct stat& copy,
              const ContentDigest& digest) {
    const UniqueFd fd(
        openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat now {};
    if (!fd.Valid() || fstat(fd.Get(), &now) != 0) {
        return errno;
    }
    if (!SameUnchangedFile(now, copy)) {
        return kCopyDiffers;
    }
    return ReadBack(fd.Get(), digest);
}

int RemoveCopy(int dir, const std::string& name, const struct stat& copy) {
    struct stat now {};
    if (fstatat(dir, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno;
    }
    if (!SameUnchangedFile(now, copy)) {
        return ESTALE;
    }
    return unlinkat(dir, name.c_str(), 0) == 0 ? 0 : errno;
}

}  // namespace tessaly
