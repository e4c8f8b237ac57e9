// A file system for tests and benchmarks that behaves like a network share:
// it mirrors a backing folder, answers every request only after a fixed
// delay (a round trip to the server), serves several requests at once on
// several threads, and can make up a new inode number at every look-up of
// a name, as sshfs and SMB mounted with noserverino do.
//
//   tessaly_share_fs BACKING MOUNT_POINT [--delay-us N] [--made-up-inodes]
//                    [--refuse-rename N] [--log-reads] [fuse options, e.g. -o fsname=NAME]
//
// When it is unmounted it writes "in flight at most N" to its standard
// error: the most requests it was answering at one time, which tells a test
// whether a client kept several requests in flight. A look at the name
// ".count-in-flight-from-here" in any folder (never there) starts that
// count again.
//
// --log-reads writes "read PATH" to its standard error each time a file is
// opened for reading, PATH relative to the backing folder: what a test
// counts to see that a file was read once, or not again.
//
// --refuse-rename N refuses the N-th rename (counted from 1) with EIO, as a
// share that drops one request midway. Like many shares it offers no
// unnamed files, no clones and no copy inside the server.

#define FUSE_USE_VERSION 34

#include <dirent.h>
#include <fcntl.h>
#include <fuse_lowlevel.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

int g_backing = -1;  // the backing folder, opened before the mount
std::chrono::microseconds g_delay{0};
bool g_madeUpInodes = false;
long g_refuseRename = 0;  // the rename to refuse, or 0
bool g_logReads = false;
std::mutex g_logLock;
std::atomic<long> g_renames{0};
constexpr const char* kCountFromHere = ".count-in-flight-from-here";
std::atomic<int> g_inFlight{0};      // requests being answered now
std::atomic<int> g_mostInFlight{0};  // the most there ever were

// What the kernel knows a node by: a path below the backing folder ("." for
// the root) and how many look-ups it has not yet forgotten.
struct Node {
    std::string path;
    std::uint64_t lookups = 0;
};

std::mutex g_lock;
std::unordered_map<fuse_ino_t, Node> g_nodes;
std::unordered_map<std::string, fuse_ino_t>
    g_byPath;  // the node of each path, without made-up inodes
fuse_ino_t g_next = FUSE_ROOT_ID + 1;

// The round trip every answer waits for.
void RoundTrip() {
    const int now = ++g_inFlight;
    int most = g_mostInFlight.load();
    while (now > most && !g_mostInFlight.compare_exchange_weak(most, now)) {
    }
    if (g_delay.count() > 0) {
        std::this_thread::sleep_for(g_delay);
    }
    --g_inFlight;
}

std::string PathOf(fuse_ino_t ino) {
    if (ino == FUSE_ROOT_ID) {
        return ".";
    }
    const std::lock_guard lock(g_lock);
    const auto found = g_nodes.find(ino);
    return found == g_nodes.end() ? std::string() : found->second.path;
}

std::string Child(fuse_ino_t parent, const char* name) {
    const std::string folder = PathOf(parent);
    if (folder.empty()) {
        return {};
    }
    return folder == "." ? std::string(name) : folder + "/" + name;
}

// A node for path, counted as looked up once more; its inode number is made
// up anew at each look-up when so asked.
fuse_ino_t NodeFor(const std::string& path) {
    const std::lock_guard lock(g_lock);
    if (!g_madeUpInodes) {
        const auto known = g_byPath.find(path);
        if (known != g_byPath.end()) {
            ++g_nodes[known->second].lookups;
            return known->second;
        }
    }
    const fuse_ino_t ino = g_next++;
    g_nodes[ino] = {path, 1};
    if (!g_madeUpInodes) {
        g_byPath[path] = ino;
    }
    return ino;
}

void Forget(fuse_ino_t ino, std::uint64_t count) {
    const std::lock_guard lock(g_lock);
    const auto found = g_nodes.find(ino);
    if (found == g_nodes.end() || (found->second.lookups -= count) > 0) {
        return;
    }
    const auto byPath = g_byPath.find(found->second.path);
    if (byPath != g_byPath.end() && byPath->second == ino) {
        g_byPath.erase(byPath);
    }
    g_nodes.erase(found);
}

// Every node at from or below it now stands at to or below it.
void Moved(const std::string& from, const std::string& to) {
    const std::lock_guard lock(g_lock);
    const std::string below = from + "/";
    for (auto& [ino, node] : g_nodes) {
        if (node.path == from || node.path.compare(0, below.size(), below) == 0) {
            const std::string old = node.path;
            node.path = to + node.path.substr(from.size());
            const auto byPath = g_byPath.find(old);
            if (byPath != g_byPath.end() && byPath->second == ino) {
                g_byPath.erase(byPath);
                g_byPath[node.path] = ino;
            }
        }
    }
}

// The name path is gone: a file made there later is another node.
void Gone(const std::string& path) {
    const std::lock_guard lock(g_lock);
    g_byPath.erase(path);
}

// The status of path in the backing folder as this file system tells it.
int StatOf(const std::string& path, fuse_ino_t ino, struct stat& st) {
    if (fstatat(g_backing, path.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno;
    }
    if (g_madeUpInodes) {
        st.st_ino = ino;
    }
    return 0;
}

void ReplyEntry(fuse_req_t req, const std::string& path) {
    fuse_entry_param entry{};
    entry.ino = NodeFor(path);
    if (const int error = StatOf(path, entry.ino, entry.attr); error != 0) {
        Forget(entry.ino, 1);
        fuse_reply_err(req, error);
        return;
    }
    fuse_reply_entry(req, &entry);
}

void Lookup(fuse_req_t req, fuse_ino_t parent, const char* name) {
    RoundTrip();
    if (std::strcmp(name, kCountFromHere) == 0) {
        g_mostInFlight = 0;
        fuse_reply_err(req, ENOENT);
        return;
    }
    const std::string path = Child(parent, name);
    struct stat st {};
    if (path.empty() || fstatat(g_backing, path.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        fuse_reply_err(req, path.empty() ? ESTALE : errno);
        return;
    }
    ReplyEntry(req, path);
}

void ForgetOne(fuse_req_t req, fuse_ino_t ino, std::uint64_t count) {
    Forget(ino, count);
    fuse_reply_none(req);
}

void ForgetMany(fuse_req_t req, std::size_t count, fuse_forget_data* forgets) {
    for (std::size_t i = 0; i < count; ++i) {
        Forget(forgets[i].ino, forgets[i].nlookup);
    }
    fuse_reply_none(req);
}

void GetAttr(fuse_req_t req, fuse_ino_t ino, fuse_file_info* fi) {
    RoundTrip();
    struct stat st {};
    int error = 0;
    if (fi != nullptr) {
        error = fstat(static_cast<int>(fi->fh), &st) == 0 ? 0 : errno;
        if (g_madeUpInodes) {
            st.st_ino = ino;
        }
    } else {
        const std::string path = PathOf(ino);
        error = path.empty() ? ESTALE : StatOf(path, ino, st);
    }
    if (error != 0) {
        fuse_reply_err(req, error);
        return;
    }
    fuse_reply_attr(req, &st, 0);
}

void SetAttr(fuse_req_t req, fuse_ino_t ino, struct stat* attr, int set, fuse_file_info* fi) {
    RoundTrip();
    const std::string path = PathOf(ino);
    if (path.empty()) {
        fuse_reply_err(req, ESTALE);
        return;
    }
    const int fd = fi != nullptr ? static_cast<int>(fi->fh) : -1;
    int result = 0;
    if ((set & FUSE_SET_ATTR_MODE) != 0 && result == 0) {
        result = fd >= 0 ? fchmod(fd, attr->st_mode & 07777)
                         : fchmodat(g_backing, path.c_str(), attr->st_mode & 07777, 0);
    }
    if ((set & FUSE_SET_ATTR_SIZE) != 0 && result == 0) {
        if (fd >= 0) {
            result = ftruncate(fd, attr->st_size);
        } else {
            const int file = openat(g_backing, path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
            result = file < 0 ? -1 : ftruncate(file, attr->st_size);
            const int saved = errno;
            if (file >= 0) {
                close(file);
            }
            errno = saved;
        }
    }
    if ((set & (FUSE_SET_ATTR_ATIME | FUSE_SET_ATTR_MTIME)) != 0 && result == 0) {
        timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_OMIT}};
        if ((set & FUSE_SET_ATTR_ATIME_NOW) != 0) {
            times[0].tv_nsec = UTIME_NOW;
        } else if ((set & FUSE_SET_ATTR_ATIME) != 0) {
            times[0] = attr->st_atim;
        }
        if ((set & FUSE_SET_ATTR_MTIME_NOW) != 0) {
            times[1].tv_nsec = UTIME_NOW;
        } else if ((set & FUSE_SET_ATTR_MTIME) != 0) {
            times[1] = attr->st_mtim;
        }
        result = fd >= 0 ? futimens(fd, times)
                         : utimensat(g_backing, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
    }
    if (result != 0) {
        fuse_reply_err(req, errno);
        return;
    }
    struct stat st {};
    if (const int error = StatOf(path, ino, st); error != 0) {
        fuse_reply_err(req, error);
        return;
    }
    fuse_reply_attr(req, &st, 0);
}

void ReadLink(fuse_req_t req, fuse_ino_t ino) {
    RoundTrip();
    std::vector<char> target(PATH_MAX + 1);
    const ssize_t length =
        readlinkat(g_backing, PathOf(ino).c_str(), target.data(), target.size() - 1);
    if (length < 0) {
        fuse_reply_err(req, errno);
        return;
    }
    target[static_cast<std::size_t>(length)] = '\0';
    fuse_reply_readlink(req, target.data());
}

void MakeDir(fuse_req_t req, fuse_ino_t parent, const char* name, mode_t mode) {
    RoundTrip();
    const std::string path = Child(parent, name);
    if (mkdirat(g_backing, path.c_str(), mode) != 0) {
        fuse_reply_err(req, errno);
        return;
    }
    ReplyEntry(req, path);
}

void SymLink(fuse_req_t req, const char* target, fuse_ino_t parent, const char* name) {
    RoundTrip();
    const std::string path = Child(parent, name);
    if (symlinkat(target, g_backing, path.c_str()) != 0) {
        fuse_reply_err(req, errno);
        return;
    }
    ReplyEntry(req, path);
}

void Remove(fuse_req_t req, fuse_ino_t parent, const char* name, int flags) {
    RoundTrip();
    const std::string path = Child(parent, name);
    if (unlinkat(g_backing, path.c_str(), flags) != 0) {
        fuse_reply_err(req, errno);
        return;
    }
    Gone(path);
    fuse_reply_err(req, 0);
}

void Unlink(fuse_req_t req, fuse_ino_t parent, const char* name) {
    Remove(req, parent, name, 0);
}

void RemoveDir(fuse_req_t req, fuse_ino_t parent, const char* name) {
    Remove(req, parent, name, AT_REMOVEDIR);
}

void Rename(fuse_req_t req, fuse_ino_t parent, const char* name, fuse_ino_t newParent,
            const char* newName, unsigned int flags) {
    RoundTrip();
    if (++g_renames == g_refuseRename) {
        fuse_reply_err(req, EIO);
        return;
    }
    const std::string from = Child(parent, name);
    const std::string to = Child(newParent, newName);
    if (renameat2(g_backing, from.c_str(), g_backing, to.c_str(), flags) != 0) {
        fuse_reply_err(req, errno);
        return;
    }
    if ((flags & RENAME_EXCHANGE) == 0) {
        Moved(from, to);
    }
    fuse_reply_err(req, 0);
}

void Link(fuse_req_t req, fuse_ino_t ino, fuse_ino_t newParent, const char* newName) {
    RoundTrip();
    const std::string path = Child(newParent, newName);
    if (linkat(g_backing, PathOf(ino).c_str(), g_backing, path.c_str(), 0) != 0) {
        fuse_reply_err(req, errno);
        return;
    }
    ReplyEntry(req, path);
}

void Open(fuse_req_t req, fuse_ino_t ino, fuse_file_info* fi) {
    RoundTrip();
    const int fd = openat(g_backing, PathOf(ino).c_str(),
                          (fi->flags & ~(O_CREAT | O_EXCL | O_NOFOLLOW)) | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        fuse_reply_err(req, errno);
        return;
    }
    if (g_logReads && (fi->flags & O_ACCMODE) == O_RDONLY) {
        const std::lock_guard<std::mutex> lock(g_logLock);
        std::fprintf(stderr, "read %s\n", PathOf(ino).c_str());
        std::fflush(stderr);
    }
    fi->fh = static_cast<std::uint64_t>(fd);
    fuse_reply_open(req, fi);
}

void Create(fuse_req_t req, fuse_ino_t parent, const char* name, mode_t mode, fuse_file_info* fi) {
    RoundTrip();
    const std::string path = Child(parent, name);
    const int fd =
        openat(g_backing, path.c_str(), fi->flags | O_CREAT | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0) {
        fuse_reply_err(req, errno);
        return;
    }
    fi->fh = static_cast<std::uint64_t>(fd);
    fuse_entry_param entry{};
    entry.ino = NodeFor(path);
    if (const int error = StatOf(path, entry.ino, entry.attr); error != 0) {
        Forget(entry.ino, 1);
        close(fd);
        fuse_reply_err(req, error);
        return;
    }
    fuse_reply_create(req, &entry, fi);
}

void Read(fuse_req_t req, fuse_ino_t, std::size_t size, off_t offset, fuse_file_info* fi) {
    RoundTrip();
    std::vector<char> buffer(size);
    const ssize_t got = pread(static_cast<int>(fi->fh), buffer.data(), size, offset);
    if (got < 0) {
        fuse_reply_err(req, errno);
        return;
    }
    fuse_reply_buf(req, buffer.data(), static_cast<std::size_t>(got));
}

void Write(fuse_req_t req, fuse_ino_t, const char* data, std::size_t size, off_t offset,
           fuse_file_info* fi) {
    RoundTrip();
    const ssize_t written = pwrite(static_cast<int>(fi->fh), data, size, offset);
    if (written < 0) {
        fuse_reply_err(req, errno);
        return;
    }
    fuse_reply_write(req, static_cast<std::size_t>(written));
}

void Flush(fuse_req_t req, fuse_ino_t, fuse_file_info*) {
    RoundTrip();
    fuse_reply_err(req, 0);
}

void Release(fuse_req_t req, fuse_ino_t, fuse_file_info* fi) {
    close(static_cast<int>(fi->fh));
    fuse_reply_err(req, 0);
}

void FSync(fuse_req_t req, fuse_ino_t, int dataOnly, fuse_file_info* fi) {
    RoundTrip();
    const int fd = static_cast<int>(fi->fh);
    fuse_reply_err(req, (dataOnly != 0 ? fdatasync(fd) : fsync(fd)) == 0 ? 0 : errno);
}

// An open folder: its entries, read at once.
struct Listing {
    std::vector<std::pair<std::string, struct stat>> entries;
};

void OpenDir(fuse_req_t req, fuse_ino_t ino, fuse_file_info* fi) {
    RoundTrip();
    const int fd = openat(g_backing, PathOf(ino).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* stream = fd < 0 ? nullptr : fdopendir(fd);
    if (stream == nullptr) {
        const int error = errno;
        if (fd >= 0) {
            close(fd);
        }
        fuse_reply_err(req, error);
        return;
    }
    auto* listing = new Listing;
    while (const dirent* item = readdir(stream)) {
        struct stat st {};
        // A made-up number too, but never 0: readers skip such entries.
        st.st_ino = g_madeUpInodes ? listing->entries.size() + 2 : item->d_ino;
        st.st_mode = static_cast<mode_t>(DTTOIF(item->d_type));
        listing->entries.emplace_back(item->d_name, st);
    }
    closedir(stream);
    fi->fh = reinterpret_cast<std::uintptr_t>(listing);
    fuse_reply_open(req, fi);
}

void ReadDir(fuse_req_t req, fuse_ino_t, std::size_t size, off_t offset, fuse_file_info* fi) {
    RoundTrip();
    const auto* listing = reinterpret_cast<const Listing*>(fi->fh);
    std::vector<char> buffer(size);
    std::size_t used = 0;
    for (std::size_t i = static_cast<std::size_t>(offset); i < listing->entries.size(); ++i) {
        const auto& [name, st] = listing->entries[i];
        const std::size_t need = fuse_add_direntry(req, buffer.data() + used, size - used,
                                                   name.c_str(), &st, static_cast<off_t>(i + 1));
        if (need > size - used) {
            break;
        }
        used += need;
    }
    fuse_reply_buf(req, buffer.data(), used);
}

void ReleaseDir(fuse_req_t req, fuse_ino_t, fuse_file_info* fi) {
    delete reinterpret_cast<Listing*>(fi->fh);
    fuse_reply_err(req, 0);
}

void StatFs(fuse_req_t req, fuse_ino_t) {
    RoundTrip();
    struct statvfs st {};
    if (fstatvfs(g_backing, &st) != 0) {
        fuse_reply_err(req, errno);
        return;
    }
    fuse_reply_statfs(req, &st);
}

void Init(void*, fuse_conn_info* conn) {
    // Like a share, with no cache of written pages: every write is a request.
    conn->want &= ~static_cast<unsigned>(FUSE_CAP_WRITEBACK_CACHE);
}

// Takes this program's own options out of argv, leaving FUSE's.
bool TakeOptions(int& argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--delay-us" && i + 1 < argc) {
            g_delay = std::chrono::microseconds(std::atol(argv[++i]));
        } else if (arg == "--made-up-inodes") {
            g_madeUpInodes = true;
        } else if (arg == "--refuse-rename" && i + 1 < argc) {
            g_refuseRename = std::atol(argv[++i]);
        } else if (arg == "--log-reads") {
            g_logReads = true;
        } else if (arg == "-f") {
            // It always stays in the foreground.
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return argc >= 3;
}

}  // namespace

int main(int argc, char** argv) {
    if (!TakeOptions(argc, argv)) {
        std::fprintf(stderr,
                     "usage: %s BACKING MOUNT_POINT [--delay-us N] [--made-up-inodes] "
                     "[--refuse-rename N] [--log-reads] [fuse options]\n",
                     argv[0]);
        return 2;
    }
    g_backing = open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (g_backing < 0) {
        std::perror(argv[1]);
        return 1;
    }
    // The backing folder is taken out; FUSE parses the rest.
    const char* mountPoint = argv[2];
    std::vector<char*> args = {argv[0]};
    for (int i = 3; i < argc; ++i) {
        args.push_back(argv[i]);
    }
    fuse_args fuseArgs = FUSE_ARGS_INIT(static_cast<int>(args.size()), args.data());

    fuse_lowlevel_ops ops{};
    ops.init = Init;
    ops.lookup = Lookup;
    ops.forget = ForgetOne;
    ops.forget_multi = ForgetMany;
    ops.getattr = GetAttr;
    ops.setattr = SetAttr;
    ops.readlink = ReadLink;
    ops.mkdir = MakeDir;
    ops.symlink = SymLink;
    ops.unlink = Unlink;
    ops.rmdir = RemoveDir;
    ops.rename = Rename;
    ops.link = Link;
    ops.open = Open;
    ops.create = Create;
    ops.read = Read;
    ops.write = Write;
    ops.flush = Flush;
    ops.release = Release;
    ops.fsync = FSync;
    ops.opendir = OpenDir;
    ops.readdir = ReadDir;
    ops.releasedir = ReleaseDir;
    ops.statfs = StatFs;

    fuse_session* session = fuse_session_new(&fuseArgs, &ops, sizeof(ops), nullptr);
    if (session == nullptr) {
        return 1;
    }
    int status = 1;
    if (fuse_set_signal_handlers(session) == 0) {
        if (fuse_session_mount(session, mountPoint) == 0) {
            // Several threads serve requests, as a server answers several
            // clients' requests at once.
            fuse_loop_config config{};
            config.clone_fd = 0;
            config.max_idle_threads = 16;
            status = fuse_session_loop_mt(session, &config) == 0 ? 0 : 1;
            fuse_session_unmount(session);
        }
        fuse_remove_signal_handlers(session);
    }
    fuse_session_destroy(session);
    fuse_opt_free_args(&fuseArgs);
    std::fprintf(stderr, "in flight at most %d\n", g_mostInFlight.load());
    return status;
}
