#include "foresee_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <unordered_map>
#include <vector>

#include "case_folding.h"
#include "error_text.h"
#include "in_flight.h"
#include "list_file.h"
#include "text_routines.h"
#include "texts.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Why files and folders cannot be made in the folder dir refers to, or 0.
// Only a refusal of the permissions or of a read-only file system counts:
// anything else (a file system that cannot tell) is left for the run.
int WhyNotWritable(int dir) {
    if (faccessat(dir, ".", W_OK | X_OK, AT_EACCESS) == 0) {
        return 0;
    }
    return errno == EACCES || errno == EPERM || errno == EROFS ? errno : 0;
}

// The longest name the file system of the folder dir refers to allows.
std::size_t LongestName(int dir) {
    const long longest = fpathconf(dir, _PC_NAME_MAX);
    return longest > 0 ? static_cast<std::size_t>(longest) : 255;
}

// File systems whose copies within themselves may be clones that take no
// room: Btrfs, XFS, bcachefs.
bool MayClone(int dir) {
    struct statfs fs {};
    if (fstatfs(dir, &fs) != 0) {
        return false;
    }
    switch (static_cast<std::uint32_t>(fs.f_type)) {
        case 0x9123683EU:  // Btrfs
        case 0x58465342U:  // XFS
        case 0xCA451A4EU:  // bcachefs
            return true;
        default:
            return false;
    }
}

// A destination as the check of free space sees it.
struct Room {
    std::string folder;  // the folder, or the one it will be made in
    dev_t device = 0;
    bool mayClone = false;
    std::uint64_t block = 4096;
    std::uint64_t free = 0;    // bytes an unprivileged writer may still use
    std::uint64_t needed = 0;  // bytes the run writes there
    bool known = false;        // the file system told its free space
};

// The nearest of folder and the folders above it that is there (the new
// subfolder is not yet), opened.
UniqueFd OpenNearest(std::string folder) {
    while (true) {
        UniqueFd dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        const std::optional<std::string> parent = ParentFolder(folder);
        if (dir.Valid() || !parent || *parent == folder) {
            return dir;
        }
        folder = *parent;
    }
}

Room RoomAt(const std::string& folder) {
    Room room;
    room.folder = folder;
    const UniqueFd dir = OpenNearest(folder);
    struct stat st {};
    struct statvfs vfs {};
    if (!dir.Valid() || fstat(dir.Get(), &st) != 0 || fstatvfs(dir.Get(), &vfs) != 0) {
        return room;
    }
    room.device = st.st_dev;
    room.mayClone = MayClone(dir.Get());
    room.block = vfs.f_frsize > 0 ? vfs.f_frsize : 4096;
    room.free = static_cast<std::uint64_t>(vfs.f_bavail) * room.block;
    // A file system that gives no numbers (some shares) says nothing.
    room.known = vfs.f_blocks > 0;
    return room;
}

// The bytes a file of size takes in blocks of the room's file system.
std::uint64_t InBlocks(const Room& room, std::uint64_t size) {
    return (size + room.block - 1) / room.block * room.block;
}

// Adds to each room the bytes the rows of the run write there: a copy's
// bytes (unless the file system may clone it, and it is not read back), a
// move's only onto another file system; the second copies always, unless
// cloned in the same way.
void CountNeeded(const FileCatalog& catalog, const RunOptions& options, const RunPlan& plan,
                 const RunPlan& backupPlan, Room& dest, Room* backup) {
    const std::int32_t count = plan.Count();
    const bool move = options.Moves();
    // Which file system each file lies on, by its folder: a move within one
    // writes nothing, and so needs no look at its files.
    // The files of one folder share its text: the last one is looked up once.
    std::unordered_map<std::string, dev_t> devices;
    const std::string* lastFolder = nullptr;
    dev_t lastDevice = 0;
    const auto deviceOf = [&](const std::string& folder) {
        if (&folder != lastFolder) {
            const auto [at, added] = devices.try_emplace(folder, 0);
            if (struct stat st{}; added && stat(folder.c_str(), &st) == 0) {
                at->second = st.st_dev;
            }
            lastFolder = &folder;
            lastDevice = at->second;
        }
        return lastDevice;
    };
    struct Source {
        std::uint64_t size = 0;
        bool toDest = false;    // its bytes are written into the destination
        bool toBackup = false;  // ... and into the second destination
    };
    std::vector<Source> sources(static_cast<std::size_t>(std::max(count, 0)));
    std::vector<std::size_t> looked;
    for (std::int32_t i = 0; i < count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Source& source = sources[k];
        const bool runs = plan.Row(i).step != Step::Skip;
        const bool backedUp =
            backup != nullptr && i < backupPlan.Count() && backupPlan.Row(i).step != Step::Skip;
        if (!runs && !backedUp) {
            continue;
        }
        const dev_t device = deviceOf(catalog.entries[k].folder);
        const bool same = device == dest.device;
        source.toDest = runs && (move ? !same : !(same && dest.mayClone && !options.verify));
        // The second copies of a move are read back, never cloned.
        source.toBackup =
            backedUp && !(device == backup->device && backup->mayClone && !options.verify && !move);
        if (source.toDest || source.toBackup) {
            looked.push_back(k);
        }
    }
    // On a share every look is a round trip: several go at once.
    static_cast<void>(ForEachInFlight(
        looked.size(), RequestsInFlightAt(options.sourceFolder), [&](std::size_t n) {
            const std::size_t k = looked[n];
            const FileEntry& entry = catalog.entries[k];
            if (struct stat st{}; lstat(JoinPath(entry.folder, entry.name).c_str(), &st) == 0) {
                sources[k].size = static_cast<std::uint64_t>(st.st_size);
            }
        }));
    for (const Source& source : sources) {
        if (source.toDest) {
            dest.needed += InBlocks(dest, source.size);
        }
        if (source.toBackup) {
            backup->needed += InBlocks(*backup, source.size);
        }
    }
}

// Why a destination lacks room for the run, or nothing.
std::string TooLittleRoom(const Room& dest, const Room* backup) {
    std::vector<Room> rooms{dest};
    if (backup != nullptr) {
        if (backup->device == dest.device) {
            rooms.front().needed += backup->needed;  // one disk receives both
        } else {
            rooms.push_back(*backup);
        }
    }
    for (const Room& room : rooms) {
        if (room.known && room.needed > room.free) {
            return FillText(
                Translate("BatchRun", "%1 の空き容量が足りません（必要: %2、空き: %3）"),
                {room.folder, ByteCountText(room.needed), ByteCountText(room.free)});
        }
    }
    return {};
}

// The refusal for a folder below the destination (folder its path) that
// stops the run, named as the user knows it.
std::string TroubleText(const FolderTrouble& trouble, const RunOptions& options,
                        const std::string& target) {
    if (trouble.making && options.newFolder && trouble.folder == target) {
        return Translate("BatchRun", "新規フォルダを作成できません") + "\n" +
               ErrorText(trouble.error);
    }
    if (trouble.making) {
        return FillText(Translate("BatchRun", "日付ごとのフォルダ %1 を作成できません: %2"),
                        {trouble.folder, ErrorText(trouble.error)});
    }
    return FillText(Translate("BatchRun", "フォルダ %1 に書き込めません: %2"),
                    {trouble.folder, ErrorText(trouble.error)});
}

// The folders a destination of the run needs: below base (the destination
// as chosen), the new subfolder, then each folder by date a row that runs
// goes into (or the target itself, when one goes there directly).
std::string CheckDestination(const FileCatalog& catalog, const RunOptions& options,
                             const RunPlan& plan, const std::string& base,
                             const std::string& target, bool listHere) {
    const std::string below = options.newFolder ? options.newFolderName : std::string();
    std::vector<bool> needed(catalog.dateFolders.size(), false);
    bool direct = listHere;
    for (std::int32_t i = 0; i < plan.Count(); ++i) {
        if (plan.Row(i).step == Step::Skip) {
            continue;
        }
        const auto at = static_cast<std::size_t>(i);
        const std::int32_t folder =
            at < catalog.dateFolderOf.size() ? catalog.dateFolderOf[at] : -1;
        if (folder >= 0) {
            needed[static_cast<std::size_t>(folder)] = true;
        } else {
            direct = true;
        }
    }
    std::vector<std::string> paths;
    if (direct || !below.empty()) {
        paths.push_back(below);
    }
    for (std::size_t f = 0; f < needed.size(); ++f) {
        if (needed[f]) {
            paths.push_back(below.empty() ? catalog.dateFolders[f]
                                          : below + "/" + catalog.dateFolders[f]);
        }
    }
    std::sort(paths.begin(), paths.end());
    for (const std::string& relative : paths) {
        const FolderTrouble trouble = CheckFolderPath(base, relative);
        if (trouble.error != 0) {
            return TroubleText(trouble, options, target);
        }
    }
    return {};
}

// Why the list file cannot take its place, or nothing.
std::string CheckListPlace(const FileCatalog& catalog, const RunOptions& options,
                           const RunPlan& plan) {
    if (!options.writeList) {
        return {};
    }
    // A file of the run that takes the list's name keeps the list out.
    const std::string listKey = NameKey(kListFileName, plan.foldsCase);
    bool taken = false;
    for (std::int32_t i = 0; i < plan.Count() && !taken; ++i) {
        taken = plan.Row(i).step != Step::Skip && catalog.DateFolderOf(i).empty() &&
                NameKey(catalog.At(i).destName, plan.foldsCase) == listKey;
    }
    if (taken) {
        return Translate("BatchRun",
                         "この実行で転送するファイルに file.txt があるため、一覧を書き込めません");
    }
    struct stat st {};
    if (lstat(JoinPath(options.TargetFolder(), kListFileName).c_str(), &st) == 0 &&
        S_ISDIR(st.st_mode)) {
        // A folder of that name is never replaced.
        return ListFileRefusal(EEXIST);
    }
    return {};
}

}  // namespace

FolderTrouble CheckFolderPath(const std::string& base, std::string_view relative) {
    FolderTrouble trouble;
    // The destination itself may be reached through a link, as the run opens it.
    UniqueFd dir(open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.Valid()) {
        return trouble;  // the run refuses a destination it cannot open on its own
    }
    std::string path = base;
    bool missing = false;
    for (std::size_t begin = 0; begin < relative.size();) {
        const std::size_t end = std::min(relative.find('/', begin), relative.size());
        const std::string name(relative.substr(begin, end - begin));
        begin = end + 1;
        if (name.empty()) {
            continue;
        }
        path = JoinPath(path, name);
        if (missing) {
            // Made by the run below a folder it made: only its name can fail.
            if (name.size() > LongestName(dir.Get())) {
                return {path, ENAMETOOLONG, true};
            }
            continue;
        }
        UniqueFd next(openat(dir.Get(), name.c_str(), kFolderFlags));
        if (next.Valid()) {
            dir = std::move(next);
            continue;
        }
        if (errno == ELOOP || errno == ENOTDIR) {
            return {path, EEXIST, true};  // a file or a link is in the way
        }
        if (errno != ENOENT) {
            return {path, errno, true};
        }
        if (name.size() > LongestName(dir.Get())) {
            return {path, ENAMETOOLONG, true};
        }
        if (const int error = WhyNotWritable(dir.Get()); error != 0) {
            return {path, error, true};
        }
        missing = true;
    }
    if (!missing) {
        if (const int error = WhyNotWritable(dir.Get()); error != 0) {
            return {path, error, false};
        }
    }
    return trouble;
}

std::string ByteCountText(std::uint64_t bytes) {
    constexpr std::uint64_t kKilo = 1024;
    char text[32];
    if (bytes < kKilo * kKilo) {
        std::snprintf(text, sizeof text, "%llu KB",
                      static_cast<unsigned long long>((bytes + kKilo - 1) / kKilo));
    } else if (bytes < kKilo * kKilo * kKilo) {
        std::snprintf(text, sizeof text, "%.1f MB",
                      static_cast<double>(bytes) / static_cast<double>(kKilo * kKilo));
    } else {
        std::snprintf(text, sizeof text, "%.1f GB",
                      static_cast<double>(bytes) / static_cast<double>(kKilo * kKilo * kKilo));
    }
    return text;
}

std::string ForeseeRun(const FileCatalog& catalog, const RunOptions& options, const RunPlan& plan,
                       const RunPlan& backupPlan) {
    const bool backsUp = options.BacksUp();
    std::string refusal = CheckDestination(catalog, options, plan, options.destFolder,
                                           options.TargetFolder(), options.writeList);
    if (refusal.empty() && backsUp) {
        refusal = CheckDestination(catalog, options, backupPlan, options.backupFolder,
                                   options.BackupTargetFolder(), false);
    }
    if (refusal.empty()) {
        refusal = CheckListPlace(catalog, options, plan);
    }
    if (!refusal.empty()) {
        return refusal;
    }
    Room dest = RoomAt(options.TargetFolder());
    Room backup = backsUp ? RoomAt(options.BackupTargetFolder()) : Room();
    CountNeeded(catalog, options, plan, backupPlan, dest, backsUp ? &backup : nullptr);
    return TooLittleRoom(dest, backsUp ? &backup : nullptr);
}

}  // namespace tessaly
