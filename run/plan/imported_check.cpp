#include "imported_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <climits>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "content_digest.h"
#include "destination.h"
#include "folder_identity.h"
#include "folder_names.h"
#include "folder_scan.h"
#include "long_path.h"
#include "text_routines.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

std::uint64_t HashOf(const FileIdentity& stamp) {
    std::uint64_t h = stamp.device * 0x9E3779B97F4A7C15ULL;
    for (const std::uint64_t part :
         {stamp.inode, static_cast<std::uint64_t>(stamp.size),
          static_cast<std::uint64_t>(stamp.mtimeNs), static_cast<std::uint64_t>(stamp.ctimeNs)}) {
        h = (h ^ part) * 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 31;
    }
    return h;
}

// The names of a folder as one look found them, each followed by a NUL, and
// the folder's own stamp before that look.
struct FolderListing {
    bool valid = false;
    FileIdentity folder;
    std::string names;
};

// The digests of the contents read so far, by the whole stamp of the file
// read. One comparison at a time uses it (the list refresh and a run may
// come from different threads): it holds the lock for its whole length.
// The digests lie one after another in the order they were first asked
// for, which is the order the next refresh asks for them again, behind a
// small table of their places (open addressing): a refresh that reads
// nothing walks through them nearly in order and allocates nothing.
class ContentCache {
public:
    [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock(m_mutex); }

    std::optional<ContentDigest> Find(const FileIdentity& stamp) {
        if (m_places.empty()) {
            return std::nullopt;
        }
        const std::uint32_t place = m_places[PlaceOf(stamp)];
        if (place == kFree) {
            return std::nullopt;
        }
        Known& known = m_known[place];
        if (known.used != m_generation) {
            known.used = m_generation;
            ++m_usedNow;
        }
        return known.digest;
    }

    // Remembers the digest of a stamp that Find did not know.
    void Put(const FileIdentity& stamp, const ContentDigest& digest) {
        if ((m_known.size() + 1) * 2 > m_places.size()) {
            m_places.assign(TableSize(m_known.size() + 1), kFree);
            for (std::size_t k = 0; k < m_known.size(); ++k) {
                m_places[PlaceOf(m_known[k].stamp)] = static_cast<std::uint32_t>(k);
            }
        }
        m_places[PlaceOf(stamp)] = static_cast<std::uint32_t>(m_known.size());
        m_known.push_back({stamp, digest, m_generation});
        ++m_usedNow;
    }

    // Ends a comparison: what it did not use is forgotten, so the cache
    // holds the files of the folders last compared and no more; unless it
    // came alongside the one before, whose files then stay too.
    void EndCall(bool alongside) {
        if (alongside) {
            for (Known& known : m_known) {
                known.used = m_generation;
            }
            for (auto& listed : m_listings) {
                listed.second.used = m_generation;
            }
            m_usedNow = m_known.size();
        }
        if (m_usedNow != m_known.size()) {
            std::erase_if(m_known,
                          [this](const Known& known) { return known.used != m_generation; });
            m_places.assign(m_known.empty() ? 0 : TableSize(m_known.size()), kFree);
            for (std::size_t k = 0; k < m_known.size(); ++k) {
                m_places[PlaceOf(m_known[k].stamp)] = static_cast<std::uint32_t>(k);
            }
        }
        m_usedNow = 0;
        std::erase_if(m_listings,
                      [this](const auto& listed) { return listed.second.used != m_generation; });
        ++m_generation;
    }

    // The names of a folder of the destination compared last, by its path:
    // those of the folders the last comparison did not look at are forgotten.
    FolderListing& Listing(const std::string& folder) {
        Listed& listed = m_listings[folder];
        listed.used = m_generation;
        return listed.listing;
    }

private:
    struct Known {
        FileIdentity stamp;
        ContentDigest digest;
        std::uint64_t used;  // the comparison that used it last
    };
    static constexpr std::uint32_t kFree = UINT32_MAX;

    // At most half full: a look-up seldom goes far.
    static std::size_t TableSize(std::size_t digests) {
        return std::max<std::size_t>(64, std::bit_ceil(digests * 2));
    }

    // The entry of the table that holds the place of that stamp, or the
    // free one where it goes.
    std::size_t PlaceOf(const FileIdentity& stamp) const {
        const std::size_t mask = m_places.size() - 1;
        for (std::size_t at = static_cast<std::size_t>(HashOf(stamp)) & mask;;
             at = (at + 1) & mask) {
            const std::uint32_t place = m_places[at];
            if (place == kFree || m_known[place].stamp == stamp) {
                return at;
            }
        }
    }

    std::mutex m_mutex;
    std::vector<Known> m_known;
    std::vector<std::uint32_t> m_places;  // places in m_known, or kFree
    std::size_t m_usedNow = 0;            // digests the comparison under way used
    std::uint64_t m_generation = 1;
    struct Listed {
        FolderListing listing;
        std::uint64_t used = 0;
    };
    std::unordered_map<std::string, Listed> m_listings;
};

ContentCache& Cache() {
    static ContentCache cache;
    return cache;
}

const char* CString(const std::string& text) {
    return text.c_str();
}

const char* CString(const char* text) {
    return text;
}

// The digest of a file: remembered, or read now from the path that path() gives.
template <typename Path>
std::optional<ContentDigest> DigestFor(int dir, const Path& path, const FileIdentity& stamp) {
    if (std::optional<ContentDigest> known = Cache().Find(stamp)) {
        return known;
    }
    std::optional<ContentDigest> digest = ReadDigest(dir, CString(path()), stamp);
    if (digest) {
        Cache().Put(stamp, *digest);
    }
    return digest;
}

// Runs work(from, to) over [0, count) on this thread and, for many items,
// on a second one side by side: looking at files is nearly all of the time
// of a comparison that reads nothing.
template <typename Work>
void OnTwoThreads(std::size_t count, const Work& work) {
    constexpr std::size_t kShared = 2048;
    const std::size_t half = count / 2;
    std::optional<std::jthread> helper;
    if (count >= kShared) {
        try {
            helper.emplace([&] { work(std::size_t{0}, half); });
        } catch (const std::system_error&) {
            // No second thread to be had: this one does all the work.
        }
    }
    work(helper ? half : 0, count);
}

// The stamps of the sources that may have been imported: regular files with
// content, outside the destination itself. The scan's own stamps serve when
// it kept them; otherwise each file is looked at.
std::vector<std::optional<FileIdentity>> SourceStamps(const FileCatalog& catalog, std::size_t rows,
                                                      const std::string& destFolder) {
    std::vector<std::optional<FileIdentity>> sources(rows);
    const bool scanned = catalog.stamps.size() == catalog.entries.size();
    const std::vector<bool> inDest = SourcesInFolder(catalog, rows, destFolder);
    for (std::size_t i = 0; i < rows; ++i) {
        const FileEntry& entry = catalog.entries[i];
        if (inDest[i]) {
            continue;
        }
        if (scanned) {
            sources[i] = catalog.stamps[i];
            continue;
        }
        struct stat st {};
        if (StatPath(JoinPath(entry.folder, entry.name), st, true) == 0 && S_ISREG(st.st_mode)) {
            sources[i] = FileIdentity::Of(st);
        }
    }
    for (std::optional<FileIdentity>& source : sources) {
        if (source && source->size == 0) {
            source.reset();
        }
    }
    return sources;
}

bool DigestBefore(const ContentDigest& a, const ContentDigest& b) {
    return a.high != b.high ? a.high < b.high : a.low < b.low;
}

// Fills `listing` with the names of the folder open as `dir` but those of
// unfinished copies and held files, unless it holds them already: a folder
// whose own stamp did not change has gained, lost and renamed no name. Each
// file is still looked at anew; where a file system keeps coarse times, a
// name made within the tick of the last look may be missed until the folder
// changes again, which leaves a file out of the comparison, never takes one
// file for another.
void ReadNames(int dir, FolderListing& listing) {
    struct stat st {};
    const bool stamped = fstat(dir, &st) == 0;
    if (stamped && listing.valid && listing.folder == FileIdentity::Of(st)) {
        return;
    }
    // The stamp is taken before the names are read: a change while they are
    // read shows at the next look.
    listing.valid = stamped;
    listing.folder = stamped ? FileIdentity::Of(st) : FileIdentity{};
    listing.names.clear();
    VisitNames(dir, [&listing](std::string_view name) {
        // An unfinished copy or a held file is no picture.
        if (!IsOwnTemporaryName(name)) {
            listing.names.append(name);
            listing.names.push_back('\0');
        }
        return true;
    });
}

// A regular file of the destination with content.
struct DestFile {
    FileIdentity stamp;
    ContentDigest digest;
    std::size_t nameAt = 0;  // where its path below the destination begins in the paths
    std::size_t order = 0;   // its place in the listings, folder by folder
};

// The destination as one comparison sees it: the regular files with content
// of the folders below it that it is given, looked at now, sorted by size,
// those of one size in the order the folders and their listings give them.
// Each is named by its path below the destination ("2024-05-18/x.jpg").
class Destination {
public:
    Destination(int dest, const std::string& destFolder, const std::vector<std::string>& below) {
        for (const std::string& folder : below) {
            const UniqueFd dir(folder.empty()
                                   ? dup(dest)
                                   : openat(dest, folder.c_str(),
                                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!dir.Valid()) {
                continue;  // a folder gone or not to be read holds nothing
            }
            FolderListing& listing =
                Cache().Listing(folder.empty() ? destFolder : JoinPath(destFolder, folder));
            ReadNames(dir.Get(), listing);
            const std::string& names = listing.names;
            m_folders.push_back({folder, m_files.size(), 0});
            for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
                m_files.push_back({{}, {}, m_paths.size(), m_files.size()});
                if (!folder.empty()) {
                    m_paths.append(folder);
                    m_paths.push_back('/');
                }
                m_paths.append(names.c_str() + at);
                m_paths.push_back('\0');
            }
            m_folders.back().end = m_files.size();
        }
        // Each file is looked at by its name in its own folder, which is
        // opened again for it: a path of one part is the cheapest look-up.
        std::vector<unsigned char> usable(m_files.size(), 0);
        OnTwoThreads(m_files.size(), [&](std::size_t from, std::size_t to) {
            for (const ListedFolder& folder : m_folders) {
                const std::size_t first = std::max(from, folder.begin);
                const std::size_t last = std::min(to, folder.end);
                if (first >= last) {
                    continue;
                }
                const UniqueFd dir(folder.path.empty()
                                       ? dup(dest)
                                       : openat(dest, folder.path.c_str(),
                                                O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
                const std::size_t skip = folder.path.empty() ? 0 : folder.path.size() + 1;
                for (std::size_t d = first; dir.Valid() && d < last; ++d) {
                    struct stat st {};
                    if (fstatat(dir.Get(), Name(m_files[d]) + skip, &st, AT_SYMLINK_NOFOLLOW) ==
                            0 &&
                        S_ISREG(st.st_mode) && st.st_size > 0) {
                        m_files[d].stamp = FileIdentity::Of(st);
                        usable[d] = 1;
                    }
                }
            }
        });
        std::size_t kept = 0;
        for (std::size_t d = 0; d < m_files.size(); ++d) {
            if (usable[d] != 0) {
                m_files[kept++] = m_files[d];
            }
        }
        m_files.resize(kept);
        std::sort(m_files.begin(), m_files.end(), [](const DestFile& a, const DestFile& b) {
            return a.stamp.size != b.stamp.size ? a.stamp.size < b.stamp.size : a.order < b.order;
        });
        m_readableEnd.assign(m_files.size(), 0);
    }

    [[nodiscard]] const char* Name(const DestFile& file) const {
        return m_paths.c_str() + file.nameAt;
    }

    // Where the files of that size lie: [first, last), empty when there are none.
    [[nodiscard]] std::pair<std::size_t, std::size_t> OfSize(std::int64_t size) const {
        const auto [first, last] =
            std::equal_range(m_files.begin(), m_files.end(), size, SizeOrder{});
        return {static_cast<std::size_t>(first - m_files.begin()),
                static_cast<std::size_t>(last - m_files.begin())};
    }

    // The files of one size, [first, last) as OfSize gives it, by digest
    // (equal digests in listing order), without those that could not be
    // read. They are read the first time they are asked for, each at most
    // once per comparison: digestOf(file) gives the digest of a file.
    template <typename DigestOfFile>
    std::span<const DestFile> ByDigest(std::size_t first, std::size_t last,
                                       const DigestOfFile& digestOf) {
        if (m_readableEnd[first] == 0) {
            std::size_t readable = first;
            for (std::size_t d = first; d < last; ++d) {
                if (const std::optional<ContentDigest> digest = digestOf(m_files[d])) {
                    m_files[d].digest = *digest;
                    m_files[readable++] = m_files[d];
                }
            }
            std::sort(m_files.begin() + static_cast<std::ptrdiff_t>(first),
                      m_files.begin() + static_cast<std::ptrdiff_t>(readable),
                      [](const DestFile& a, const DestFile& b) {
                          if (a.digest == b.digest) {
                              return a.order < b.order;
                          }
                          return DigestBefore(a.digest, b.digest);
                      });
            m_readableEnd[first] = readable + 1;
        }
        return {m_files.data() + first, m_readableEnd[first] - 1 - first};
    }

private:
    struct SizeOrder {
        bool operator()(const DestFile& file, std::int64_t size) const {
            return file.stamp.size < size;
        }
        bool operator()(std::int64_t size, const DestFile& file) const {
            return size < file.stamp.size;
        }
    };

    // A folder listed, and where its files lie among them: [begin, end).
    struct ListedFolder {
        std::string path;  // below the destination, "" for itself
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    std::string m_paths;  // the paths below the destination, each followed by a NUL
    std::vector<ListedFolder> m_folders;
    std::vector<DestFile> m_files;
    // For the first file of each size, once the files of that size were
    // read: one past the last readable one, plus one; else 0.
    std::vector<std::size_t> m_readableEnd;
};

// Matches the sources against one destination, as FindImported describes.
std::vector<std::string> MatchIn(const FileCatalog& catalog, std::size_t rows,
                                 const std::vector<std::optional<FileIdentity>>& sources,
                                 const ImportLibrary& library) {
    std::vector<std::string> matched(rows);
    const UniqueFd dest(open(library.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dest.Valid()) {
        return matched;
    }
    Destination destination(
        dest.Get(), library.folder,
        library.below.empty() ? std::vector<std::string>{std::string()} : library.below);
    const auto destDigest = [&destination, &dest](const DestFile& file) {
        return DigestFor(
            dest.Get(), [&] { return destination.Name(file); }, file.stamp);
    };
    for (std::size_t i = 0; i < rows; ++i) {
        if (!sources[i]) {
            continue;
        }
        const FileIdentity& source = *sources[i];
        const auto [first, last] = destination.OfSize(source.size);
        if (first == last) {
            continue;
        }
        const FileEntry& entry = catalog.entries[i];
        const std::optional<ContentDigest> sourceDigest = DigestFor(
            AT_FDCWD, [&entry] { return JoinPath(entry.folder, entry.name); }, source);
        if (!sourceDigest) {
            continue;
        }
        const std::span<const DestFile> sameSize = destination.ByDigest(first, last, destDigest);
        auto twin = std::lower_bound(sameSize.begin(), sameSize.end(), *sourceDigest,
                                     [](const DestFile& file, const ContentDigest& digest) {
                                         return DigestBefore(file.digest, digest);
                                     });
        for (; twin != sameSize.end() && twin->digest == *sourceDigest; ++twin) {
            // The file itself under another name is nothing imported.
            if (twin->stamp.device != source.device || twin->stamp.inode != source.inode) {
                matched[i] = destination.Name(*twin);
                break;
            }
        }
    }
    return matched;
}

}  // namespace

std::vector<std::vector<std::string>> FindImportedIn(const FileCatalog& catalog, std::int32_t count,
                                                     const std::vector<ImportLibrary>& libraries,
                                                     bool alongside) {
    const std::size_t rows =
        std::min(static_cast<std::size_t>(std::max(count, 0)), catalog.entries.size());
    std::vector<std::vector<std::string>> matched(libraries.size(), std::vector<std::string>(rows));
    if (rows == 0 || libraries.empty()) {
        return matched;
    }
    const std::vector<std::optional<FileIdentity>> sources =
        SourceStamps(catalog, rows, libraries.front().folder);
    if (std::none_of(sources.begin(), sources.end(), [](const std::optional<FileIdentity>& source) {
            return source.has_value();
        })) {
        return matched;
    }
    const std::unique_lock lock = Cache().Lock();
    for (std::size_t l = 0; l < libraries.size(); ++l) {
        matched[l] = MatchIn(catalog, rows, sources, libraries[l]);
    }
    Cache().EndCall(alongside);
    return matched;
}

std::vector<std::string> FindImported(const FileCatalog& catalog, std::int32_t count,
                                      const std::string& destFolder) {
    return FindImportedIn(catalog, count, {ImportLibrary{destFolder, {}}}).front();
}

std::vector<std::int32_t> SameContentGroups(const FileCatalog& catalog, std::int32_t count,
                                            const std::vector<bool>& consider) {
    const std::size_t rows = std::min(
        {static_cast<std::size_t>(std::max(count, 0)), catalog.entries.size(), consider.size()});
    std::vector<std::int32_t> groups(rows, -1);
    if (catalog.stamps.size() != catalog.entries.size()) {
        return groups;
    }
    std::vector<std::uint32_t> bySize;
    for (std::size_t i = 0; i < rows; ++i) {
        if (consider[i] && catalog.stamps[i].size > 0) {
            bySize.push_back(static_cast<std::uint32_t>(i));
        }
    }
    std::stable_sort(bySize.begin(), bySize.end(), [&](std::uint32_t a, std::uint32_t b) {
        return catalog.stamps[a].size < catalog.stamps[b].size;
    });
    // Digests are read only for files of one size; what this call reads is
    // kept with the comparison of the destination that came before it.
    const std::unique_lock lock = Cache().Lock();
    std::int32_t next = 0;
    std::vector<std::pair<ContentDigest, std::uint32_t>> digests;
    for (std::size_t first = 0; first < bySize.size();) {
        std::size_t last = first + 1;
        while (last < bySize.size() &&
               catalog.stamps[bySize[last]].size == catalog.stamps[bySize[first]].size) {
            ++last;
        }
        if (last - first >= 2) {
            digests.clear();
            for (std::size_t k = first; k < last; ++k) {
                const FileEntry& entry = catalog.entries[bySize[k]];
                if (const std::optional<ContentDigest> digest = DigestFor(
                        AT_FDCWD, [&entry] { return JoinPath(entry.folder, entry.name); },
                        catalog.stamps[bySize[k]])) {
                    digests.emplace_back(*digest, bySize[k]);
                }
            }
            std::sort(digests.begin(), digests.end(), [](const auto& a, const auto& b) {
                return a.first == b.first ? a.second < b.second : DigestBefore(a.first, b.first);
            });
            for (std::size_t d = 0; d < digests.size();) {
                std::size_t end = d + 1;
                while (end < digests.size() && digests[end].first == digests[d].first) {
                    ++end;
                }
                if (end - d >= 2) {
                    for (std::size_t k = d; k < end; ++k) {
                        groups[digests[k].second] = next;
                    }
                    ++next;
                }
                d = end;
            }
        }
        first = last;
    }
    return groups;
}

}  // namespace tessaly
