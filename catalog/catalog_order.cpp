#include "catalog_order.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "text_routines.h"

namespace tessaly {
namespace {

constexpr std::string_view kTooManyToSort = "１０万件を超えるソート出来ません";
constexpr std::string_view kNoSortMemory = "ソート用メモリを確保できません";

// One sort record: where its key lies in the shared key buffer, the key's first
// eight bytes as a big-endian number (so most comparisons are one integer
// compare), and the entry it belongs to.
struct SortKey {
    std::uint64_t head;
    std::uint32_t offset;
    std::uint32_t length;
    std::uint32_t index;
};

std::uint64_t KeyHead(std::string_view key) {
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        // File names hold no NUL byte, so padding a short key with zeros keeps
        // a prefix before the longer keys it begins.
        const unsigned char byte = i < key.size() ? static_cast<unsigned char>(key[i]) : 0;
        head = (head << 8) | byte;
    }
    return head;
}

// The key texts, each folded once, and the records that point into them.
struct SortKeys {
    std::string text;
    std::vector<SortKey> keys;
};

SortKeys BuildKeys(const FileCatalog& catalog, SortMode mode, std::int32_t count) {
    SortKeys result;
    std::size_t total = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        const FileEntry& entry = catalog.At(i);
        total += mode == SortMode::SortByName ? entry.name.size() : entry.modified.size();
    }
    result.text.reserve(total);
    result.keys.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        const FileEntry& entry = catalog.At(i);
        const std::string& source = mode == SortMode::SortByName ? entry.name : entry.modified;
        const std::size_t offset = result.text.size();
        result.text.append(source);
        if (mode == SortMode::SortByName) {
            FoldCase(result.text.data() + offset, source.size(), kFoldToLower);
        }
        const std::string_view key(result.text.data() + offset, source.size());
        result.keys.push_back({KeyHead(key), static_cast<std::uint32_t>(offset),
                               static_cast<std::uint32_t>(source.size()),
                               static_cast<std::uint32_t>(i)});
    }
    return result;
}

// Moves every entry to its place: order[k] is the entry that belongs at k.
// Follows each cycle of the permutation, so no entry is copied.
void ApplyOrder(FileCatalog& catalog, std::vector<std::uint32_t>& order) {
    for (std::uint32_t start = 0; start < order.size(); ++start) {
        if (order[start] == start) {
            continue;
        }
        FileEntry held = std::move(catalog.At(static_cast<std::int32_t>(start)));
        std::uint32_t at = start;
        while (order[at] != start) {
            const std::uint32_t from = order[at];
            catalog.At(static_cast<std::int32_t>(at)) =
                std::move(catalog.At(static_cast<std::int32_t>(from)));
            order[at] = at;
            at = from;
        }
        catalog.At(static_cast<std::int32_t>(at)) = std::move(held);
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

int SortCatalog(FileCatalog& catalog, SortMode mode, std::int32_t count, MessageSink& messages) {
    if (count > kMaxSortEntries) {
        messages.Show(MessageIcon::Error, kTooManyToSort);
        return 1;
    }
    if (count < 2 || (mode != SortMode::SortByName && mode != SortMode::SortByDate)) {
        return 0;
    }
    SortKeys sorted;
    std::vector<std::uint32_t> order;
    try {
        sorted = BuildKeys(catalog, mode, count);
        order.resize(static_cast<std::size_t>(count));
    } catch (const std::bad_alloc&) {
        messages.Show(MessageIcon::Error, kNoSortMemory);
        return 1;
    }
    const char* text = sorted.text.data();
    const auto compare = mode == SortMode::SortByName ? CompareByName : CompareByDate;
    std::stable_sort(sorted.keys.begin(), sorted.keys.end(),
                     [text, compare](const SortKey& a, const SortKey& b) {
                         if (a.head != b.head) {
                             return a.head < b.head;
                         }
                         return compare(std::string_view(text + a.offset, a.length),
                                        std::string_view(text + b.offset, b.length)) < 0;
                     });
    for (std::size_t k = 0; k < order.size(); ++k) {
        order[k] = sorted.keys[k].index;
    }
    ApplyOrder(catalog, order);
    return 0;
}

}  // namespace tessaly
