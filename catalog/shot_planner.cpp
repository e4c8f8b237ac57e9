#include "shot_planner.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_map>

#include "name_planner.h"
#include "text_routines.h"

namespace tessaly {
namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c;
}

// Eight bytes with each ASCII capital made small; every other byte stays.
std::uint64_t LowerAsciiWord(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    const std::uint64_t low = word & (0x7F * kOnes);
    // The top bit of each byte: set from 'A' on, and past 'Z'. No byte carries into the next.
    const std::uint64_t fromA = low + (0x80 - 'A') * kOnes;
    const std::uint64_t pastZ = low + (0x7F - 'Z') * kOnes;
    const std::uint64_t capitals = fromA & ~pastZ & ~word & (0x80 * kOnes);
    return word | (capitals >> 2);
}

std::uint64_t Stir(std::uint64_t hash, std::uint64_t part) {
    hash = (hash ^ part) * 0x9E3779B97F4A7C15ULL;
    return hash ^ (hash >> 29);
}

// The hash of a text as a folder that folds case (or not) compares it. Only
// single-byte ASCII letters fold; the bytes of a multi-byte character are
// taken as they are, so a Shift-JIS trail byte is never mistaken for a letter.
// UTF-8 text, where no byte of a multi-byte character is ASCII, is taken
// eight bytes at a time.
std::uint64_t HashName(std::string_view text, bool fold, CodePage codePage, std::uint64_t hash) {
    if (codePage == CodePage::Utf8) {
        std::size_t i = 0;
        for (; i + 8 <= text.size(); i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + i, 8);
            hash = Stir(hash, fold ? LowerAsciiWord(word) : word);
        }
        std::uint64_t tail = 0;
        if (i < text.size()) {
            std::memcpy(&tail, text.data() + i, text.size() - i);
        }
        hash = Stir(Stir(hash, fold ? LowerAsciiWord(tail) : tail), text.size());
        hash = (hash ^ (hash >> 31)) * 0xBF58476D1CE4E5B9ULL;
        return hash ^ (hash >> 32);
    }
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) < 0x80) {
            hash = (hash ^ static_cast<unsigned char>(fold ? LowerAscii(c) : c)) * kFnvPrime;
            ++i;
            continue;
        }
        const std::size_t length = CharLength(text, i, codePage);
        for (std::size_t k = 0; k < length; ++k) {
            hash = (hash ^ static_cast<unsigned char>(text[i + k])) * kFnvPrime;
        }
        i += length;
    }
    return hash;
}

bool SameName(std::string_view a, std::string_view b, bool fold, CodePage codePage) {
    if (a.size() != b.size()) {
        return false;
    }
    if (!fold) {
        return a == b;
    }
    for (std::size_t i = 0; i < a.size();) {
        if (static_cast<unsigned char>(a[i]) < 0x80 || codePage == CodePage::Utf8) {
            if (LowerAscii(a[i]) != LowerAscii(b[i])) {
                return false;
            }
            ++i;
            continue;
        }
        const std::size_t length = CharLength(a, i, codePage);
        if (CharLength(b, i, codePage) != length || a.compare(i, length, b, i, length) != 0) {
            return false;
        }
        i += length;
    }
    return true;
}

bool SameFolderText(const SharedText& a, const SharedText& b) {
    return a.data() == b.data() || a.view() == b.view();
}

// The shots seen so far, by folder and shared part of the name: open
// addressing over entry indices, so that grouping allocates nothing per entry.
class ShotTable {
public:
    ShotTable(const FileCatalog& catalog, std::size_t entries, bool fold)
        : m_catalog(catalog), m_fold(fold), m_codePage(ActiveCodePage()) {
        m_slots.resize(std::bit_ceil(std::max<std::size_t>(entries + entries / 2, 16)));
    }

    // The hash of the shot of entry i, whose shared part is `stem`.
    [[nodiscard]] std::uint64_t HashOf(std::int32_t i, std::string_view stem) {
        return HashName(stem, m_fold, m_codePage, FolderHash(m_catalog.At(i).folder));
    }

    // Fetches the slot where the look-up of that hash begins ahead of time.
    void Prefetch(std::uint64_t hash) const {
        __builtin_prefetch(&m_slots[static_cast<std::size_t>(hash) & (m_slots.size() - 1)]);
    }

    // The number index of the shot of entry i, whose shared part is `stem`
    // with that hash; a new shot takes `next`.
    std::int32_t IndexOf(std::int32_t i, std::string_view stem, std::uint64_t hash,
                         std::int32_t next) {
        const FileEntry& entry = m_catalog.At(i);
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t at = static_cast<std::size_t>(hash) & mask;; at = (at + 1) & mask) {
            Slot& slot = m_slots[at];
            if (slot.entry < 0) {
                slot = {hash, i, next, static_cast<std::uint32_t>(stem.size())};
                return next;
            }
            if (slot.hash == hash && slot.stemLength == stem.size()) {
                const FileEntry& first = m_catalog.At(slot.entry);
                if (SameFolderText(first.folder, entry.folder) &&
                    SameName(std::string_view(first.name).substr(0, slot.stemLength), stem, m_fold,
                             m_codePage)) {
                    return slot.index;
                }
            }
        }
    }

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::int32_t entry = -1;  // the shot's first entry
        std::int32_t index = 0;
        std::uint32_t stemLength = 0;
    };

    // Folders are few: each one's text is hashed once.
    std::uint64_t FolderHash(const SharedText& folder) {
        const char* key = folder.data();
        if (key == m_lastFolder) {
            return m_lastHash;
        }
        const auto found = m_folderHashes.find(key);
        m_lastHash = found != m_folderHashes.end()
                         ? found->second
                         : m_folderHashes
                               .emplace(key, HashName(folder.view(), false, m_codePage, kFnvOffset))
                               .first->second;
        m_lastFolder = key;
        return m_lastHash;
    }

    const FileCatalog& m_catalog;
    bool m_fold;
    CodePage m_codePage;
    std::vector<Slot> m_slots;
    std::unordered_map<const char*, std::uint64_t> m_folderHashes;
    const char* m_lastFolder = nullptr;
    std::uint64_t m_lastHash = 0;
};

}  // namespace

std::size_t ShotStemLength(std::string_view name) {
    const std::size_t from =
        std::max<std::size_t>(1, std::min(name.find_first_not_of('.'), name.size()));
    const std::size_t dot = name.find('.', from);
    if (dot != std::string_view::npos) {
        return dot;
    }
    return name.starts_with('.') ? 0 : name.size();
}

namespace {

// NumberIndices, which with groupShots also gives each row's ShotStemLength
// in `stems` (its place is left as it is for rows skipped by the import marks).
std::vector<std::int32_t> ShotIndices(const FileCatalog& catalog, std::int32_t count,
                                      bool groupShots, bool foldsCase, std::int32_t& numbers,
                                      std::vector<std::uint32_t>& stems) {
    const std::int32_t rows =
        std::min(std::max(count, 0), static_cast<std::int32_t>(catalog.entries.size()));
    std::vector<std::int32_t> indices(static_cast<std::size_t>(rows), -1);
    numbers = 0;
    if (!groupShots) {
        for (std::int32_t i = 0; i < rows; ++i) {
            if (!catalog.import.Skipped(i)) {
                indices[static_cast<std::size_t>(i)] = numbers++;
            }
        }
        return indices;
    }
    // First each row's shared part and its hash, in one pass over the
    // entries; then the look-ups, each fetching the slot of a row further on,
    // so that the table is not waited for row by row.
    ShotTable shots(catalog, static_cast<std::size_t>(rows), foldsCase);
    stems.assign(static_cast<std::size_t>(rows), 0);
    std::vector<std::uint64_t> hashes(static_cast<std::size_t>(rows), 0);
    constexpr std::int32_t kAhead = 16;
    for (std::int32_t i = 0; i < rows; ++i) {
        if (i + kAhead < rows) {
            // The names lie wherever the scan put them, in no order.
            __builtin_prefetch(catalog.At(i + kAhead).name.data());
        }
        const auto at = static_cast<std::size_t>(i);
        if (!catalog.import.Skipped(i)) {
            const std::string_view name = catalog.At(i).name;
            stems[at] = static_cast<std::uint32_t>(ShotStemLength(name));
            hashes[at] = shots.HashOf(i, name.substr(0, stems[at]));
        }
    }
    for (std::int32_t i = 0; i < rows; ++i) {
        if (i + kAhead < rows) {
            shots.Prefetch(hashes[static_cast<std::size_t>(i + kAhead)]);
        }
        if (catalog.import.Skipped(i)) {
            continue;
        }
        const auto at = static_cast<std::size_t>(i);
        if (stems[at] == 0) {
            indices[at] = numbers++;  // a shot of its own
            continue;
        }
        const std::int32_t index = shots.IndexOf(
            i, std::string_view(catalog.At(i).name).substr(0, stems[at]), hashes[at], numbers);
        indices[at] = index;
        if (index == numbers) {
            ++numbers;
        }
    }
    return indices;
}

}  // namespace

std::vector<std::int32_t> NumberIndices(const FileCatalog& catalog, std::int32_t count,
                                        bool groupShots, bool foldsCase, std::int32_t& numbers) {
    std::vector<std::uint32_t> stems;
    return ShotIndices(catalog, count, groupShots, foldsCase, numbers, stems);
}

std::int32_t PlanShotNames(FileCatalog& catalog, std::int32_t count, std::string_view prefix,
                           std::int32_t digits, std::int32_t start, ExtensionCase extCase,
                           bool renameEnabled, bool groupShots, bool foldsCase) {
    const CaseFold foldMode = extCase == ExtensionCase::ExtLower   ? CaseFold::ToLower
                              : extCase == ExtensionCase::ExtUpper ? CaseFold::ToUpper
                                                                   : CaseFold::Keep;
    std::int32_t numbers = 0;
    std::vector<std::uint32_t> stems;
    std::string planned;  // built here, its storage reused from name to name
    const std::vector<std::int32_t> indices =
        ShotIndices(catalog, count, groupShots, foldsCase, numbers, stems);
    for (std::size_t j = 0; j < indices.size(); ++j) {
        if (indices[j] < 0) {
            continue;  // already in the destination: destName names that file
        }
        FileEntry& entry = catalog.entries[j];
        const std::string_view name = entry.name;
        std::size_t restAt = 0;
        if (groupShots) {
            restAt = stems[j];
        } else {
            const std::size_t dot = name.rfind('.');
            restAt = dot == std::string_view::npos ? name.size() : dot;
        }
        if (renameEnabled) {
            planned.assign(prefix);
            AppendNumberText(planned, std::int64_t{start} + indices[j], digits);
        } else {
            planned.assign(name.substr(0, restAt));
        }
        const std::size_t restFrom = planned.size();
        planned.append(name.substr(restAt));
        FoldCase(planned.data() + restFrom, planned.size() - restFrom, foldMode);
        entry.destName = planned;
    }
    catalog.import.numberKeyLength =
        groupShots && renameEnabled
            ? static_cast<std::int32_t>(prefix.size()) + std::clamp(digits, 0, kMaxNumberDigits)
            : -1;
    return numbers;
}

}  // namespace tessaly
