#include "run_plan.h"

#include "destination.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <unordered_map>

#include "chain_order.h"
#include "folder_names.h"
#include "text_routines.h"
#include "texts.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

// The rows that go into one folder: those listed, or, where the batch has
// one folder, all rows up to a count (a million rows need no list of
// themselves).
class FolderRows {
public:
    explicit FolderRows(std::size_t all) : m_all(all) {}
    explicit FolderRows(const std::vector<std::int32_t>& listed) : m_listed(&listed) {}

    [[nodiscard]] std::size_t Size() const {
        return m_listed != nullptr ? m_listed->size() : m_all;
    }
    template <typename Visit>
    void ForEach(const Visit& visit) const {
        if (m_listed != nullptr) {
            for (const std::int32_t row : *m_listed) {
                visit(static_cast<std::size_t>(row));
            }
            return;
        }
        for (std::size_t row = 0; row < m_all; ++row) {
            visit(row);
        }
    }

private:
    std::size_t m_all = 0;
    const std::vector<std::int32_t>* m_listed = nullptr;
};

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

}  // namespace

bool IsUsableName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string ClashReason(Clash clash) {
    switch (clash) {
        case Clash::Replaces:
            return Translate("RunPlan", "先フォルダの同名ファイルを置き換えます");
        case Clash::NameTaken:
            return Translate("RunPlan", "移動先に同名のファイルがあるため移動しません");
        case Clash::Duplicate:
            return Translate("RunPlan", "新ファイル名が重複しています");
        case Clash::TooLong:
            return Translate("RunPlan", "新ファイル名が長すぎます");
        case Clash::NumberTaken:
            return Translate("RunPlan", "先フォルダに同じ番号のファイルがあります");
        case Clash::NotAFile:
            return Translate("RunPlan", "先フォルダに同名のフォルダなどがあるため処理しません");
        case Clash::Imported:
            return Translate("RunPlan", "先フォルダに同じ内容のファイルがあるため除きます");
        case Clash::InBatch:
            return Translate("RunPlan", "同じ内容のファイルがこの中の前にあるため除きます");
        case Clash::None:
            break;
    }
    return {};
}

const ReplacedFile* RunPlan::ReplacedAt(std::int32_t row) const {
    const auto found =
        std::lower_bound(replaced.begin(), replaced.end(), row,
                         [](const ReplacedFile& file, std::int32_t r) { return file.row < r; });
    return found != replaced.end() && found->row == row ? &*found : nullptr;
}

namespace {

// Plans the rows that go into one folder in named steps: what the folder
// holds, which sources stand in it, and the rows grouped by planned name with
// one row keeping each name. The chains of sources whose names other rows
// take are resolved over the whole plan afterwards.
class Planner {
public:
    // Plans `rows` going into folder, where the sources of `standing` are.
    Planner(const FileCatalog& catalog, FolderRows rows, const std::vector<std::int32_t>& standing,
            const std::string& folder, RunPlan& plan)
        : m_catalog(catalog),
          m_destFolder(folder),
          m_rows(rows),
          m_standing(standing),
          m_plan(plan) {}

    void Plan() {
        ReadDestination();
        FindSourcesInDestination();
        MarkNamesTooLong();
        GroupByName();
    }

private:
    [[nodiscard]] const FileEntry& Entry(std::size_t i) const { return m_catalog.entries[i]; }
    [[nodiscard]] RunRow& Row(std::size_t i) { return m_plan.rows[i]; }
    [[nodiscard]] std::string DestKey(std::size_t i) const {
        return NameKey(Entry(i).destName, m_foldsCase);
    }
    [[nodiscard]] std::string SourceKey(std::size_t i) const {
        return NameKey(Entry(i).name, m_foldsCase);
    }

    void ReadDestination();
    void FindSourcesInDestination();
    void MarkNamesTooLong();
    void GroupByName();
    // Whether a planned name must be looked for among the destination's
    // names and the sources that stand there.
    [[nodiscard]] bool LooksAround();
    void Settle(std::size_t hash);
    void MarkTaken(std::size_t row);
    [[nodiscard]] std::int32_t SourceAt(const std::string& key, std::size_t hash) const;

    const FileCatalog& m_catalog;
    std::string m_destFolder;
    FolderRows m_rows;
    const std::vector<std::int32_t>& m_standing;
    RunPlan& m_plan;
    bool m_foldsCase = false;
    UniqueFd m_dest;
    DestinationNames m_existing;
    // The sources that stand in the destination, by the compared form of their names.
    std::unordered_multimap<std::size_t, std::int32_t> m_sources;
    std::vector<std::int32_t> m_group;  // the rows that plan one name
    bool m_namesRead = false;
    bool m_looksAround = false;
    std::hash<std::string> m_hasher;
};

void Planner::ReadDestination() {
    m_foldsCase = DestinationFoldsCase(m_destFolder);
    if (FolderIdOf(m_destFolder).valid) {
        m_dest.Reset(open(m_destFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
}

void Planner::FindSourcesInDestination() {
    for (const std::int32_t i : m_standing) {
        m_sources.emplace(m_hasher(SourceKey(static_cast<std::size_t>(i))), i);
    }
}

bool Planner::LooksAround() {
    // The names are read when the first row plans one: a plan whose every
    // row is left out reads none.
    if (!m_namesRead) {
        m_namesRead = true;
        if (m_dest.Valid()) {
            m_existing.Read(m_dest.Get(), m_foldsCase);
        }
        m_looksAround = !m_sources.empty() || !m_existing.Empty();
    }
    return m_looksAround;
}

void Planner::MarkNamesTooLong() {
    // The path limit counts the folder, the separator and the final NUL.
    const std::size_t pathRoom =
        PATH_MAX - 2 - std::min<std::size_t>(m_destFolder.size(), PATH_MAX);
    m_rows.ForEach([&](std::size_t i) {
        const std::size_t length = Entry(i).destName.size();
        if (length > NAME_MAX || length > pathRoom) {
            Row(i).clash = Clash::TooLong;
            Row(i).step = Step::Skip;
        }
    });
}

std::int32_t Planner::SourceAt(const std::string& key, std::size_t hash) const {
    const auto [first, last] = m_sources.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        if (SourceKey(static_cast<std::size_t>(it->second)) == key) {
            return it->second;
        }
    }
    return -1;
}

void Planner::GroupByName() {
    std::vector<Keyed> keyed;
    keyed.reserve(m_rows.Size());
    m_rows.ForEach([&](std::size_t i) {
        if (Row(i).clash == Clash::None && IsUsableName(Entry(i).destName)) {
            // A name that is not folded is its own key: its hash needs no copy.
            const std::size_t hash = m_foldsCase ? m_hasher(DestKey(i))
                                                 : std::hash<std::string_view>{}(Entry(i).destName);
            keyed.push_back({hash, static_cast<std::int32_t>(i)});
        }
    });
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.hash != b.hash ? a.hash < b.hash : a.row < b.row;
    });
    std::vector<bool> settled;
    for (std::size_t begin = 0; begin < keyed.size();) {
        std::size_t end = begin + 1;
        while (end < keyed.size() && keyed[end].hash == keyed[begin].hash) {
            ++end;
        }
        if (end == begin + 1) {
            // The usual case: a name no other row plans.
            m_group.assign(1, keyed[begin].row);
            Settle(keyed[begin].hash);
            begin = end;
            continue;
        }
        // Equal hashes may still be different names: settle each name apart.
        settled.assign(end - begin, false);
        for (std::size_t a = begin; a < end; ++a) {
            if (settled[a - begin]) {
                continue;
            }
            const std::string key = DestKey(static_cast<std::size_t>(keyed[a].row));
            m_group.clear();
            for (std::size_t b = a; b < end; ++b) {
                if (!settled[b - begin] &&
                    (b == a || DestKey(static_cast<std::size_t>(keyed[b].row)) == key)) {
                    settled[b - begin] = true;
                    m_group.push_back(keyed[b].row);
                }
            }
            Settle(keyed[a].hash);
        }
        begin = end;
    }
}

// One planned name and the rows that plan it: one row keeps the name, a
// source standing at it before any other, else the first in catalog order.
void Planner::Settle(std::size_t hash) {
    const bool looksAround = LooksAround();
    const std::string key =
        looksAround ? DestKey(static_cast<std::size_t>(m_group.front())) : std::string();
    const std::int32_t standing = looksAround ? SourceAt(key, hash) : -1;
    const bool standingInGroup =
        standing >= 0 && std::find(m_group.begin(), m_group.end(), standing) != m_group.end();
    const std::int32_t winner = standingInGroup ? standing : m_group.front();
    for (const std::int32_t row : m_group) {
        if (row != winner) {
            Row(static_cast<std::size_t>(row)).clash = Clash::Duplicate;
            Row(static_cast<std::size_t>(row)).step = Step::Skip;
        }
    }
    const auto w = static_cast<std::size_t>(winner);
    if (standing == winner) {
        // Onto itself: a copy has nothing to do, a move only changes the spelling.
        if (!m_plan.move || Entry(w).name == Entry(w).destName) {
            Row(w).step = Step::Skip;
        }
    } else if (standing >= 0) {
        Row(w).holder = standing;
    } else if (looksAround && m_existing.Contains(key, hash)) {
        MarkTaken(w);
    }
}

// A name that a file outside the run has: a move leaves it alone, a copy
// replaces it; a folder or anything else that is not a file stays in any case.
void Planner::MarkTaken(std::size_t row) {
    struct stat st {};
    const bool seen = m_dest.Valid() && fstatat(m_dest.Get(), Entry(row).destName.c_str(), &st,
                                                AT_SYMLINK_NOFOLLOW) == 0;
    if (seen && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        Row(row).clash = Clash::NotAFile;
        Row(row).step = Step::Skip;
        return;
    }
    Row(row).clash = m_plan.move ? Clash::NameTaken : Clash::Replaces;
    if (m_plan.move) {
        Row(row).step = Step::Skip;
    } else if (seen) {
        m_plan.replaced.push_back({static_cast<std::int32_t>(row), FileIdentity::Of(st)});
    }
}

// A source whose name another row takes moves out of the way first: a moved
// one straight to its own planned name when the chain it is part of has a
// free end, through a temporary name only within a cycle; a copied one (its
// source stays) always through a temporary name. A source that stays where
// it is keeps its name from the row that planned it.
void ResolveChains(RunPlan& plan) {
    SettleChains(plan);
    if (std::none_of(plan.rows.begin(), plan.rows.end(),
                     [](const RunRow& row) { return row.holder >= 0 && row.step != Step::Skip; })) {
        return;  // the usual case: no source stands where another row goes
    }
    std::vector<std::int32_t> next(plan.rows.size(), -1);
    for (std::size_t i = 0; i < plan.rows.size(); ++i) {
        if (plan.rows[i].step != Step::Skip) {
            next[i] = plan.rows[i].holder;
        }
    }
    const std::vector<unsigned char> inCycle =
        plan.move ? OrderChains(next).inCycle : std::vector<unsigned char>{};
    for (const std::int32_t holder : next) {
        if (holder >= 0 && (!plan.move || inCycle[static_cast<std::size_t>(holder)] != 0)) {
            plan.Row(holder).step = Step::Held;
        }
    }
}

}  // namespace

void SettleChains(RunPlan& plan) {
    bool changed = true;
    while (changed) {
        changed = false;
        for (RunRow& row : plan.rows) {
            if (row.holder < 0 || row.step == Step::Skip) {
                continue;
            }
            if (plan.Row(row.holder).step == Step::Skip) {
                row.clash = Clash::Duplicate;
                row.step = Step::Skip;
                changed = true;
            }
        }
    }
}

void CountClashes(RunPlan& plan) {
    plan.replaces = plan.nameTaken = plan.duplicates = plan.tooLong = 0;
    plan.numberTaken = plan.notAFile = plan.imported = 0;
    for (const RunRow& row : plan.rows) {
        plan.replaces += row.clash == Clash::Replaces ? 1 : 0;
        plan.nameTaken += row.clash == Clash::NameTaken ? 1 : 0;
        plan.duplicates += row.clash == Clash::Duplicate ? 1 : 0;
        plan.tooLong += row.clash == Clash::TooLong ? 1 : 0;
        plan.numberTaken += row.clash == Clash::NumberTaken ? 1 : 0;
        plan.notAFile += row.clash == Clash::NotAFile ? 1 : 0;
        plan.imported += LeftOut(row.clash) ? 1 : 0;
    }
}

RunPlan PlanRun(const FileCatalog& catalog, std::int32_t count, const std::string& destFolder,
                bool move) {
    RunPlan plan;
    plan.move = move;
    plan.foldsCase = DestinationFoldsCase(destFolder);
    plan.destExists = FolderIdOf(destFolder).valid;
    const std::size_t rows =
        std::min(static_cast<std::size_t>(std::max(count, 0)), catalog.entries.size());
    plan.rows.assign(rows, RunRow{});
    // Each folder holds its own names; the rows that go into one are planned
    // against it alone, with the sources that stand there.
    const std::vector<std::string> folders = BatchFolders(catalog, destFolder);
    const std::vector<std::vector<std::int32_t>> standing =
        SourcesInFolders(catalog, rows, folders);
    if (catalog.dateFolders.empty()) {
        Planner(catalog, FolderRows(rows), standing.front(), folders.front(), plan).Plan();
    } else {
        std::vector<std::vector<std::int32_t>> rowsOf(folders.size());
        // Rows with a name that go into the destination itself (a second
        // copy of a file the destination holds there) are planned there.
        std::vector<std::int32_t> intoDest;
        for (std::size_t i = 0; i < rows; ++i) {
            const std::int32_t folder =
                i < catalog.dateFolderOf.size() ? catalog.dateFolderOf[i] : -1;
            if (folder >= 0) {
                rowsOf[static_cast<std::size_t>(folder)].push_back(static_cast<std::int32_t>(i));
            } else if (!catalog.entries[i].destName.empty()) {
                intoDest.push_back(static_cast<std::int32_t>(i));
            }
        }
        for (std::size_t f = 0; f < folders.size(); ++f) {
            Planner(catalog, FolderRows(rowsOf[f]), standing[f], folders[f], plan).Plan();
        }
        if (!intoDest.empty()) {
            const std::vector<std::vector<std::int32_t>> inDest =
                SourcesInFolders(catalog, rows, {destFolder});
            Planner(catalog, FolderRows(intoDest), inDest.front(), destFolder, plan).Plan();
        }
    }
    ResolveChains(plan);
    // The names were settled in no particular order; the replaced files are
    // looked up by row.
    std::sort(plan.replaced.begin(), plan.replaced.end(),
              [](const ReplacedFile& a, const ReplacedFile& b) { return a.row < b.row; });
    CountClashes(plan);
    return plan;
}

}  // namespace tessaly
