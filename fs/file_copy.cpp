#include "file_copy.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <memory>
#include <string_view>

#include "long_path.h"
#include "no_replace_rename.h"
#include "read_back.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

constexpr std::size_t kCopyBufferSize = 1 << 20;
// Files larger than this report how far their copy has come, a step at a time.
constexpr off_t kPartStep = 2 << 20;

// The last resort of the copy, and the way of a checked one: plain reads and
// writes through one buffer, the bytes read digested when digest is given.
int CopyByReadWrite(int in, int out, off_t size, CopyProgress* progress, DigestWriter* digest) {
    off_t copied = 0;
    off_t reported = 0;
    // One buffer per thread: copies of a batch may run side by side.
    thread_local const std::unique_ptr<char[]> buffer(new char[kCopyBufferSize]);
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
        if (digest != nullptr) {
            digest->Add(std::string_view(buffer.get(), static_cast<std::size_t>(got)));
        }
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
        copied += got;
        if (progress != nullptr && copied - reported >= kPartStep) {
            reported = copied;
            progress->SetFilePart(copied, size);
        }
    }
}

// The bytes of in (size bytes long when it was opened) into the empty file
// out, by the fastest way the file systems offer: a shared clone, a copy
// inside the kernel, or reads and writes. A copy whose bytes are digested
// reads and writes them itself.
int CopyBytes(int in, int out, off_t size, CopyProgress* progress, DigestWriter* digest) {
    if (size <= kPartStep) {
        progress = nullptr;
    }
    if (digest != nullptr) {
        return CopyByReadWrite(in, out, size, progress, digest);
    }
    if (ioctl(out, FICLONE, in) == 0) {
        return 0;
    }
    const std::size_t chunk = progress != nullptr ? static_cast<std::size_t>(kPartStep) : SSIZE_MAX;
    off_t copied = 0;
    while (true) {
        const ssize_t step = copy_file_range(in, nullptr, out, nullptr, chunk, 0);
        if (step > 0) {
            copied += step;
            if (progress != nullptr) {
                progress->SetFilePart(copied, size);
            }
            if (copied >= size) {
                return 0;  // all there was when the file was opened
            }
            continue;
        }
        if (step == 0) {
            return 0;
        }
        if (errno == EINTR) {
            continue;
        }
        const bool unsupported = errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP ||
                                 errno == EINVAL || errno == EBADF;
        if (copied > 0 || !unsupported) {
            return errno;
        }
        return CopyByReadWrite(in, out, size, progress, nullptr);
    }
}

// Opens the source for reading; fails with EINVAL unless it is a regular file.
int OpenSource(const std::string& source, UniqueFd& in, struct stat& sourceStat) {
    // Non-blocking, so that a FIFO put in a file's place cannot stop the run.
    in.Reset(OpenPath(source, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!in.Valid() || fstat(in.Get(), &sourceStat) != 0) {
        return errno;
    }
    return S_ISREG(sourceStat.st_mode) ? 0 : EINVAL;
}

// The source's bytes, permission bits and times into the new file out; with
// check, the source's digest into it, and the copy proven when it asks so.
int FillCopy(int in, int out, const struct stat& sourceStat, CopyProgress* progress,
             CopyCheck* check) {
    DigestWriter digest;
    if (const int error =
            CopyBytes(in, out, sourceStat.st_size, progress, check != nullptr ? &digest : nullptr);
        error != 0) {
        return error;
    }
    if (check != nullptr) {
        check->digest = digest.Finish();
        if (check->readBack) {
            if (fdatasync(out) != 0) {
                return errno;
            }
            if (const int error = ReadBack(out, check->digest); error != 0) {
                return error;
            }
        }
    }
    if (fchmod(out, sourceStat.st_mode & 0777) != 0) {
        return errno;
    }
    const timespec times[2] = {sourceStat.st_atim, sourceStat.st_mtim};
    return futimens(out, times) == 0 ? 0 : errno;
}

// Links the open file out as name in dir; 0 or the errno. The kernel links
// a file by its descriptor for the process that opened it (kernels before
// 6.10 only for a privileged one, and refuse the others with ENOENT); else
// the link goes through the descriptor's entry in /proc.
int LinkOpenFile(int out, int dir, const char* name) {
    static std::atomic<bool> byDescriptor{true};
    const bool tried = byDescriptor.load(std::memory_order_relaxed);
    if (tried) {
        if (linkat(out, "", dir, name, AT_EMPTY_PATH) == 0) {
            return 0;
        }
        if (errno != ENOENT) {
            return errno;
        }
    }
    const std::string self = "/proc/self/fd/" + std::to_string(out);
    if (linkat(AT_FDCWD, self.c_str(), dir, name, AT_SYMLINK_FOLLOW) != 0) {
        return errno;
    }
    if (tried) {
        byDescriptor.store(false, std::memory_order_relaxed);  // refused, not missing
    }
    return 0;
}

// Gives the unnamed file out the name destName in destDir; 0 or the errno.
int NameUnnamedFile(int out, int destDir, const std::string& destName, bool replace) {
    if (const int error = LinkOpenFile(out, destDir, destName.c_str());
        error != EEXIST || !replace) {
        return error;
    }
    // The name is taken: name the copy as a temporary first, then let it
    // replace the older file in one step.
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        const std::string tempName = NewTemporaryName();
        if (const int linkError = LinkOpenFile(out, destDir, tempName.c_str()); linkError != 0) {
            if (linkError == EEXIST) {
                continue;
            }
            return linkError;
        }
        if (renameat(destDir, tempName.c_str(), destDir, destName.c_str()) != 0) {
            const int error = errno;
            unlinkat(destDir, tempName.c_str(), 0);
            return error;
        }
        return 0;
    }
    return EEXIST;
}

// Makes the copy of in in a new temporary file in the staging folder stage
// and, once it is complete and closed, links it as destName in destDir, which
// fails with EEXIST where that name is taken; then the temporary name goes.
// Where the file system has no hard links, the temporary file is renamed
// into place instead, without replacing. 0 or the errno.
int CopyThroughStage(int in, const struct stat& sourceStat, int stage, int destDir,
                     const std::string& destName, CopyProgress* progress,
                     const BeforeNaming& beforeNaming, CopyCheck* check) {
    std::string tempName;
    UniqueFd out(CreateTemporaryFile(stage, tempName));
    if (!out.Valid()) {
        return errno;
    }
    int error = FillCopy(in, out.Get(), sourceStat, progress, check);
    struct stat copy {};
    if (error == 0 && beforeNaming && fstat(out.Get(), &copy) != 0) {
        error = errno;
    }
    if (const int closeError = out.Close(); error == 0) {
        error = closeError;
    }
    if (error == 0) {
        if (beforeNaming) {
            beforeNaming(copy);
        }
        if (linkat(stage, tempName.c_str(), destDir, destName.c_str(), 0) == 0) {
            unlinkat(stage, tempName.c_str(), 0);
            return 0;
        }
        error = errno;
        if (LacksHardLinks(error)) {
            error = RenameWithoutReplacing(stage, tempName, destDir, destName);
            if (error == 0) {
                return 0;
            }
        }
    }
    unlinkat(stage, tempName.c_str(), 0);
    return error;
}

bool LacksUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

}  // namespace

std::string NewTemporaryName(const char* suffix) {
    static std::atomic<std::uint64_t> counter{0};
    return std::string(kTemporaryPrefix) + std::to_string(getpid()) + "-" +
           std::to_string(++counter) + suffix;
}

int CreateTemporaryFile(int dir, std::string& name, mode_t mode) {
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        name = NewTemporaryName();
        const int fd = openat(dir, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            return fd;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    name.clear();  // nothing was created under any name
    return -1;
}

int CopyToTemporary(const std::string& source, int destDir, std::string& tempName,
                    struct stat& sourceStat, CopyProgress* progress, CopyCheck* check) {
    UniqueFd in;
    if (const int error = OpenSource(source, in, sourceStat); error != 0) {
        return error;
    }
    UniqueFd out(CreateTemporaryFile(destDir, tempName));
    if (!out.Valid()) {
        return errno;
    }
    int error = FillCopy(in.Get(), out.Get(), sourceStat, progress, check);
    if (const int closeError = out.Close(); error == 0) {
        error = closeError;
    }
    if (error != 0) {
        unlinkat(destDir, tempName.c_str(), 0);
        tempName.clear();
    }
    return error;
}

int CopyIntoPlace(const std::string& source, int destDir, const std::string& destName, bool replace,
                  struct stat& sourceStat, CopyProgress* progress, const BeforeNaming& beforeNaming,
                  CopyCheck* check, CopyStaging* staging) {
    UniqueFd in;
    if (const int error = OpenSource(source, in, sourceStat); error != 0) {
        return error;
    }
    // A copy proven before it is named is read back through this descriptor.
    const int access = check != nullptr && check->readBack ? O_RDWR : O_WRONLY;
    UniqueFd out(openat(destDir, ".", O_TMPFILE | access | O_CLOEXEC, 0600));
    if (!out.Valid() && !LacksUnnamedFiles(errno)) {
        return errno;
    }
    if (out.Valid()) {
        // An unnamed file vanishes by itself if anything goes wrong before it
        // is named, even when the program does not live to clean up.
        if (const int error = FillCopy(in.Get(), out.Get(), sourceStat, progress, check);
            error != 0) {
            return error;
        }
        if (beforeNaming) {
            struct stat copy {};
            if (fstat(out.Get(), &copy) != 0) {
                return errno;
            }
            beforeNaming(copy);
        }
        int error = NameUnnamedFile(out.Get(), destDir, destName, replace);
        if (error != ENOENT) {
            if (error == 0) {
                error = out.Close();
                if (error != 0) {
                    unlinkat(destDir, destName.c_str(), 0);
                }
            }
            return error;
        }
        // Without /proc an unnamed file cannot be named: copy again below.
    } else if (staging != nullptr && !replace) {
        if (const int stage = staging->Take(); stage >= 0) {
            const int error = CopyThroughStage(in.Get(), sourceStat, stage, destDir, destName,
                                               progress, beforeNaming, check);
            staging->Give(stage);
            return error;
        }
    }
    // No unnamed files here: a named temporary file instead.
    std::string tempName;
    if (const int error = CopyToTemporary(source, destDir, tempName, sourceStat, progress, check);
        error != 0) {
        return error;
    }
    if (beforeNaming) {
        struct stat copy {};
        if (fstatat(destDir, tempName.c_str(), &copy, AT_SYMLINK_NOFOLLOW) != 0) {
            const int error = errno;
            unlinkat(destDir, tempName.c_str(), 0);
            return error;
        }
        beforeNaming(copy);
    }
    const int error =
        replace ? (renameat(destDir, tempName.c_str(), destDir, destName.c_str()) == 0 ? 0 : errno)
                : RenameWithoutReplacing(destDir, tempName, destDir, destName);
    if (error != 0) {
        unlinkat(destDir, tempName.c_str(), 0);
    }
    return error;
}

}  // namespace tessaly
