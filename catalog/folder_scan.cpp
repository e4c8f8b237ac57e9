#include "folder_scan.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <limits>
#include <memory>
#include <vector>

#include "entry_lookups.h"
#include "long_path.h"
#include "media_files.h"
#include "pattern_match.h"
#include "text_routines.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// A stream of the entries of a folder; its descriptor goes with it.
DirHandle StreamOf(int fd) {
    DIR* dir = fd < 0 ? nullptr : fdopendir(fd);
    if (dir == nullptr && fd >= 0) {
        const int error = errno;
        close(fd);
        errno = error;
    }
    return DirHandle(dir);
}

// The folder at a path of any length, to read: a file is not a folder.
DirHandle OpenFolder(const std::string& folder) {
    return StreamOf(OpenFolderPath(folder, O_RDONLY));
}

// A stream of the folder dir is open on, read from its start. (A folder
// that may be read but not entered is read so too.)
DirHandle ReopenFolder(int dir) {
    DirHandle stream = StreamOf(fcntl(dir, F_DUPFD_CLOEXEC, 0));
    if (stream) {
        rewinddir(stream.get());
    }
    return stream;
}

bool IsDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// A real folder, never a link to one: links are not followed by the walk.
bool IsFolderEntry(DIR* dir, const dirent* entry) {
    if (entry->d_type != DT_UNKNOWN) {
        return entry->d_type == DT_DIR;
    }
    struct stat st {};
    return fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

// The time text of a date and a time of day.
TimeText TimeTextOf(int year, int month, int day, int hour, int minute, int second) {
    return {year, month, day, hour, minute, second};
}

// The patterns of a scan, each looked at once, with the rule for hidden names.
class NameFilter {
public:
    explicit NameFilter(const ScanPatterns& patterns) {
        const CodePage codePage = ActiveCodePage();
        m_matchers.reserve(patterns.List().size());
        for (const std::string& pattern : patterns.List()) {
            m_matchers.push_back({PatternMatcher(pattern, codePage), pattern.starts_with('.')});
        }
    }

    [[nodiscard]] bool Takes(std::string_view name) const {
        const bool hidden = name.starts_with('.');
        for (const Matcher& matcher : m_matchers) {
            if ((!hidden || matcher.takesHidden) && matcher.pattern.Matches(name)) {
                return true;
            }
        }
        return false;
    }

private:
    struct Matcher {
        PatternMatcher pattern;
        bool takesHidden;
    };
    std::vector<Matcher> m_matchers;
};

void NoteProblem(FileCatalog& catalog, std::string path, int error) {
    catalog.problems.push_back({std::move(path), error});
}

// Reads the next entry; at the end, notes a read error of the folder.
const dirent* NextEntry(DIR* dir, FileCatalog& catalog, const std::string& folder) {
    errno = 0;
    const dirent* entry = readdir(dir);
    if (entry == nullptr && errno != 0 && LeavesSomethingOut(errno)) {
        NoteProblem(catalog, folder, errno);
    }
    return entry;
}

}  // namespace

std::int64_t InstantOf(const timespec& time) {
    constexpr std::int64_t kPerSecond = 1000000000;
    constexpr std::int64_t kMaxSeconds = std::numeric_limits<std::int64_t>::max() / kPerSecond - 1;
    // Beyond about 292 years from 1970 an instant saturates; the order of
    // such files among each other is then by folder and name.
    const std::int64_t seconds = std::clamp<std::int64_t>(time.tv_sec, -kMaxSeconds, kMaxSeconds);
    return seconds * kPerSecond + time.tv_nsec;
}

std::uint64_t FileIdentityOf(const struct stat& st) {
    // Each part is stirred in with the finaliser of splitmix64, so that files
    // that differ in any one part differ all over.
    const auto stir = [](std::uint64_t x) {
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
        return x ^ (x >> 31);
    };
    std::uint64_t key = 0x9E3779B97F4A7C15ULL;
    for (const std::uint64_t part :
         {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::uint64_t>(st.st_size), static_cast<std::uint64_t>(InstantOf(st.st_mtim)),
          static_cast<std::uint64_t>(InstantOf(st.st_ctim))}) {
        key = stir(key ^ stir(part + 0x9E3779B97F4A7C15ULL));
    }
    return key != 0 ? key : 1;
}

TimeText FormatModifiedTime(time_t seconds) {
    struct tm local {};
    if (localtime_r(&seconds, &local) == nullptr) {
        return "0000/00/00 00:00:00";  // a time the calendar cannot show
    }
    return TimeTextOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                      local.tm_min, local.tm_sec);
}

TimeText ModifiedTimeIn(const std::string& folder, const std::string& name) {
    const UniqueFd dir(OpenFolderPath(folder));
    struct stat st {};
    if (!dir.Valid() || fstatat(dir.Get(), name.c_str(), &st, 0) != 0 || !S_ISREG(st.st_mode)) {
        return {};
    }
    return FormatModifiedTime(st.st_mtim.tv_sec);
}

namespace {

// ListFolder of the folder dir reads, whose path is folder.
void ListOpenFolder(FileCatalog& catalog, const DirHandle& dir, const std::string& folder,
                    const ScanPatterns& patterns, bool withStamps, FileTimes times) {
    // The matching names go into the catalog in the order the file system
    // delivers them, all sharing one copy of the folder's text, and...
    const NameFilter filter(patterns);
    const SharedText sharedFolder(folder);
    const std::size_t first = catalog.entries.size();
    const int dirFd = dirfd(dir.get());
    EntryLookups lookups(dirFd, withStamps);
    // With the times left for later, the files the listing calls regular
    // are kept without a lookup, once the first of them has shown that the
    // folder's files can be looked up at all; only the others are handed to
    // the lookups, so where each of those lies is kept.
    const bool mapped = times == FileTimes::Later && !withStamps;
    bool later = mapped;
    bool probed = false;
    std::vector<bool> unlooked;
    std::vector<std::size_t> handed;
    while (const dirent* entry = NextEntry(dir.get(), catalog, folder)) {
        if (IsDotOrDotDot(entry->d_name) || entry->d_type == DT_DIR) {
            continue;
        }
        const std::string_view name(entry->d_name);
        if (!filter.Takes(name)) {
            continue;
        }
        const unsigned char kind = entry->d_type;
        if (later && kind == DT_REG && !probed) {
            struct stat st {};
            if (fstatat(dirFd, entry->d_name, &st, 0) != 0) {
                if (!LeavesSomethingOut(errno)) {
                    continue;  // gone already: the next one shows it
                }
                later = false;
            }
            probed = true;
        }
        if (later && kind != DT_REG && kind != DT_LNK && kind != DT_UNKNOWN) {
            continue;  // a device, pipe or socket is never listed
        }
        catalog.Append({sharedFolder, name, name, {}});
        if (mapped) {
            unlooked.push_back(later && kind == DT_REG);
            if (unlooked.back()) {
                continue;
            }
            handed.push_back(catalog.entries.size() - 1 - first);
        }
        lookups.Add(catalog.entries.back());
    }
    // ...each is looked up, and whatever is not a regular file leaves again;
    // the others keep their order.
    for (const LookupFailure& failure : lookups.Finish()) {
        const std::size_t at = mapped ? handed[failure.index] : failure.index;
        NoteProblem(catalog, JoinPath(folder, catalog.entries[first + at].name), failure.error);
    }
    std::size_t kept = first;
    for (std::size_t i = 0; first + i < catalog.entries.size(); ++i) {
        if (catalog.entries[first + i].identity != 0 || (mapped && unlooked[i])) {
            if (kept != first + i) {
                catalog.entries[kept] = std::move(catalog.entries[first + i]);
            }
            if (withStamps) {
                catalog.stamps.push_back(lookups.Stamp(i));
            }
            ++kept;
        }
    }
    catalog.entries.erase(catalog.entries.begin() + static_cast<std::ptrdiff_t>(kept),
                          catalog.entries.end());
    catalog.count += static_cast<std::int32_t>(kept - first);
}

// A folder as the walk recognises it: its device and inode.
struct FolderKey {
    dev_t device;
    ino_t inode;
    bool operator==(const FolderKey&) const = default;
};

// Folders this many levels above the one being walked stay open; deeper in
// the tree each is closed while the walk is below it, and found again from
// its subfolder, so that no depth runs out of descriptors.
constexpr int kOpenLevels = 64;

// Walks the folder open as dir, whose path is folder and which is `depth`
// levels below the top, as ScanTree does. Each subfolder is entered relative
// to its parent, never through a link, so that the depth of a path is no
// limit. Afterwards dir is open on the folder still (or again), or invalid
// when the folder could not be found again.
void WalkTree(FileCatalog& catalog, UniqueFd& dir, const std::string& folder,
              const ScanPatterns& patterns, bool withStamps, FileTimes times, int depth,
              const std::vector<FolderKey>& leftOut) {
    std::vector<std::string> subfolders;
    {
        const DirHandle stream = ReopenFolder(dir.Get());
        if (!stream) {
            if (LeavesSomethingOut(errno)) {
                NoteProblem(catalog, folder, errno);
            }
            return;
        }
        const bool takesHidden = patterns.TakesHidden();
        while (const dirent* entry = NextEntry(stream.get(), catalog, folder)) {
            if (!IsDotOrDotDot(entry->d_name) && (takesHidden || entry->d_name[0] != '.') &&
                IsFolderEntry(stream.get(), entry)) {
                subfolders.emplace_back(entry->d_name);
            }
        }
    }
    struct stat self {};
    const bool letGo = depth >= kOpenLevels && !subfolders.empty();
    if (letGo && fstat(dir.Get(), &self) != 0) {
        NoteProblem(catalog, folder, errno);
        return;
    }
    for (const std::string& name : subfolders) {
        const std::string path = JoinPath(folder, name);
        UniqueFd sub(
            openat(dir.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!sub.Valid()) {
            if (LeavesSomethingOut(errno)) {
                NoteProblem(catalog, path, errno);
            }
            continue;
        }
        if (struct stat st{}; !leftOut.empty() && fstat(sub.Get(), &st) == 0 &&
                              std::find(leftOut.begin(), leftOut.end(),
                                        FolderKey{st.st_dev, st.st_ino}) != leftOut.end()) {
            continue;
        }
        if (letGo) {
            dir.Reset();
        }
        WalkTree(catalog, sub, path, patterns, withStamps, times, depth + 1, leftOut);
        if (!letGo) {
            continue;
        }
        // Back up through the subfolder, when it is still below this folder;
        // else by the path. A folder gone meanwhile has nothing more to
        // give; one moved away or replaced since leaves its rest unread.
        struct stat now {};
        const auto isSelf = [&] {
            return fstat(dir.Get(), &now) == 0 && now.st_dev == self.st_dev &&
                   now.st_ino == self.st_ino;
        };
        if (sub.Valid()) {
            dir.Reset(openat(sub.Get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        }
        if (!dir.Valid() || !isSelf()) {
            dir.Reset(OpenFolderPath(folder, O_RDONLY));
            if (!dir.Valid()) {
                if (LeavesSomethingOut(errno)) {
                    NoteProblem(catalog, folder, errno);
                }
                return;
            }
            if (!isSelf()) {
                dir.Reset();
                NoteProblem(catalog, folder, ENOENT);
                return;
            }
        }
    }
    const DirHandle stream = ReopenFolder(dir.Get());
    if (!stream) {
        if (LeavesSomethingOut(errno)) {
            NoteProblem(catalog, folder, errno);
        }
        return;
    }
    ListOpenFolder(catalog, stream, folder, patterns, withStamps, times);
}

}  // namespace

std::int32_t ListFolder(FileCatalog& catalog, const std::string& folder,
                        const ScanPatterns& patterns, bool withStamps, FileTimes times) {
    const DirHandle dir = OpenFolder(folder);
    if (!dir) {
        if (LeavesSomethingOut(errno)) {
            NoteProblem(catalog, folder, errno);
        }
        return catalog.count;
    }
    ListOpenFolder(catalog, dir, folder, patterns, withStamps, times);
    return catalog.count;
}

void ScanTree(FileCatalog& catalog, const std::string& folder, const ScanPatterns& patterns,
              bool withStamps, FileTimes times, const std::vector<std::string>& leftOut) {
    std::vector<FolderKey> keys;
    for (const std::string& path : leftOut) {
        if (struct stat st{}; stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            keys.push_back({st.st_dev, st.st_ino});
        }
    }
    UniqueFd dir(OpenFolderPath(folder, O_RDONLY));
    if (!dir.Valid()) {
        if (LeavesSomethingOut(errno)) {
            NoteProblem(catalog, folder, errno);
        }
        return;
    }
    WalkTree(catalog, dir, folder, patterns, withStamps, times, 0, keys);
}

std::int32_t ScanFolder(FileCatalog& catalog, std::string_view folder, const ScanPatterns& patterns,
                        int recursive, bool withStamps, FileTimes times,
                        const std::vector<std::string>& leftOut) {
    catalog.count = 0;
    catalog.Clear();
    const std::vector<std::string>& list = patterns.List();
    if (std::none_of(list.begin(), list.end(), [](const std::string& pattern) {
            return !pattern.empty() && pattern.find(kSeparator) == std::string::npos;
        })) {
        return 0;  // such patterns match no file name
    }
    const std::string root(folder);
    if (recursive == 0) {
        ListFolder(catalog, root, patterns, withStamps, times);
    } else if (recursive == 1) {
        ScanTree(catalog, root, patterns, withStamps, times, leftOut);
    }
    if (patterns.SidecarsWithShots()) {
        KeepSidecarsWithTheirShots(catalog);
    }
    return catalog.count;
}

}  // namespace tessaly
