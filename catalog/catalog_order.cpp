#include "catalog_order.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "capture_cache.h"
#include "natural_order.h"
#include "text_routines.h"
#include "texts.h"

namespace tessaly {
namespace {

// What the sort moves: for the name order the first sixteen bytes of an
// entry's key as two big-endian numbers, so that nearly every comparison is
// an integer compare, even for names with long common beginnings such as
// dates; for the time orders its instant; and the entry the key belongs to.
// Keys that agree there are compared whole.
struct SortKey {
    std::uint64_t head;
    std::uint64_t next;
    std::uint32_t index;
};

constexpr std::size_t kHeadBytes = 16;

// The name order's key of an entry: its name with ASCII capitals made small.
std::string KeyText(const FileEntry& entry) {
    std::string key = entry.name;
    FoldCase(key, CaseFold::ToLower);
    return key;
}

// Eight bytes from pos on as a big-endian number. File names hold no NUL
// byte, so padding a short key with zeros keeps a prefix before the longer
// keys it begins.
std::uint64_t BigEndianAt(const char* bytes, std::size_t pos) {
    std::uint64_t value = 0;
    for (std::size_t i = pos; i < pos + 8; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    }
    return value;
}

// An instant as a number whose unsigned order is its time order.
std::uint64_t OrderOfInstant(std::int64_t instant) {
    return static_cast<std::uint64_t>(instant) ^ (std::uint64_t{1} << 63);
}

// The key of entry `index`: for the name order the beginning of its folded
// name; for the time orders its instant (the capture time, else the
// modification time); nothing for the natural order, which compares whole
// names.
SortKey HeadOf(const FileCatalog& catalog, SortMode mode, std::uint32_t index) {
    const FileEntry& entry = catalog.At(static_cast<std::int32_t>(index));
    if (mode == SortMode::SortByDate) {
        return {OrderOfInstant(entry.modifiedNs), 0, index};
    }
    if (mode == SortMode::SortByTaken) {
        const std::int64_t taken = catalog.taken[index];
        return {OrderOfInstant(taken != kNoCaptureTime ? taken : entry.modifiedNs), 0, index};
    }
    if (mode != SortMode::SortByName) {
        return {0, 0, index};
    }
    char head[kHeadBytes] = {};
    const std::size_t length = std::min(entry.name.size(), kHeadBytes);
    std::memcpy(head, entry.name.data(), length);
    // Folding a cut-off beginning gives the beginning of the folded name:
    // a double-byte character cut in two keeps its lead byte unchanged.
    FoldCase(head, length, CaseFold::ToLower);
    return {BigEndianAt(head, 0), BigEndianAt(head, 8), index};
}

// Moves every entry to its place: order[k] is the entry that belongs at k.
// Follows each cycle of the permutation, so no entry is copied. The entries
// are reached in random order; fetching the ones a few steps further along
// the cycle ahead of time keeps the walk from waiting on memory.
void ApplyOrder(FileCatalog& catalog, std::vector<std::uint32_t>& order) {
    constexpr int kLookahead = 8;
    const auto entry = [&catalog](std::uint32_t i) -> FileEntry& {
        return catalog.At(static_cast<std::int32_t>(i));
    };
    for (std::uint32_t start = 0; start < order.size(); ++start) {
        if (order[start] == start) {
            continue;
        }
        std::uint32_t ahead = start;
        for (int k = 0; k < kLookahead; ++k) {
            ahead = order[ahead];
        }
        FileEntry held = std::move(entry(start));
        std::uint32_t at = start;
        while (order[at] != start) {
            const std::uint32_t from = order[at];
            ahead = order[ahead];
            __builtin_prefetch(&entry(ahead), 1);
            __builtin_prefetch(reinterpret_cast<const char*>(&entry(ahead)) + 64, 1);
            __builtin_prefetch(reinterpret_cast<const char*>(&entry(ahead)) + 128, 1);
            entry(at) = std::move(entry(from));
            order[at] = at;
            at = from;
        }
        entry(at) = std::move(held);
        order[at] = at;
    }
}

}  // namespace

int CompareByName(std::string_view foldedA, std::string_view foldedB) {
    return foldedA.compare(foldedB);
}

int CompareFolderThenName(const FileEntry& a, const FileEntry& b, CodePage codePage) {
    if (const int order = CompareNaturalFolder(a.folder, b.folder, codePage); order != 0) {
        return order;
    }
    return CompareNaturalName(a.name, b.name, codePage);
}

std::string SortCatalog(FileCatalog& catalog, SortMode mode, std::int32_t count,
                        VideoTime videoTime) {
    if (count > kMaxSortEntries) {
        return Translate("CatalogOrder", "１０万件を超えるソート出来ません");
    }
    if (mode != SortMode::SortByTaken) {
        std::vector<std::int64_t>().swap(catalog.taken);
        std::vector<TimeBasis>().swap(catalog.takenBasis);
        std::vector<CaptureClock>().swap(catalog.takenClock);
    }
    const bool sorted = mode == SortMode::SortByName || mode == SortMode::SortNatural ||
                        mode == SortMode::SortByDate || mode == SortMode::SortByTaken;
    if (count < 1 || !sorted) {
        return {};
    }
    std::vector<SortKey> keys;
    std::vector<std::uint32_t> order;
    try {
        keys.reserve(static_cast<std::size_t>(count));
        order.resize(static_cast<std::size_t>(count));
    } catch (const std::bad_alloc&) {
        return Translate("CatalogOrder", "ソート用メモリを確保できません");
    }
    if (mode == SortMode::SortByTaken) {
        // Every listed file tells its time, a single one too: the list shows it.
        ReadCaptureTimes(catalog, count, videoTime);
    }
    if (count < 2) {
        return {};
    }
    const CodePage codePage = ActiveCodePage();
    const auto entry = [&catalog](const SortKey& key) -> const FileEntry& {
        return catalog.At(static_cast<std::int32_t>(key.index));
    };
    for (std::int32_t i = 0; i < count; ++i) {
        keys.push_back(HeadOf(catalog, mode, static_cast<std::uint32_t>(i)));
    }
    if (mode == SortMode::SortByName) {
        std::stable_sort(keys.begin(), keys.end(), [&](const SortKey& a, const SortKey& b) {
            if (a.head != b.head) {
                return a.head < b.head;
            }
            if (a.next != b.next) {
                return a.next < b.next;
            }
            return CompareByName(KeyText(entry(a)), KeyText(entry(b))) < 0;
        });
    } else if (mode == SortMode::SortNatural) {
        std::stable_sort(keys.begin(), keys.end(), [&](const SortKey& a, const SortKey& b) {
            return CompareNaturalName(entry(a).name, entry(b).name, codePage) < 0;
        });
    } else {
        // The instant is the head of the key: equal heads are equal times.
        std::stable_sort(keys.begin(), keys.end(), [&](const SortKey& a, const SortKey& b) {
            if (a.head != b.head) {
                return a.head < b.head;
            }
            return CompareFolderThenName(entry(a), entry(b), codePage) < 0;
        });
    }
    for (std::size_t k = 0; k < order.size(); ++k) {
        order[k] = keys[k].index;
    }
    if (!catalog.taken.empty()) {
        // The capture times go with their entries.
        std::vector<std::int64_t> taken(catalog.taken.size());
        for (std::size_t k = 0; k < order.size(); ++k) {
            taken[k] = catalog.taken[order[k]];
        }
        catalog.taken.swap(taken);
        if (catalog.takenBasis.size() == catalog.taken.size()) {
            std::vector<TimeBasis> basis(catalog.takenBasis.size());
            for (std::size_t k = 0; k < order.size(); ++k) {
                basis[k] = catalog.takenBasis[order[k]];
            }
            catalog.takenBasis.swap(basis);
        }
        if (catalog.takenClock.size() == catalog.taken.size()) {
            std::vector<CaptureClock> clocks(catalog.takenClock.size());
            for (std::size_t k = 0; k < order.size(); ++k) {
                clocks[k] = catalog.takenClock[order[k]];
            }
            catalog.takenClock.swap(clocks);
        }
    }
    ApplyOrder(catalog, order);
    return {};
}

}  // namespace tessaly
