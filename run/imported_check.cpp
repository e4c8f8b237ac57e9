#include "imported_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "content_digest.h"
#include "folder_identity.h"
#include "folder_names.h"
#include "folder_scan.h"
#include "text_routines.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

struct StampHash {
    std::size_t operator()(const FileStamp& stamp) const {
        std::uint64_t h = stamp.device * 0x9E3779B97F4A7C15ULL;
        for (const std::uint64_t part : {stamp.inode, static_cast<std::uint64_t>(stamp.size),
                                         static_cast<std::uint64_t>(stamp.mtimeNs),
                                         static_cast<std::uint64_t>(stamp.ctimeNs)}) {
            h = (h ^ part) * 0xBF58476D1CE4E5B9ULL;
            h ^= h >> 31;
        }
        return static_cast<std::size_t>(h);
    }
};

struct DigestHash {
    std::size_t operator()(const ContentDigest& digest) const {
        return static_cast<std::size_t>(digest.low ^ (digest.high * 0x9E3779B97F4A7C15ULL));
    }
};

// The digests of the contents read so far, by the stamp of the file read.
// One comparison at a time uses it (the list refresh and a run may come
// from different threads): it holds the lock for its whole length.
class ContentCache {
public:
    [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock(m_mutex); }

    std::optional<ContentDigest> Find(const FileStamp& stamp) {
        const auto found = m_digests.find(stamp);
        if (found == m_digests.end()) {
            return std::nullopt;
        }
        found->second.used = m_generation;
        return found->second.digest;
    }

    void Put(const FileStamp& stamp, const ContentDigest& digest) {
        m_digests[stamp] = {digest, m_generation};
    }

    // Ends a comparison: what it did not use is forgotten, so the cache
    // holds the files of the folders last compared and no more.
    void EndCall() {
        std::erase_if(m_digests,
                      [this](const auto& item) { return item.second.used != m_generation; });
        ++m_generation;
    }

    void Clear() { m_digests.clear(); }

private:
    struct Item {
        ContentDigest digest;
        std::uint64_t used;
    };
    std::mutex m_mutex;
    std::unordered_map<FileStamp, Item, StampHash> m_digests;
    std::uint64_t m_generation = 0;
};

ContentCache& Cache() {
    static ContentCache cache;
    return cache;
}

std::atomic<std::uint64_t> g_contentsRead{0};

// Reads a regular file whole into a digest; nothing when it cannot be read,
// is no regular file, or is not the file that was looked at before.
std::optional<ContentDigest> DigestOf(int dir, const char* path, const FileStamp& expected) {
    // Non-blocking, so that a pipe put there meanwhile cannot hold the refresh.
    const UniqueFd fd(openat(dir, path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat st {};
    if (!fd.Valid() || fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        !(StampOf(st) == expected)) {
        return std::nullopt;
    }
    static thread_local std::vector<char> buffer(1 << 16);
    DigestWriter writer;
    std::int64_t total = 0;
    while (true) {
        const ssize_t got = read(fd.Get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        writer.Add(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
        total += got;
    }
    ++g_contentsRead;
    if (total != expected.size) {
        return std::nullopt;  // changed while it was read
    }
    return writer.Finish();
}

// A destination file that may be compared.
struct DestFile {
    std::string name;
    FileStamp stamp;
    std::optional<ContentDigest> digest;
};

// The digest of a file: remembered, or read now from the path that path() gives.
template <typename Path>
std::optional<ContentDigest> DigestFor(int dir, const Path& path, const FileStamp& stamp) {
    if (std::optional<ContentDigest> known = Cache().Find(stamp)) {
        return known;
    }
    std::optional<ContentDigest> digest = DigestOf(dir, path().c_str(), stamp);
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
std::vector<std::optional<FileStamp>> SourceStamps(const FileCatalog& catalog, std::size_t rows,
                                                   const FolderId& destId) {
    std::vector<std::optional<FileStamp>> sources(rows);
    const bool scanned = catalog.stamps.size() == catalog.entries.size();
    const SharedText* lastFolder = nullptr;
    bool inDest = false;
    for (std::size_t i = 0; i < rows; ++i) {
        const FileEntry& entry = catalog.entries[i];
        if (lastFolder == nullptr || entry.folder != *lastFolder) {
            lastFolder = &entry.folder;
            inDest = FolderIdOf(entry.folder) == destId;
        }
        if (inDest) {
            continue;
        }
        if (scanned) {
            sources[i] = catalog.stamps[i];
            continue;
        }
        struct stat st {};
        if (stat(JoinPath(entry.folder, entry.name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            sources[i] = StampOf(st);
        }
    }
    for (std::optional<FileStamp>& source : sources) {
        if (source && source->size == 0) {
            source.reset();
        }
    }
    return sources;
}

// The regular files of the destination with content, in the order it lists them.
std::vector<DestFile> DestinationFiles(int dest) {
    std::vector<DestFile> files;
    VisitNames(dest, [&](std::string_view name) {
        if (!name.starts_with(".tessaly-")) {  // an unfinished copy or a held file is no picture
            files.push_back({std::string(name), {}, {}});
        }
        return true;
    });
    std::vector<unsigned char> usable(files.size(), 0);
    OnTwoThreads(files.size(), [&](std::size_t from, std::size_t to) {
        for (std::size_t d = from; d < to; ++d) {
            struct stat st {};
            if (fstatat(dest, files[d].name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(st.st_mode) && st.st_size > 0) {
                files[d].stamp = StampOf(st);
                usable[d] = 1;
            }
        }
    });
    std::size_t kept = 0;
    for (std::size_t d = 0; d < files.size(); ++d) {
        if (usable[d] != 0) {
            if (kept != d) {
                files[kept] = std::move(files[d]);
            }
            ++kept;
        }
    }
    files.resize(kept);
    return files;
}

// The destination's files of one size, sorted by digest once they are needed.
struct SizeGroup {
    std::vector<std::size_t> files;
    bool digested = false;
    std::vector<std::pair<ContentDigest, std::size_t>> byDigest;
};

bool DigestBefore(const ContentDigest& a, const ContentDigest& b) {
    return a.high != b.high ? a.high < b.high : a.low < b.low;
}

}  // namespace

std::vector<std::string> FindImported(const FileCatalog& catalog, std::int32_t count,
                                      const std::string& destFolder) {
    const std::size_t rows =
        std::min(static_cast<std::size_t>(std::max(count, 0)), catalog.entries.size());
    std::vector<std::string> matched(rows);
    const UniqueFd dest(open(destFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dest.Valid() || rows == 0) {
        return matched;
    }
    const std::vector<std::optional<FileStamp>> sources =
        SourceStamps(catalog, rows, FolderIdOf(destFolder));
    if (std::none_of(sources.begin(), sources.end(),
                     [](const std::optional<FileStamp>& source) { return source.has_value(); })) {
        return matched;
    }
    std::vector<DestFile> destFiles = DestinationFiles(dest.Get());
    std::unordered_map<std::int64_t, SizeGroup> bySize;
    for (std::size_t d = 0; d < destFiles.size(); ++d) {
        bySize[destFiles[d].stamp.size].files.push_back(d);
    }

    const std::unique_lock lock = Cache().Lock();
    for (std::size_t i = 0; i < rows; ++i) {
        if (!sources[i]) {
            continue;
        }
        const FileStamp& source = *sources[i];
        const auto sameSize = bySize.find(source.size);
        if (sameSize == bySize.end()) {
            continue;
        }
        const FileEntry& entry = catalog.entries[i];
        const std::optional<ContentDigest> sourceDigest = DigestFor(
            AT_FDCWD, [&entry] { return JoinPath(entry.folder, entry.name); }, source);
        if (!sourceDigest) {
            continue;
        }
        SizeGroup& group = sameSize->second;
        if (!group.digested) {
            // Each file of the size is read once, whatever number of sources has it.
            group.digested = true;
            for (const std::size_t d : group.files) {
                const DestFile& file = destFiles[d];
                if (const std::optional<ContentDigest> digest = DigestFor(
                        dest.Get(), [&file]() -> const std::string& { return file.name; },
                        file.stamp)) {
                    group.byDigest.emplace_back(*digest, d);
                }
            }
            std::stable_sort(
                group.byDigest.begin(), group.byDigest.end(),
                [](const auto& a, const auto& b) { return DigestBefore(a.first, b.first); });
        }
        auto twin = std::lower_bound(group.byDigest.begin(), group.byDigest.end(), *sourceDigest,
                                     [](const auto& item, const ContentDigest& digest) {
                                         return DigestBefore(item.first, digest);
                                     });
        for (; twin != group.byDigest.end() && twin->first == *sourceDigest; ++twin) {
            const FileStamp& found = destFiles[twin->second].stamp;
            // The file itself under another name is nothing imported.
            if (found.device != source.device || found.inode != source.inode) {
                matched[i] = destFiles[twin->second].name;
                break;
            }
        }
    }
    Cache().EndCall();
    return matched;
}

void ForgetContents() {
    const std::unique_lock lock = Cache().Lock();
    Cache().Clear();
}

std::uint64_t ContentsRead() {
    return g_contentsRead;
}

}  // namespace tessaly
