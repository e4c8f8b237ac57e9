#include "catalog_order.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "text_routines.h"
#include "texts.h"

namespace tessaly {
namespace {

// What the sort moves: the first sixteen bytes of an entry's key as two
// big-endian numbers, so that nearly every comparison is an integer compare,
// even for names with long common beginnings such as dates, and the entry the
// key belongs to. Keys that agree in those bytes are compared whole.
struct SortKey {
    std::uint64_t head;
    std::uint64_t next;
    std::uint32_t index;
};

constexpr std::size_t kHeadBytes = 16;

// The sort key of an entry: its name with ASCII capitals made small, or its
// time text.
std::string KeyText(const FileEntry& entry, SortMode mode) {
    if (mode == SortMode::SortByDate) {
        return entry.modified;
    }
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

SortKey HeadOf(const FileEntry& entry, SortMode mode, std::uint32_t index) {
    const std::string_view source =
        mode == SortMode::SortByDate ? entry.modified.view() : std::string_view(entry.name);
    char head[kHeadBytes] = {};
    const std::size_t length = std::min(source.size(), kHeadBytes);
    std::memcpy(head, source.data(), length);
    if (mode == SortMode::SortByName) {
        // Folding a cut-off beginning gives the beginning of the folded name:
        // a double-byte character cut in two keeps its lead byte unchanged.
        FoldCase(head, length, CaseFold::ToLower);
    }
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

int CompareByDate(std::string_view modifiedA, std::string_view modifiedB) {
    return modifiedA.compare(modifiedB);
}

std::string SortCatalog(FileCatalog& catalog, SortMode mode, std::int32_t count) {
    if (count > kMaxSortEntries) {
        return Translate("CatalogOrder", "１０万件を超えるソート出来ません");
    }
    if (count < 2 || (mode != SortMode::SortByName && mode != SortMode::SortByDate)) {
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
    for (std::int32_t i = 0; i < count; ++i) {
        keys.push_back(HeadOf(catalog.At(i), mode, static_cast<std::uint32_t>(i)));
    }
    const auto compare = mode == SortMode::SortByName ? CompareByName : CompareByDate;
    std::stable_sort(keys.begin(), keys.end(), [&](const SortKey& a, const SortKey& b) {
        if (a.head != b.head) {
            return a.head < b.head;
        }
        if (a.next != b.next) {
            return a.next < b.next;
        }
        return compare(KeyText(catalog.At(static_cast<std::int32_t>(a.index)), mode),
                       KeyText(catalog.At(static_cast<std::int32_t>(b.index)), mode)) < 0;
    });
    for (std::size_t k = 0; k < order.size(); ++k) {
        order[k] = keys[k].index;
    }
    ApplyOrder(catalog, order);
    return {};
}

}  // namespace tessaly
