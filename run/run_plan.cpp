#include "run_plan.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <unordered_map>

#include "folder_names.h"
#include "text_routines.h"
#include "texts.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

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
        case Clash::NumberTaken:
            return Translate("RunPlan", "先フォルダに同じ番号のファイルがあります");
        case Clash::Imported:
            return Translate("RunPlan", "先フォルダに同じ内容のファイルがあるため除きます");
        case Clash::None:
            break;
    }
    return {};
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
