/*
 * Walks a destination's folder tree level by level, as deep as the date pattern has parts. The
 * result list doubles as the work queue: each level opens the folders the level before appended
 * and appends their subfolders. A listed folder that fails to open stays in the list but adds
 * nothing below it.
 */
#include "library_folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "text_routines.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

// The part of the pattern that names the folders of a level (0 the first).
std::string_view PatternPart(std::string_view pattern, int level) {
    std::size_t begin = 0;
    for (int at = 0; at < level; ++at) {
        const std::size_t slash = pattern.find('/', begin);
        if (slash == std::string_view::npos) {
            return {};
        }
        begin = slash + 1;
    }
    // For "%Y/%m-%d" and level 1, begin is 3 and the part is "%m-%d". Without a further slash the
    // count is oversized, and substr cuts it at the end.
    return pattern.substr(begin, pattern.find('/', begin) - begin);
}

// The names of the folders inside the folder open as dir (links not
// counted), in name order; hidden ones only when takesHidden.
std::vector<std::string> SubfolderNames(int dir, bool takesHidden) {
    std::vector<std::string> names;
    // The stream closes the descriptor it is given, so it gets a duplicate and dir stays open for
    // fstatat. If fdopendir fails, the duplicate still belongs to this function and is closed by
    // hand.
    const int own = dup(dir);
    if (own < 0) {
        return names;
    }
    const std::unique_ptr<DIR, DirCloser> stream(fdopendir(own));
    if (!stream) {
        close(own);
        return names;
    }
    while (const dirent* entry = readdir(stream.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == ".." || (name.front() == '.' && !takesHidden)) {
            continue;
        }
        bool folder = entry->d_type == DT_DIR;
        // Some file systems report no entry type; only then is the extra fstatat needed, and it
        // does not follow links.
        if (entry->d_type == DT_UNKNOWN) {
            struct stat st {};
            folder =
                fstatat(dir, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        }
        if (folder) {
            names.emplace_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

int DatePatternDepth(std::string_view datePattern) {
    return datePattern.empty()
               ? 0
               : static_cast<int>(std::count(datePattern.begin(), datePattern.end(), '/')) + 1;
}

std::vector<std::string> LibraryFolders(const std::string& destFolder,
                                        std::string_view datePattern) {
    std::vector<std::string> folders{std::string()};
    const UniqueFd dest(open(destFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dest.Valid()) {
        return folders;
    }
    const int depth = DatePatternDepth(datePattern);
    std::size_t levelBegin = 0;
    for (int level = 0; level < depth; ++level) {
        const bool takesHidden = PatternPart(datePattern, level).starts_with('.');
        // Fixed before the loop appends, so that new finds wait for the next level: with "2023"
        // and "2024" found at level 0, level 1 covers indexes 1 and 2.
        const std::size_t levelEnd = folders.size();
        for (std::size_t f = levelBegin; f < levelEnd; ++f) {
            // A copy, because push_back below may reallocate folders and leave a reference
            // dangling.
            const std::string above = folders[f];
            const UniqueFd dir(above.empty() ? dup(dest.Get())
                                             : openat(dest.Get(), above.c_str(), kFolderFlags));
            if (!dir.Valid()) {
                continue;
            }
            for (const std::string& name : SubfolderNames(dir.Get(), takesHidden)) {
                folders.push_back(above.empty() ? name : above + "/" + name);
            }
        }
        levelBegin = levelEnd;
    }
    return folders;
}

std::vector<std::string> LibraryFolderPaths(const std::string& destFolder,
                                            std::string_view datePattern) {
    std::vector<std::string> paths = LibraryFolders(destFolder, datePattern);
    for (std::string& path : paths) {
        // The empty entry becomes destFolder exactly as given, without a join.
        path = path.empty() ? destFolder : JoinPath(destFolder, path);
    }
    return paths;
}

}  // namespace tessaly
