#include "inode_numbers.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_map>

#include "unique_fd.h"

namespace tessaly {
namespace {

bool HasOption(std::string_view options, std::string_view option) {
    while (!options.empty()) {
        const std::size_t comma = options.find(',');
        if (options.substr(0, comma) == option) {
            return true;
        }
        options = comma == std::string_view::npos ? std::string_view() : options.substr(comma + 1);
    }
    return false;
}

// The next field of a mountinfo line, separated by blanks (blanks inside a
// field are written as \040).
std::string_view NextField(std::string_view& line) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        line = {};
        return {};
    }
    line.remove_prefix(start);
    const std::size_t end = line.find(' ');
    const std::string_view field = line.substr(0, end);
    line = end == std::string_view::npos ? std::string_view() : line.substr(end);
    return field;
}

// What one line of /proc/self/mountinfo says: the mount's device, and
// whether its file system keeps inode numbers.
void ReadLine(std::string_view line, std::unordered_map<dev_t, bool>& known) {
    // ID PARENT MAJOR:MINOR ROOT MOUNT-POINT OPTIONS [TAGS...] - TYPE SOURCE SUPER-OPTIONS
    NextField(line);
    NextField(line);
    const std::string numbers(NextField(line));
    std::string_view field;
    do {
        field = NextField(line);
    } while (!field.empty() && field != "-");
    const std::string_view type = NextField(line);
    NextField(line);
    const std::string_view options = NextField(line);
    unsigned major = 0;
    unsigned minor = 0;
    if (!type.empty() && std::sscanf(numbers.c_str(), "%u:%u", &major, &minor) == 2) {
        known[makedev(major, minor)] = TypeKeepsInodeNumbers(type, options);
    }
}

// The mounts this process sees, read again whenever the kernel says that
// the table of mounts changed (a share mounted or unmounted since, whose
// device number may now stand for another file system).
class Mounts {
public:
    bool Keeps(dev_t device) {
        const std::lock_guard guard(m_lock);
        // A child process after fork() shares the parent's open table, and a
        // change one of them is told of is not told to the other: each
        // process opens its own.
        if (m_owner != getpid()) {
            m_table.Reset();
            m_owner = getpid();
        }
        if (!m_table.Valid() || Changed()) {
            Read();
        }
        const auto found = m_known.find(device);
        return found == m_known.end() || found->second;
    }

private:
    bool Changed() const {
        pollfd watch{m_table.Get(), POLLPRI, 0};
        return poll(&watch, 1, 0) > 0 && (watch.revents & (POLLPRI | POLLERR)) != 0;
    }

    void Read() {
        m_known.clear();
        if (!m_table.Valid()) {
            m_table.Reset(open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC));
            static_cast<void>(Changed());  // the table as read now is the one known
        }
        if (!m_table.Valid() || lseek(m_table.Get(), 0, SEEK_SET) != 0) {
            return;
        }
        std::string text;
        char buffer[16384];
        ssize_t got = 0;
        while ((got = read(m_table.Get(), buffer, sizeof buffer)) > 0) {
            text.append(buffer, static_cast<std::size_t>(got));
        }
        std::string_view rest = text;
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            ReadLine(rest.substr(0, end), m_known);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
    }

    std::mutex m_lock;
    pid_t m_owner = 0;  // the process that opened m_table
    UniqueFd m_table;
    std::unordered_map<dev_t, bool> m_known;
};

}  // namespace

bool TypeKeepsInodeNumbers(std::string_view type, std::string_view options) {
    // FUSE leaves the numbers to each file system, and most make them up
    // (sshfs, rclone, the exFAT and NTFS drivers); which do cannot be seen.
    if (type == "fuse" || type == "fuseblk" || type.starts_with("fuse.")) {
        return false;
    }
    // SMB gives the server's numbers unless mounted with noserverino.
    if (type == "cifs" || type == "smb3") {
        return !HasOption(options, "noserverino");
    }
    return true;
}

bool MayBeInode(const struct stat& st, std::uint64_t device, std::uint64_t inode) {
    // The table of mounts is asked only when the numbers differ.
    return (static_cast<std::uint64_t>(st.st_dev) == device &&
            static_cast<std::uint64_t>(st.st_ino) == inode) ||
           !KeepsInodeNumbers(st.st_dev);
}

bool SameUnchangedFile(const struct stat& now, const struct stat& then) {
    return now.st_size == then.st_size && now.st_mtim.tv_sec == then.st_mtim.tv_sec &&
           now.st_mtim.tv_nsec == then.st_mtim.tv_nsec && MayBeInode(now, then.st_dev, then.st_ino);
}

bool KeepsInodeNumbers(dev_t device) {
    static Mounts mounts;
    return mounts.Keeps(device);
}

}  // namespace tessaly
