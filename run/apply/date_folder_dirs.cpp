#include "date_folder_dirs.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "inode_numbers.h"
#include "run_journal.h"
#include "text_routines.h"

namespace tessaly {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Opens the folder name inside parent, making it first when it is missing
// (recorded in the journal around the making). 0 or the errno.
// A folder that was there already is recorded too, when it is a whole
// folder by date (last): the recovery looks there for what a run cut off
// left behind.
int OpenOrMake(int parent, const std::string& name, const std::string& path, bool last,
               JournalWriter* journal, UniqueFd& opened, std::vector<MadeDir>& madeDirs) {
    opened.Reset(openat(parent, name.c_str(), kFolderFlags));
    if (opened.Valid()) {
        if (journal != nullptr && last) {
            journal->UsingFolder(path);
        }
        return 0;
    }
    if (errno != ENOENT) {
        return errno;
    }
    if (journal != nullptr) {
        journal->MakingFolder(path);
    }
    if (mkdirat(parent, name.c_str(), 0777) != 0) {
        const int error = errno;
        if (journal != nullptr) {
            journal->MadeUndone(path);
        }
        if (error != EEXIST) {
            return error;
        }
        // Made by someone else meanwhile: used as found.
        opened.Reset(openat(parent, name.c_str(), kFolderFlags));
        if (journal != nullptr && last && opened.Valid()) {
            journal->UsingFolder(path);
        }
        return opened.Valid() ? 0 : errno;
    }
    opened.Reset(openat(parent, name.c_str(), kFolderFlags));
    if (!opened.Valid()) {
        return errno;
    }
    struct stat made {};
    if (fstat(opened.Get(), &made) == 0) {
        madeDirs.push_back({path, made});
        if (journal != nullptr) {
            journal->FolderMade(path, made);
        }
    }
    return 0;
}

// A run into many folders by date (one an hour over years) keeps each open:
// the soft limit of open files is raised towards the hard one to make room.
void KeepRoomForFolders(std::size_t folders) {
    constexpr rlim_t kSpare = 256;  // for the files in progress, the journal and the rest
    struct rlimit limit {};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur >= folders + kSpare) {
        return;
    }
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY
                         ? folders + kSpare
                         : std::min<rlim_t>(limit.rlim_max, folders + kSpare);
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

int RemoveMadeDir(const MadeDir& folder) {
    const std::optional<std::string> parentPath = ParentFolder(folder.path);
    if (!parentPath) {
        return EINVAL;
    }
    const UniqueFd parent(open(parentPath->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const std::string name(LastPathPart(folder.path));
    struct stat st {};
    if (!parent.Valid() || fstatat(parent.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno;
    }
    if (!S_ISDIR(st.st_mode) || !MayBeInode(st, static_cast<std::uint64_t>(folder.made.st_dev),
                                            static_cast<std::uint64_t>(folder.made.st_ino))) {
        return EEXIST;
    }
    return unlinkat(parent.Get(), name.c_str(), AT_REMOVEDIR) == 0 ? 0 : errno;
}

DateFolderDirs MakeDateFolders(const FileCatalog& catalog, const RunPlan& plan, int dest,
                               const std::string& destFolder, JournalWriter* journal) {
    DateFolderDirs result;
    const std::size_t folders = catalog.dateFolders.size();
    result.opened.resize(folders);
    result.dirs.assign(folders, -1);
    std::vector<bool> needed(folders, false);
    for (std::int32_t i = 0; i < plan.Count(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (plan.Row(i).step != Step::Skip && at < catalog.dateFolderOf.size() &&
            catalog.dateFolderOf[at] >= 0) {
            needed[static_cast<std::size_t>(catalog.dateFolderOf[at])] = true;
        }
    }
    KeepRoomForFolders(static_cast<std::size_t>(std::count(needed.begin(), needed.end(), true)));
    // In the order of their paths, nested folders of several dates follow
    // each other: only the folders above the current one stay open, shared
    // by the dates below them.
    std::vector<std::size_t> order;
    for (std::size_t f = 0; f < folders; ++f) {
        if (needed[f]) {
            order.push_back(f);
        }
    }
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return catalog.dateFolders[a] < catalog.dateFolders[b];
    });
    std::vector<std::pair<std::string, UniqueFd>> above;
    for (const std::size_t f : order) {
        const std::string& relative = catalog.dateFolders[f];
        int parent = dest;
        std::size_t depth = 0;
        for (std::size_t begin = 0; result.error == 0;) {
            const std::size_t end = std::min(relative.find('/', begin), relative.size());
            const bool last = end == relative.size();
            const std::string sofar = relative.substr(0, end);
            const std::string path = JoinPath(destFolder, sofar);
            if (!last && depth < above.size() && above[depth].first == sofar) {
                parent = above[depth].second.Get();
            } else {
                UniqueFd opened;
                if (const int error = OpenOrMake(parent, relative.substr(begin, end - begin), path,
                                                 last, journal, opened, result.made);
                    error != 0) {
                    result.failedFolder = path;
                    result.error = error;
                    break;
                }
                if (last) {
                    result.opened[f] = std::move(opened);
                    result.dirs[f] = result.opened[f].Get();
                    break;
                }
                above.resize(depth);
                above.emplace_back(sofar, std::move(opened));
                parent = above.back().second.Get();
            }
            ++depth;
            begin = end + 1;
        }
        if (result.error != 0) {
            break;
        }
    }
    return result;
}

}  // namespace tessaly
