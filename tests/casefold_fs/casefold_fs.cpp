// A file system for tests that compares names as a memory card does: it
// mirrors a backing folder and finds every part of a path without regard to
// the case of ASCII letters. A name keeps the spelling it was first created
// with; creating, linking or renaming onto another spelling of an existing
// name meets that file.
//
//   tessaly_casefold_fs [--flip-byte N] BACKING_FOLDER MOUNT_POINT [fuse options, e.g. -f -s]
//
// With --flip-byte it stands for a failing card reader or cable: the byte at
// offset N of every file written reaches the backing folder with its bits
// inverted, while the writer is told all went well. The kernel keeps the
// pages as they were written, so only a read from the disk itself sees it.
//
// It offers no unnamed files (O_TMPFILE), no clones and no copy inside the
// kernel, as many such file systems do, so callers take their fallbacks.

#define FUSE_USE_VERSION 31

#include <dirent.h>
#include <fcntl.h>
#include <fuse.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

int g_backing = -1;   // the backing folder, opened before the mount
off_t g_flipAt = -1;  // the offset of the byte written wrong, or -1

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameFolded(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

// The spelling under which name stands in the backing folder dir (a path
// relative to the backing root), or an empty string when no spelling does.
std::string FindInFolder(const std::string& dir, const std::string& name) {
    struct stat st {};
    const std::string exact = dir + "/" + name;
    if (fstatat(g_backing, exact.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        return name;
    }
    const int fd = openat(g_backing, dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* stream = fd < 0 ? nullptr : fdopendir(fd);
    if (stream == nullptr) {
        if (fd >= 0) {
            close(fd);
        }
        return {};
    }
    std::string found;
    while (const dirent* item = readdir(stream)) {
        if (SameFolded(item->d_name, name)) {
            found = item->d_name;
            break;
        }
    }
    closedir(stream);
    return found;
}

// A path of the mount split into its parent folder, resolved in the backing
// folder, and its last part as the backing folder spells it (as given when
// no spelling exists). "." stands for the root.
struct Resolved {
    std::string parent = ".";
    std::string name;
    bool exists = false;
    bool parentExists = true;

    [[nodiscard]] std::string Path() const { return name.empty() ? parent : parent + "/" + name; }
};

Resolved Resolve(const char* path) {
    std::vector<std::string> parts;
    std::string_view rest(path);
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (!part.empty()) {
            parts.emplace_back(part);
        }
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    Resolved result;
    result.exists = true;  // the root
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            if (!result.exists) {
                result.parentExists = false;
                return result;
            }
            result.parent = result.Path();
        }
        const std::string found = FindInFolder(result.parent, parts[i]);
        result.exists = !found.empty();
        result.name = result.exists ? found : parts[i];
    }
    return result;
}

int Fail() {
    return -errno;
}

// Resolves a path that must name something; its backing path in out.
int Existing(const char* path, std::string& out) {
    const Resolved resolved = Resolve(path);
    if (!resolved.exists) {
        return -ENOENT;
    }
    out = resolved.Path();
    return 0;
}

// Resolves a path for a new name: its parent must exist, and a name that
// exists under any spelling is that name.
int NewName(const char* path, Resolved& out) {
    out = Resolve(path);
    return out.parentExists ? 0 : -ENOENT;
}

// Calls onPath with the backing path of a path that must exist; its result
// (0, or -1 with errno set) becomes the reply.
template <typename OnPath>
int AtExisting(const char* path, OnPath onPath) {
    std::string real;
    if (const int error = Existing(path, real); error != 0) {
        return error;
    }
    return onPath(real.c_str()) == 0 ? 0 : Fail();
}

// The same through the open file where the kernel names one.
template <typename OnFile, typename OnPath>
int AtFileOrPath(const char* path, fuse_file_info* fi, OnFile onFile, OnPath onPath) {
    if (fi != nullptr) {
        return onFile(static_cast<int>(fi->fh)) == 0 ? 0 : Fail();
    }
    return AtExisting(path, onPath);
}

int GetAttr(const char* path, struct stat* st, fuse_file_info* fi) {
    return AtFileOrPath(
        path, fi, [&](int fd) { return fstat(fd, st); },
        [&](const char* real) { return fstatat(g_backing, real, st, AT_SYMLINK_NOFOLLOW); });
}

int ReadLink(const char* path, char* buffer, size_t size) {
    std::string real;
    if (const int error = Existing(path, real); error != 0) {
        return error;
    }
    const ssize_t length = readlinkat(g_backing, real.c_str(), buffer, size - 1);
    if (length < 0) {
        return Fail();
    }
    buffer[length] = '\0';
    return 0;
}

int ReadDir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*,
            fuse_readdir_flags) {
    std::string real;
    if (const int error = Existing(path, real); error != 0) {
        return error;
    }
    const int fd = openat(g_backing, real.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* stream = fd < 0 ? nullptr : fdopendir(fd);
    if (stream == nullptr) {
        const int error = errno;
        if (fd >= 0) {
            close(fd);
        }
        return -error;
    }
    while (const dirent* item = readdir(stream)) {
        if (fill(buffer, item->d_name, nullptr, 0, static_cast<fuse_fill_dir_flags>(0)) != 0) {
            break;
        }
    }
    closedir(stream);
    return 0;
}

int MakeDir(const char* path, mode_t mode) {
    Resolved target;
    if (const int error = NewName(path, target); error != 0) {
        return error;
    }
    if (target.exists) {
        return -EEXIST;
    }
    return mkdirat(g_backing, target.Path().c_str(), mode) == 0 ? 0 : Fail();
}

int Unlink(const char* path) {
    return AtExisting(path, [](const char* real) { return unlinkat(g_backing, real, 0); });
}

int RemoveDir(const char* path) {
    return AtExisting(path,
                      [](const char* real) { return unlinkat(g_backing, real, AT_REMOVEDIR); });
}

int SymLink(const char* target, const char* path) {
    Resolved link;
    if (const int error = NewName(path, link); error != 0) {
        return error;
    }
    if (link.exists) {
        return -EEXIST;
    }
    return symlinkat(target, g_backing, link.Path().c_str()) == 0 ? 0 : Fail();
}

// Resolves the two paths of a rename or a link: an existing one and a new name.
int FromAndTo(const char* from, const char* to, std::string& source, Resolved& target) {
    if (const int error = Existing(from, source); error != 0) {
        return error;
    }
    return NewName(to, target);
}

int Rename(const char* from, const char* to, unsigned int flags) {
    if ((flags & ~static_cast<unsigned>(RENAME_NOREPLACE)) != 0) {
        return -EINVAL;
    }
    std::string source;
    Resolved target;
    if (const int error = FromAndTo(from, to, source, target); error != 0) {
        return error;
    }
    if (target.exists && target.Path() == source) {
        // Another spelling of the same name: the name takes the new spelling.
        const std::string respelled =
            target.parent + "/" +
            std::string(std::string_view(to).substr(std::string_view(to).find_last_of('/') + 1));
        return renameat(g_backing, source.c_str(), g_backing, respelled.c_str()) == 0 ? 0 : Fail();
    }
    if (target.exists && (flags & RENAME_NOREPLACE) != 0) {
        return -EEXIST;
    }
    return renameat2(g_backing, source.c_str(), g_backing, target.Path().c_str(), flags) == 0
               ? 0
               : Fail();
}

int Link(const char* from, const char* to) {
    std::string source;
    Resolved target;
    if (const int error = FromAndTo(from, to, source, target); error != 0) {
        return error;
    }
    if (target.exists) {
        return -EEXIST;
    }
    return linkat(g_backing, source.c_str(), g_backing, target.Path().c_str(), 0) == 0 ? 0 : Fail();
}

int ChangeMode(const char* path, mode_t mode, fuse_file_info* fi) {
    return AtFileOrPath(
        path, fi, [&](int fd) { return fchmod(fd, mode); },
        [&](const char* real) { return fchmodat(g_backing, real, mode, 0); });
}

int ChangeOwner(const char* path, uid_t uid, gid_t gid, fuse_file_info* fi) {
    return AtFileOrPath(
        path, fi, [&](int fd) { return fchown(fd, uid, gid); },
        [&](const char* real) { return fchownat(g_backing, real, uid, gid, AT_SYMLINK_NOFOLLOW); });
}

int Truncate(const char* path, off_t size, fuse_file_info* fi) {
    return AtFileOrPath(
        path, fi, [&](int fd) { return ftruncate(fd, size); },
        [&](const char* real) {
            const int fd = openat(g_backing, real, O_WRONLY | O_CLOEXEC);
            if (fd < 0) {
                return -1;
            }
            const int result = ftruncate(fd, size);
            const int error = errno;
            close(fd);
            errno = error;
            return result;
        });
}

int SetTimes(const char* path, const timespec times[2], fuse_file_info* fi) {
    return AtFileOrPath(
        path, fi, [&](int fd) { return futimens(fd, times); },
        [&](const char* real) { return utimensat(g_backing, real, times, AT_SYMLINK_NOFOLLOW); });
}

int Open(const char* path, fuse_file_info* fi) {
    std::string real;
    if (const int error = Existing(path, real); error != 0) {
        return error;
    }
    const int fd = openat(g_backing, real.c_str(), (fi->flags & ~O_CREAT) | O_CLOEXEC);
    if (fd < 0) {
        return Fail();
    }
    fi->fh = static_cast<uint64_t>(fd);
    return 0;
}

int Create(const char* path, mode_t mode, fuse_file_info* fi) {
    Resolved target;
    if (const int error = NewName(path, target); error != 0) {
        return error;
    }
    const int fd = openat(g_backing, target.Path().c_str(), fi->flags | O_CREAT | O_CLOEXEC, mode);
    if (fd < 0) {
        return Fail();
    }
    fi->fh = static_cast<uint64_t>(fd);
    return 0;
}

int Read(const char*, char* buffer, size_t size, off_t offset, fuse_file_info* fi) {
    const ssize_t got = pread(static_cast<int>(fi->fh), buffer, size, offset);
    return got < 0 ? Fail() : static_cast<int>(got);
}

int Write(const char*, const char* buffer, size_t size, off_t offset, fuse_file_info* fi) {
    std::string flipped;
    if (g_flipAt >= offset && g_flipAt < offset + static_cast<off_t>(size)) {
        flipped.assign(buffer, size);
        flipped[static_cast<std::size_t>(g_flipAt - offset)] ^= '\xff';
        buffer = flipped.data();
    }
    const ssize_t put = pwrite(static_cast<int>(fi->fh), buffer, size, offset);
    return put < 0 ? Fail() : static_cast<int>(put);
}

int StatFs(const char*, struct statvfs* st) {
    return fstatvfs(g_backing, st) == 0 ? 0 : Fail();
}

int Flush(const char*, fuse_file_info*) {
    return 0;
}

int Release(const char*, fuse_file_info* fi) {
    close(static_cast<int>(fi->fh));
    return 0;
}

int FSync(const char*, int dataOnly, fuse_file_info* fi) {
    const int fd = static_cast<int>(fi->fh);
    return (dataOnly != 0 ? fdatasync(fd) : fsync(fd)) == 0 ? 0 : Fail();
}

void* Init(fuse_conn_info* connection, fuse_config* config) {
    // Every lookup goes to the file system: the kernel's own cache of names
    // compares them exactly and would not see other spellings.
    config->use_ino = 1;
    config->entry_timeout = 0;
    config->negative_timeout = 0;
    config->attr_timeout = 0;
    config->hard_remove = 1;
    if (g_flipAt >= 0) {
        // As over a local disk, the kernel keeps the pages written, for
        // later opens too, whatever the file's times say.
        config->kernel_cache = 1;
        connection->want &= ~static_cast<unsigned>(FUSE_CAP_AUTO_INVAL_DATA);
    }
    return nullptr;
}

const fuse_operations kOperations = [] {
    fuse_operations ops{};
    ops.getattr = GetAttr;
    ops.readlink = ReadLink;
    ops.mkdir = MakeDir;
    ops.unlink = Unlink;
    ops.rmdir = RemoveDir;
    ops.symlink = SymLink;
    ops.rename = Rename;
    ops.link = Link;
    ops.chmod = ChangeMode;
    ops.chown = ChangeOwner;
    ops.truncate = Truncate;
    ops.open = Open;
    ops.read = Read;
    ops.write = Write;
    ops.statfs = StatFs;
    ops.flush = Flush;
    ops.release = Release;
    ops.fsync = FSync;
    ops.readdir = ReadDir;
    ops.init = Init;
    ops.create = Create;
    ops.utimens = SetTimes;
    return ops;
}();

}  // namespace

int main(int argc, char* argv[]) {
    int first = 1;
    if (argc > 2 && std::string_view(argv[1]) == "--flip-byte") {
        g_flipAt = std::strtoll(argv[2], nullptr, 10);
        first = 3;
    }
    if (argc < first + 2 || g_flipAt < -1) {
        std::fprintf(stderr,
                     "usage: %s [--flip-byte N] BACKING_FOLDER MOUNT_POINT [fuse options]\n",
                     argv[0]);
        return 2;
    }
    g_backing = open(argv[first], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (g_backing < 0) {
        std::perror(argv[first]);
        return 1;
    }
    // fuse_main takes the program name, the mount point and the options.
    std::vector<char*> args;
    args.push_back(argv[0]);
    for (int i = first + 1; i < argc; ++i) {
        args.push_back(argv[i]);
    }
    const int result = fuse_main(static_cast<int>(args.size()), args.data(), &kOperations, nullptr);
    close(g_backing);
    return result;
}
