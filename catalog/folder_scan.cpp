#include "folder_scan.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "pattern_match.h"
#include "text_routines.h"

namespace tessaly {
namespace {

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

DirHandle OpenFolder(const std::string& folder) {
    // opendir opens with O_DIRECTORY | O_CLOEXEC: a file is not a folder.
    return DirHandle(opendir(folder.c_str()));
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

void PutDigits(char* out, int value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

// Folders this large are looked up by two threads: the lookups are nearly all
// of a scan's time, and they run side by side in the kernel.
constexpr std::size_t kParallelLookups = 4096;

// Looks up entries from `first` on, which the scan has just appended: sets the
// time text of each regular file, and marks in `regular` which ones are.
void LookUpEntries(int dirFd, FileCatalog& catalog, std::size_t first,
                   std::vector<unsigned char>& regular) {
    const auto lookUp = [dirFd, &catalog, first, &regular](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            FileEntry& entry = catalog.entries[first + i];
            // Follows links: a link to a regular file is listed, a dangling one is not.
            struct stat st {};
            if (fstatat(dirFd, entry.name.c_str(), &st, 0) == 0 && S_ISREG(st.st_mode)) {
                regular[i] = 1;
                entry.modified = FormatModifiedTime(st.st_mtim.tv_sec);
                entry.modifiedNs = InstantOf(st.st_mtim);
                entry.identity = FileIdentityOf(st);
            }
        }
    };
    const std::size_t count = regular.size();
    const std::size_t half = count / 2;
    std::optional<std::jthread> helper;
    if (count >= kParallelLookups) {
        try {
            helper.emplace(lookUp, 0, half);
        } catch (const std::system_error&) {
            // No second thread to be had: this one does all the work.
        }
    }
    lookUp(helper ? half : 0, count);
    // Leaving the function joins the helper.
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
    const int year = local.tm_year + 1900;
    char text[64];
    if (year < 0 || year > 9999) {
        const int length = std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", year,
                                         local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                         local.tm_min, local.tm_sec);
        return std::string_view(text, static_cast<std::size_t>(length));
    }
    std::memcpy(text, "0000/00/00 00:00:00", 19);
    PutDigits(&text[0], year, 4);
    PutDigits(&text[5], local.tm_mon + 1, 2);
    PutDigits(&text[8], local.tm_mday, 2);
    PutDigits(&text[11], local.tm_hour, 2);
    PutDigits(&text[14], local.tm_min, 2);
    PutDigits(&text[17], local.tm_sec, 2);
    return std::string_view(text, 19);
}

std::int32_t ListFolder(FileCatalog& catalog, const std::string& folder, std::string_view pattern) {
    const DirHandle dir = OpenFolder(folder);
    if (!dir) {
        return catalog.count;
    }
    // The matching names go into the catalog in the order the file system
    // delivers them, all sharing one copy of the folder's text...
    const PatternMatcher matcher(pattern, ActiveCodePage());
    const SharedText sharedFolder(folder);
    const std::size_t first = catalog.entries.size();
    while (const dirent* entry = readdir(dir.get())) {
        if (IsDotOrDotDot(entry->d_name) || entry->d_type == DT_DIR) {
            continue;
        }
        const std::string_view name(entry->d_name);
        if (matcher.Matches(name)) {
            catalog.Append({sharedFolder, std::string(name), std::string(name), {}});
        }
    }
    // ...then each is looked up, and whatever is not a regular file leaves
    // again; the others keep their order.
    std::vector<unsigned char> regular(catalog.entries.size() - first, 0);
    LookUpEntries(dirfd(dir.get()), catalog, first, regular);
    std::size_t kept = first;
    for (std::size_t i = 0; i < regular.size(); ++i) {
        if (regular[i] != 0) {
            if (kept != first + i) {
                catalog.entries[kept] = std::move(catalog.entries[first + i]);
            }
            ++kept;
        }
    }
    catalog.entries.erase(catalog.entries.begin() + static_cast<std::ptrdiff_t>(kept),
                          catalog.entries.end());
    catalog.count += static_cast<std::int32_t>(kept - first);
    return catalog.count;
}

void ScanTree(FileCatalog& catalog, const std::string& folder, std::string_view pattern) {
    std::vector<std::string> subfolders;
    if (const DirHandle dir = OpenFolder(folder)) {
        while (const dirent* entry = readdir(dir.get())) {
            if (!IsDotOrDotDot(entry->d_name) && IsFolderEntry(dir.get(), entry)) {
                subfolders.emplace_back(entry->d_name);
            }
        }
    }
    // The folder is closed before descending, so the depth of the tree never
    // costs open descriptors.
    for (const std::string& name : subfolders) {
        ScanTree(catalog, JoinPath(folder, name), pattern);
    }
    ListFolder(catalog, folder, pattern);
}

std::int32_t ScanFolder(FileCatalog& catalog, std::string_view folder, std::string_view pattern,
                        int recursive) {
    catalog.count = 0;
    catalog.Clear();
    if (pattern.empty() || pattern.find(kSeparator) != std::string_view::npos) {
        return 0;  // such a pattern matches no file name
    }
    const std::string root(folder);
    if (recursive == 0) {
        ListFolder(catalog, root, pattern);
    } else if (recursive == 1) {
        ScanTree(catalog, root, pattern);
    }
    return catalog.count;
}

}  // namespace tessaly
