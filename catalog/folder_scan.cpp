#include "folder_scan.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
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

// A name that matched the pattern: where it lies in the scan's name buffer,
// and what the lookup found.
struct Match {
    std::uint32_t offset;
    std::uint32_t length;
    bool regular = false;
    time_t modified = 0;
};

// Folders this large are looked up by two threads: the lookups are nearly all
// of a scan's time, and they run side by side in the kernel.
constexpr std::size_t kParallelLookups = 4096;

void LookUpMatches(int dirFd, const std::string& names, std::vector<Match>& matches) {
    const auto lookUp = [dirFd, &names, &matches](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            Match& match = matches[i];
            // Follows links: a link to a regular file is listed, a dangling one is not.
            struct stat st {};
            if (fstatat(dirFd, names.c_str() + match.offset, &st, 0) == 0 && S_ISREG(st.st_mode)) {
                match.regular = true;
                match.modified = st.st_mtim.tv_sec;
            }
        }
    };
    const std::size_t half = matches.size() / 2;
    std::optional<std::jthread> helper;
    if (matches.size() >= kParallelLookups) {
        try {
            helper.emplace(lookUp, 0, half);
        } catch (const std::system_error&) {
            // No second thread to be had: this one does all the work.
        }
    }
    lookUp(helper ? half : 0, matches.size());
    // Leaving the function joins the helper.
}

}  // namespace

std::string FormatModifiedTime(time_t seconds) {
    struct tm local {};
    if (localtime_r(&seconds, &local) == nullptr) {
        return "0000/00/00 00:00:00";  // a time the calendar cannot show
    }
    const int year = local.tm_year + 1900;
    if (year < 0 || year > 9999) {
        char text[64];
        std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", year, local.tm_mon + 1,
                      local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
        return text;
    }
    std::string text = "0000/00/00 00:00:00";
    PutDigits(&text[0], year, 4);
    PutDigits(&text[5], local.tm_mon + 1, 2);
    PutDigits(&text[8], local.tm_mday, 2);
    PutDigits(&text[11], local.tm_hour, 2);
    PutDigits(&text[14], local.tm_min, 2);
    PutDigits(&text[17], local.tm_sec, 2);
    return text;
}

std::int32_t ListFolder(FileCatalog& catalog, const std::string& folder, std::string_view pattern) {
    const DirHandle dir = OpenFolder(folder);
    if (!dir) {
        return catalog.count;
    }
    // The matching names first, in the order the file system delivers them...
    const PatternMatcher matcher(pattern, ActiveCodePage());
    std::string names;
    std::vector<Match> matches;
    while (const dirent* entry = readdir(dir.get())) {
        if (IsDotOrDotDot(entry->d_name) || entry->d_type == DT_DIR) {
            continue;
        }
        const std::string_view name(entry->d_name);
        if (matcher.Matches(name)) {
            matches.push_back({static_cast<std::uint32_t>(names.size()),
                               static_cast<std::uint32_t>(name.size())});
            names.append(name).push_back('\0');
        }
    }
    // ...then what they are and when they changed...
    LookUpMatches(dirfd(dir.get()), names, matches);
    // ...and the regular files among them into the catalog, in that order.
    for (const Match& match : matches) {
        if (!match.regular) {
            continue;
        }
        const std::string name(names, match.offset, match.length);
        catalog.Append({folder, name, folder, name, FormatModifiedTime(match.modified)});
        ++catalog.count;
    }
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
