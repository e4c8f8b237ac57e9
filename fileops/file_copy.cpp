/*
 * Copies a regular file under a temporary name and leaves it to the caller to rename the result
 * into place. CopyToTemporary opens the source, has CreateTemporaryFile make the target and
 * CopyBytes fill it, then sets mode and times. Failures travel as errno values with 0 for success,
 * and a failure after the target exists removes it again.
 */
#include "file_copy.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <memory>

#include "unique_fd.h"

namespace tessaly {
namespace {

constexpr std::size_t kCopyBufferSize = 1 << 20;
constexpr int kNameAttempts = 100;

// The last resort of the copy: plain reads and writes through one buffer.
int CopyByReadWrite(int in, int out) {
    // Allocated at the first use and shared by later calls, so two threads must not copy through
    // it at once.
    static const std::unique_ptr<char[]> buffer(new char[kCopyBufferSize]);
    while (true) {
        const ssize_t got = read(in, buffer.get(), kCopyBufferSize);
        if (got == 0) {
            return 0;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        // A write may take less than it was offered: after 4096 of 10000 bytes the next one starts
        // at offset 4096 with 5904 left.
        for (ssize_t written = 0; written < got;) {
            const ssize_t put =
                write(out, buffer.get() + written, static_cast<std::size_t>(got - written));
            if (put < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return errno;
            }
            written += put;
        }
    }
}

// The bytes of in into the empty file out, by the fastest way the file
// systems offer: a shared clone, a copy inside the kernel, or reads and writes.
int CopyBytes(int in, int out) {
    if (ioctl(out, FICLONE, in) == 0) {
        return 0;
    }
    bool copiedAny = false;
    while (true) {
        // With null offsets the call moves both files' own positions, so each round goes on where
        // the last one ended.
        const ssize_t copied = copy_file_range(in, nullptr, out, nullptr, SSIZE_MAX, 0);
        if (copied == 0) {
            return 0;
        }
        if (copied > 0) {
            copiedAny = true;
            continue;
        }
        if (errno == EINTR) {
            continue;
        }
        const bool unsupported = errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP ||
                                 errno == EINVAL || errno == EBADF;
        // The fall-back starts only while nothing has been copied; an error after that is returned
        // as it is.
        if (copiedAny || !unsupported) {
            return errno;
        }
        return CopyByReadWrite(in, out);
    }
}

}  // namespace

// In process 4242 the first name is ".tessaly-4242-1.tmp" and the next ".tessaly-4242-2.tmp".
std::string NewTemporaryName() {
    static std::uint64_t counter = 0;
    return std::string(kTemporaryPrefix) + std::to_string(getpid()) + "-" +
           std::to_string(++counter) + kTemporarySuffix;
}

int CreateTemporaryFile(int dir, std::string& name, mode_t mode) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        name = NewTemporaryName();
        const int fd = openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            return fd;
        }
        // O_EXCL reports a name that is already there, perhaps left by an earlier process with the
        // same number; only then is another name worth trying.
        if (errno != EEXIST) {
            break;
        }
    }
    name.clear();  // nothing was created under any name
    return -1;
}

int CopyToTemporary(const std::string& source, int destDir, std::string& tempName,
                    struct stat& sourceStat) {
    // Non-blocking, so that a FIFO put in a file's place cannot stop the run.
    UniqueFd in(open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!in.Valid()) {
        return errno;
    }
    if (fstat(in.Get(), &sourceStat) != 0) {
        return errno;
    }
    // Checked on the open descriptor, so the answer holds for the very file that is read below.
    if (!S_ISREG(sourceStat.st_mode)) {
        return EINVAL;
    }
    UniqueFd out(CreateTemporaryFile(destDir, tempName));
    if (!out.Valid()) {
        return errno;
    }
    int error = CopyBytes(in.Get(), out.Get());
    // The target starts as 0600 and gets the source's bits only when its contents are complete.
    // The mask drops the set-user-ID, set-group-ID and sticky bits.
    if (error == 0 && fchmod(out.Get(), sourceStat.st_mode & 0777) != 0) {
        error = errno;
    }
    const timespec times[2] = {sourceStat.st_atim, sourceStat.st_mtim};
    // Set after the last write, which would otherwise change the modification time again.
    if (error == 0 && futimens(out.Get(), times) != 0) {
        error = errno;
    }
    // Close runs after a failure too, but its error counts only when nothing failed earlier.
    if (const int closeError = out.Close(); error == 0) {
        error = closeError;
    }
    if (error != 0) {
        unlinkat(destDir, tempName.c_str(), 0);
        tempName.clear();
    }
    return error;
}

}  // namespace tessaly
