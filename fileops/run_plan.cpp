#include "run_plan.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <unordered_map>

#include "text_routines.h"
#include "texts.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

// File system types that compare names without letter case; not in every
// version of <linux/magic.h>.
constexpr long kExfatMagic = 0x2011BAB0;
constexpr long kCifsMagic = 0xFF534D42;
constexpr long kSmb2Magic = 0xFE534D42;
constexpr long kSmbMagic = 0x517B;
constexpr long kMsdosMagic = 0x4d44;
constexpr long kFuseMagic = 0x65735546;         // fuse and fuseblk
constexpr unsigned kCasefoldFlag = 0x40000000;  // FS_CASEFOLD_FL

std::atomic<int> g_caseOverride{-1};

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Calls visit with each name of the folder dir refers to ("." and ".." left
// out) until it returns false; the descriptor stays open for the caller.
void VisitNames(int dir, const std::function<bool(std::string_view)>& visit) {
    const int copy = dup(dir);
    DIR* stream = copy < 0 ? nullptr : fdopendir(copy);
    if (stream == nullptr) {
        if (copy >= 0) {
            close(copy);
        }
        return;
    }
    while (const dirent* item = readdir(stream)) {
        const std::string_view name = item->d_name;
        if (name != "." && name != ".." && !visit(name)) {
            break;
        }
    }
    closedir(stream);
}

// A name in the folder with an ASCII letter, looked up with that letter's case
// changed: the same file answers only where names are compared without case.
std::optional<bool> ProbeWithExistingName(int dir) {
    std::optional<bool> answer;
    int looked = 0;
    VisitNames(dir, [&](std::string_view found) {
        std::string name(found);
        const auto letter = std::find_if(name.begin(), name.end(), IsAsciiLetter);
        struct stat original {};
        if (letter != name.end() &&
            fstatat(dir, name.c_str(), &original, AT_SYMLINK_NOFOLLOW) == 0) {
            *letter = static_cast<char>(*letter ^ 0x20);
            struct stat other {};
            answer = fstatat(dir, name.c_str(), &other, AT_SYMLINK_NOFOLLOW) == 0 &&
                     other.st_dev == original.st_dev && other.st_ino == original.st_ino;
        }
        return !answer && ++looked < 64;
    });
    return answer;
}

bool FoldsByType(int dir) {
    struct statfs fs {};
    if (fstatfs(dir, &fs) == 0) {
        const long type = static_cast<long>(fs.f_type);
        if (type == kMsdosMagic || type == kExfatMagic || type == kCifsMagic ||
            type == kSmb2Magic || type == kSmbMagic) {
            return true;
        }
    }
    unsigned flags = 0;
    return ioctl(dir, FS_IOC_GETFLAGS, &flags) == 0 && (flags & kCasefoldFlag) != 0;
}

// A FUSE mount may compare names either way (an exFAT card, an SMB or a
// macOS share through FUSE): only a look at an existing name tells.
bool MayFoldCase(int dir) {
    struct statfs fs {};
    return fstatfs(dir, &fs) == 0 && static_cast<long>(fs.f_type) == kFuseMagic;
}

// One name as the plan compares it, and the row it belongs to.
struct Keyed {
    std::size_t hash;
    std::int32_t row;
};

// The names of the destination folder, looked up by their compared form.
class DestinationNames {
public:
    void Read(int dir, bool foldsCase) {
        VisitNames(dir, [&](std::string_view name) {
            std::string key = NameKey(name, foldsCase);
            const std::size_t hash = std::hash<std::string>{}(key);
            m_names.emplace(hash, std::move(key));
            return true;
        });
    }

    [[nodiscard]] bool Empty() const { return m_names.empty(); }

    [[nodiscard]] bool Contains(const std::string& key, std::size_t hash) const {
        const auto [first, last] = m_names.equal_range(hash);
        return std::any_of(first, last, [&](const auto& item) { return item.second == key; });
    }

private:
    std::unordered_multimap<std::size_t, std::string> m_names;
};

// The folder that a path names, or the nearest folder above it that exists:
// a subfolder that is still to be made compares names as its parent does.
UniqueFd OpenNearestFolder(const std::string& folder) {
    std::string path = folder;
    while (true) {
        UniqueFd dir(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.Valid()) {
            return dir;
        }
        std::optional<std::string> parent = ParentFolder(path);
        if (!parent || *parent == path) {
            return {};
        }
        path = std::move(*parent);
    }
}

}  // namespace

bool IsUsableName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::string ClashReason(Clash clash) {
    switch (clash) {
        case Clash::Replaces:
            return Translate("RunPlan", "先フォルダの同名ファイルを置き換えます");
        case Clash::NameTaken:
            return Translate("RunPlan", "移動先に同名のファイルがあるため移動しません");
        case Clash::Duplicate:
            return Translate("RunPlan", "新ファイル名が重複しています");
        case Clash::None:
            break;
    }
    return {};
}

FolderId FolderIdOf(const std::string& folder) {
    struct stat st {};
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return {};
    }
    return {st.st_dev, st.st_ino, true};
}

bool SameFolder(const std::string& a, const std::string& b) {
    const FolderId first = FolderIdOf(a);
    return first.valid && first == FolderIdOf(b);
}

void OverrideCaseFolding(int folds) {
    g_caseOverride = folds;
}

bool FoldsCase(int dir) {
    if (const int forced = g_caseOverride; forced >= 0) {
        return forced == 1;
    }
    if (FoldsByType(dir)) {
        return true;
    }
    if (const std::optional<bool> probed = ProbeWithExistingName(dir)) {
        return *probed;
    }
    // Nothing to look at (an empty folder): where names may be compared
    // without case, compare them so. That refuses a few runs more, but a file
    // that arrives under one spelling is never replaced under another (the
    // list file by a moved "FILE.TXT").
    return MayFoldCase(dir);
}

std::string NameKey(std::string_view name, bool foldsCase) {
    std::string key(name);
    if (foldsCase) {
        FoldCase(key, kFoldToLower);
    }
    return key;
}

RunPlan PlanRun(const FileCatalog& catalog, std::int32_t count, const std::string& destFolder,
                bool move) {
    RunPlan plan;
    plan.move = move;
    const std::size_t rows =
        std::min(static_cast<std::size_t>(std::max(count, 0)), catalog.entries.size());
    plan.clashes.assign(rows, Clash::None);
    plan.steps.assign(rows, Step::Direct);

    const UniqueFd nearest = OpenNearestFolder(destFolder);
    plan.foldsCase = nearest.Valid() && FoldsCase(nearest.Get());
    const FolderId destId = FolderIdOf(destFolder);
    plan.destExists = destId.valid;
    DestinationNames existing;
    if (plan.destExists) {
        const UniqueFd dest(open(destFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dest.Valid()) {
            existing.Read(dest.Get(), plan.foldsCase);
        }
    }

    // Which rows' sources stand in the destination folder itself; entries of
    // one folder come together, so one look at each folder suffices.
    std::vector<bool> inDest(rows, false);
    {
        std::string lastFolder;
        bool lastInDest = false;
        bool first = true;
        for (std::size_t i = 0; i < rows; ++i) {
            const FileEntry& entry = catalog.entries[i];
            if (first || entry.folder != lastFolder) {
                lastFolder = entry.folder;
                lastInDest = plan.destExists && FolderIdOf(lastFolder) == destId;
                first = false;
            }
            inDest[i] = lastInDest;
        }
    }

    const auto destKey = [&](std::size_t i) {
        return NameKey(catalog.entries[i].destName, plan.foldsCase);
    };
    const auto sourceKey = [&](std::size_t i) {
        return NameKey(catalog.entries[i].name, plan.foldsCase);
    };
    const std::hash<std::string> hasher;

    // The sources that stand in the destination, by the compared form of their names.
    std::unordered_multimap<std::size_t, std::int32_t> sources;
    for (std::size_t i = 0; i < rows; ++i) {
        if (inDest[i]) {
            sources.emplace(hasher(sourceKey(i)), static_cast<std::int32_t>(i));
        }
    }
    const auto sourceAt = [&](const std::string& key, std::size_t hash) -> std::int32_t {
        const auto [first, last] = sources.equal_range(hash);
        for (auto it = first; it != last; ++it) {
            if (sourceKey(static_cast<std::size_t>(it->second)) == key) {
                return it->second;
            }
        }
        return -1;
    };

    // Rows grouped by planned name: in each group one row keeps the name, a
    // source standing at it before any other, else the first in catalog order.
    std::vector<Keyed> keyed;
    keyed.reserve(rows);
    for (std::size_t i = 0; i < rows; ++i) {
        if (IsUsableName(catalog.entries[i].destName)) {
            keyed.push_back({hasher(destKey(i)), static_cast<std::int32_t>(i)});
        }
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.hash != b.hash ? a.hash < b.hash : a.row < b.row;
    });
    std::vector<std::int32_t>& holder = plan.holders;
    holder.assign(rows, -1);
    // One planned name and the rows that plan it.
    const bool looksAround = !sources.empty() || !existing.Empty();
    std::vector<std::int32_t> group;
    const auto settle = [&](std::size_t hash) {
        const std::string key =
            looksAround ? destKey(static_cast<std::size_t>(group.front())) : std::string();
        const std::int32_t standing = looksAround ? sourceAt(key, hash) : -1;
        const bool standingInGroup =
            standing >= 0 && std::find(group.begin(), group.end(), standing) != group.end();
        const std::int32_t winner = standingInGroup ? standing : group.front();
        for (const std::int32_t row : group) {
            if (row != winner) {
                plan.clashes[static_cast<std::size_t>(row)] = Clash::Duplicate;
                plan.steps[static_cast<std::size_t>(row)] = Step::Skip;
            }
        }
        const auto w = static_cast<std::size_t>(winner);
        if (standing == winner) {
            // Onto itself: a copy has nothing to do, a move only changes the spelling.
            if (!move || catalog.entries[w].name == catalog.entries[w].destName) {
                plan.steps[w] = Step::Skip;
            }
        } else if (standing >= 0) {
            holder[w] = standing;
        } else if (looksAround && existing.Contains(key, hash)) {
            plan.clashes[w] = move ? Clash::NameTaken : Clash::Replaces;
            if (move) {
                plan.steps[w] = Step::Skip;
            }
        }
    };
    std::vector<bool> settled;
    for (std::size_t begin = 0; begin < keyed.size();) {
        std::size_t end = begin + 1;
        while (end < keyed.size() && keyed[end].hash == keyed[begin].hash) {
            ++end;
        }
        if (end == begin + 1) {
            // The usual case: a name no other row plans.
            group.assign(1, keyed[begin].row);
            settle(keyed[begin].hash);
            begin = end;
            continue;
        }
        // Equal hashes may still be different names: settle each name apart.
        settled.assign(end - begin, false);
        for (std::size_t a = begin; a < end; ++a) {
            if (settled[a - begin]) {
                continue;
            }
            const std::string key = destKey(static_cast<std::size_t>(keyed[a].row));
            group.clear();
            for (std::size_t b = a; b < end; ++b) {
                if (!settled[b - begin] &&
                    (b == a || destKey(static_cast<std::size_t>(keyed[b].row)) == key)) {
                    settled[b - begin] = true;
                    group.push_back(keyed[b].row);
                }
            }
            settle(keyed[a].hash);
        }
        begin = end;
    }

    // A source whose name another row takes goes through a temporary name,
    // unless it stays where it is: then that row may not take its name.
    bool changed = true;
    while (changed) {
        changed = false;
        for (std::size_t i = 0; i < rows; ++i) {
            const std::int32_t h = holder[i];
            if (h < 0 || plan.steps[i] == Step::Skip) {
                continue;
            }
            if (plan.steps[static_cast<std::size_t>(h)] == Step::Skip) {
                plan.clashes[i] = Clash::Duplicate;
                plan.steps[i] = Step::Skip;
                changed = true;
            }
        }
    }
    for (std::size_t i = 0; i < rows; ++i) {
        if (holder[i] >= 0 && plan.steps[i] != Step::Skip) {
            plan.steps[static_cast<std::size_t>(holder[i])] = Step::Held;
        }
    }

    for (const Clash clash : plan.clashes) {
        plan.replaces += clash == Clash::Replaces ? 1 : 0;
        plan.nameTaken += clash == Clash::NameTaken ? 1 : 0;
        plan.duplicates += clash == Clash::Duplicate ? 1 : 0;
    }
    return plan;
}

}  // namespace tessaly
