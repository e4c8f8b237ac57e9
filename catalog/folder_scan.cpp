#include "folder_scan.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "long_path.h"
#include "media_files.h"
#include "pattern_match.h"
#include "round_trips.h"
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

// Folders this large are looked up by two threads: the lookups are nearly all
// of a scan's time, and they run side by side in the kernel.
constexpr std::size_t kParallelLookups = 4096;
// On a share, where each lookup waits for a round trip, this many are kept in
// flight in a folder of more than a few files.
constexpr std::size_t kLookupsInFlight = 16;
constexpr std::size_t kRoundTripsInFlight = 32;

// Whether a failure to reach a path means something is there that the scan
// could not take: not when it is simply gone (or a link leads nowhere).
bool LeavesSomethingOut(int error) {
    return error != ENOENT && error != ENOTDIR && error != ELOOP;
}

// The modification times of one folder's files as FormatModifiedTime shows
// them, with the C library asked about each UTC day only twice, at its first
// and its last second: when those show two times a day apart to the second,
// the clocks did not change that day, and every time of it is counted on
// from the first. (Here, as for capture times, a change of the clocks is
// taken never to be undone within the same day.) The times of a day on
// which the clocks changed, and of years beyond four digits, are each
// asked for. One per thread and pass.
class LocalDays {
public:
    explicit LocalDays(std::size_t files)
        : m_days(std::bit_ceil(std::clamp<std::size_t>(files, 16, 4096))) {}

    TimeText Format(time_t seconds) {
        constexpr std::int64_t kDay = 86400;
        constexpr std::int64_t kFarthest = std::int64_t{1} << 50;  // far beyond year 9999
        const std::int64_t t = seconds;
        if (t < -kFarthest || t > kFarthest) {
            return FormatModifiedTime(seconds);
        }
        const std::int64_t number = t / kDay - (t % kDay < 0 ? 1 : 0);
        Day& day = m_days[static_cast<std::size_t>(number) & (m_days.size() - 1)];
        if (!day.known || day.number != number) {
            day = Learn(number * kDay);
            day.number = number;
        }
        if (!day.even) {
            return FormatModifiedTime(seconds);
        }
        std::int64_t into = day.startSeconds + (t - number * kDay);
        const Date* date = &day.start;
        if (into >= kDay) {
            into -= kDay;
            date = &day.next;
        }
        const int of = static_cast<int>(into);
        return TimeTextOf(date->year, date->month, date->day, of / 3600, of / 60 % 60, of % 60);
    }

private:
    struct Date {
        int year = 0;
        int month = 0;  // 1 to 12
        int day = 0;
    };
    struct Day {
        bool known = false;
        bool even = false;        // the clocks did not change that day
        std::int64_t number = 0;  // days since 1970 (UTC)
        int startSeconds = 0;     // the local time of day at its first second
        Date start;               // the local date at its first second
        Date next;                // the local date after that one
    };

    static Day Learn(std::int64_t first) {
        Day day;
        day.known = true;
        const time_t times[2] = {static_cast<time_t>(first), static_cast<time_t>(first + 86399)};
        struct tm local[2]{};
        for (int k = 0; k < 2; ++k) {
            if (localtime_r(&times[k], &local[k]) == nullptr || local[k].tm_sec > 59 ||
                local[k].tm_year + 1900 < 0 || local[k].tm_year + 1900 > 9999) {
                return day;
            }
        }
        const auto secondsOf = [](const struct tm& tm) {
            return tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
        };
        const struct tm& a = local[0];
        const struct tm& b = local[1];
        const bool sameDate = a.tm_year == b.tm_year && a.tm_yday == b.tm_yday;
        const bool nextDate =
            (a.tm_year == b.tm_year && b.tm_yday == a.tm_yday + 1) ||
            (b.tm_year == a.tm_year + 1 && b.tm_yday == 0 && a.tm_mon == 11 && a.tm_mday == 31);
        day.even = (sameDate && secondsOf(b) - secondsOf(a) == 86399) ||
                   (nextDate && secondsOf(b) == secondsOf(a) - 1);
        day.startSeconds = secondsOf(a);
        day.start = {a.tm_year + 1900, a.tm_mon + 1, a.tm_mday};
        day.next = {b.tm_year + 1900, b.tm_mon + 1, b.tm_mday};
        return day;
    }

    std::vector<Day> m_days;
};

// A file that matched but could not be looked at.
struct LookupFailure {
    std::size_t index;
    int error;
};

// Looks up entries from `first` on, which the scan has just appended: sets the
// time text of each regular file, marks in `regular` which ones are, and
// notes those that could not be looked at in `failures` (in entry order).
void LookUpEntries(int dirFd, FileCatalog& catalog, std::size_t first,
                   std::vector<unsigned char>& regular, std::vector<LookupFailure>& failures,
                   std::vector<FileIdentity>* stamps) {
    const auto lookUp = [dirFd, &catalog, first, &regular, stamps](
                            std::size_t from, std::size_t to, std::vector<LookupFailure>& failed) {
        LocalDays local(to - from);
        for (std::size_t i = from; i < to; ++i) {
            FileEntry& entry = catalog.entries[first + i];
            // Follows links: a link to a regular file is listed, a dangling one is not.
            struct stat st {};
            if (fstatat(dirFd, entry.name.c_str(), &st, 0) == 0) {
                if (S_ISREG(st.st_mode)) {
                    regular[i] = 1;
                    entry.modified = local.Format(st.st_mtim.tv_sec);
                    entry.modifiedNs = InstantOf(st.st_mtim);
                    entry.identity = FileIdentityOf(st);
                    if (stamps != nullptr) {
                        (*stamps)[i] = FileIdentity::Of(st);
                    }
                }
            } else if (LeavesSomethingOut(errno)) {
                failed.push_back({i, errno});
            }
        }
    };
    const std::size_t count = regular.size();
    std::size_t parts = 1;
    if (count >= kRoundTripsInFlight && RequestsAreRoundTrips(dirFd)) {
        parts = std::min(kLookupsInFlight, count / 2);
    } else if (count >= kParallelLookups) {
        parts = 2;
    }
    // Part k covers entries count * k / parts on; helpers take all but the
    // last, which this thread takes.
    const auto start = [count, parts](std::size_t k) { return count * k / parts; };
    std::vector<std::vector<LookupFailure>> helperFailures(parts - 1);
    std::size_t own = 0;
    {
        std::vector<std::jthread> helpers;
        helpers.reserve(parts - 1);
        for (std::size_t k = 0; k + 1 < parts; ++k) {
            try {
                helpers.emplace_back(lookUp, start(k), start(k + 1), std::ref(helperFailures[k]));
            } catch (const std::system_error&) {
                break;  // no more threads to be had: this one does the rest
            }
        }
        own = helpers.size();
        lookUp(start(own), count, failures);
        // Leaving the block joins the helpers.
    }
    std::vector<LookupFailure> inOrder;
    for (std::size_t k = 0; k < own; ++k) {
        inOrder.insert(inOrder.end(), helperFailures[k].begin(), helperFailures[k].end());
    }
    failures.insert(failures.begin(), inOrder.begin(), inOrder.end());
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

namespace {

// ListFolder of the folder dir reads, whose path is folder.
void ListOpenFolder(FileCatalog& catalog, const DirHandle& dir, const std::string& folder,
                    const ScanPatterns& patterns, bool withStamps) {
    // The matching names go into the catalog in the order the file system
    // delivers them, all sharing one copy of the folder's text...
    const NameFilter filter(patterns);
    const SharedText sharedFolder(folder);
    const std::size_t first = catalog.entries.size();
    while (const dirent* entry = NextEntry(dir.get(), catalog, folder)) {
        if (IsDotOrDotDot(entry->d_name) || entry->d_type == DT_DIR) {
            continue;
        }
        const std::string_view name(entry->d_name);
        if (filter.Takes(name)) {
            catalog.Append({sharedFolder, name, name, {}});
        }
    }
    // ...then each is looked up, and whatever is not a regular file leaves
    // again; the others keep their order.
    std::vector<unsigned char> regular(catalog.entries.size() - first, 0);
    std::vector<LookupFailure> failures;
    std::vector<FileIdentity> stamps(withStamps ? regular.size() : 0);
    LookUpEntries(dirfd(dir.get()), catalog, first, regular, failures,
                  withStamps ? &stamps : nullptr);
    for (const LookupFailure& failure : failures) {
        NoteProblem(catalog, JoinPath(folder, catalog.entries[first + failure.index].name),
                    failure.error);
    }
    std::size_t kept = first;
    for (std::size_t i = 0; i < regular.size(); ++i) {
        if (regular[i] != 0) {
            if (kept != first + i) {
                catalog.entries[kept] = std::move(catalog.entries[first + i]);
            }
            if (withStamps) {
                catalog.stamps.push_back(stamps[i]);
            }
            ++kept;
        }
    }
    catalog.entries.erase(catalog.entries.begin() + static_cast<std::ptrdiff_t>(kept),
                          catalog.entries.end());
    catalog.count += static_cast<std::int32_t>(kept - first);
}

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
              const ScanPatterns& patterns, bool withStamps, int depth) {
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
        if (letGo) {
            dir.Reset();
        }
        WalkTree(catalog, sub, path, patterns, withStamps, depth + 1);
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
    ListOpenFolder(catalog, stream, folder, patterns, withStamps);
}

}  // namespace

std::int32_t ListFolder(FileCatalog& catalog, const std::string& folder,
                        const ScanPatterns& patterns, bool withStamps) {
    const DirHandle dir = OpenFolder(folder);
    if (!dir) {
        if (LeavesSomethingOut(errno)) {
            NoteProblem(catalog, folder, errno);
        }
        return catalog.count;
    }
    ListOpenFolder(catalog, dir, folder, patterns, withStamps);
    return catalog.count;
}

void ScanTree(FileCatalog& catalog, const std::string& folder, const ScanPatterns& patterns,
              bool withStamps) {
    UniqueFd dir(OpenFolderPath(folder, O_RDONLY));
    if (!dir.Valid()) {
        if (LeavesSomethingOut(errno)) {
            NoteProblem(catalog, folder, errno);
        }
        return;
    }
    WalkTree(catalog, dir, folder, patterns, withStamps, 0);
}

std::int32_t ScanFolder(FileCatalog& catalog, std::string_view folder, const ScanPatterns& patterns,
                        int recursive, bool withStamps) {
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
        ListFolder(catalog, root, patterns, withStamps);
    } else if (recursive == 1) {
        ScanTree(catalog, root, patterns, withStamps);
    }
    if (patterns.SidecarsWithShots()) {
        KeepSidecarsWithTheirShots(catalog);
    }
    return catalog.count;
}

}  // namespace tessaly
