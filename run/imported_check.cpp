#include "imported_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "content_digest.h"
#include "folder_identity.h"
#include "folder_names.h"
#include "text_routines.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

// A file as it is now: when any of these changes, its content may have.
struct Identity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t mtimeNs = 0;
    std::int64_t ctimeNs = 0;

    static Identity Of(const struct stat& st) {
        return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                static_cast<std::int64_t>(st.st_size),
                st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec,
                st.st_ctim.tv_sec * 1'000'000'000LL + st.st_ctim.tv_nsec};
    }
    friend bool operator==(const Identity&, const Identity&) = default;
};

struct IdentityHash {
    std::size_t operator()(const Identity& id) const {
        std::uint64_t h = id.device * 0x9E3779B97F4A7C15ULL;
        for (const std::uint64_t part :
             {id.inode, static_cast<std::uint64_t>(id.size), static_cast<std::uint64_t>(id.mtimeNs),
              static_cast<std::uint64_t>(id.ctimeNs)}) {
            h = (h ^ part) * 0xBF58476D1CE4E5B9ULL;
            h ^= h >> 31;
        }
        return static_cast<std::size_t>(h);
    }
};

// The digests of the contents read so far, by identity. The list refresh
// and a run may ask from different threads, one at a time.
class ContentCache {
public:
    std::optional<ContentDigest> Find(const Identity& id) {
        const std::lock_guard lock(m_mutex);
        const auto found = m_digests.find(id);
        if (found == m_digests.end()) {
            return std::nullopt;
        }
        found->second.used = m_generation;
        return found->second.digest;
    }

    void Put(const Identity& id, const ContentDigest& digest) {
        const std::lock_guard lock(m_mutex);
        m_digests[id] = {digest, m_generation};
    }

    // Ends a call: what it did not use is forgotten, so the cache holds the
    // files of the folders last compared and no more.
    void EndCall() {
        const std::lock_guard lock(m_mutex);
        std::erase_if(m_digests,
                      [this](const auto& item) { return item.second.used != m_generation; });
        ++m_generation;
    }

    void Clear() {
        const std::lock_guard lock(m_mutex);
        m_digests.clear();
    }

private:
    struct Item {
        ContentDigest digest;
        std::uint64_t used;
    };
    std::mutex m_mutex;
    std::unordered_map<Identity, Item, IdentityHash> m_digests;
    std::uint64_t m_generation = 0;
};

ContentCache& Cache() {
    static ContentCache cache;
    return cache;
}

std::atomic<std::uint64_t> g_contentsRead{0};

// Reads a regular file whole into a digest; nothing when it cannot be read,
// is no regular file, or is not the file that was looked at before.
std::optional<ContentDigest> DigestOf(int dir, const char* path, const Identity& expected) {
    // Non-blocking, so that a pipe put there meanwhile cannot hold the refresh.
    const UniqueFd fd(openat(dir, path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat st {};
    if (!fd.Valid() || fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        !(Identity::Of(st) == expected)) {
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

// One file that may be compared: where to open it, and what it was.
struct Candidate {
    int dir;           // AT_FDCWD for a source, the destination's descriptor otherwise
    std::string path;  // relative to dir
    Identity id;
    std::optional<ContentDigest> digest;
    bool read = false;  // looked for this call (found or not)
};

const std::optional<ContentDigest>& DigestFor(Candidate& file) {
    if (!file.read) {
        file.read = true;
        file.digest = Cache().Find(file.id);
        if (!file.digest) {
            file.digest = DigestOf(file.dir, file.path.c_str(), file.id);
            if (file.digest) {
                Cache().Put(file.id, *file.digest);
            }
        }
    }
    return file.digest;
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
    const FolderId destId = FolderIdOf(destFolder);

    // The sources, each looked at once; those in the destination itself stay out.
    std::vector<std::optional<Candidate>> sources(rows);
    std::unordered_map<std::int64_t, int> sourceSizes;
    {
        std::string lastFolder;
        bool lastInDest = false;
        bool first = true;
        for (std::size_t i = 0; i < rows; ++i) {
            const FileEntry& entry = catalog.entries[i];
            if (first || entry.folder != lastFolder) {
                lastFolder = entry.folder;
                lastInDest = FolderIdOf(lastFolder) == destId;
                first = false;
            }
            struct stat st {};
            std::string path = JoinPath(entry.folder, entry.name);
            if (lastInDest || stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
                st.st_size == 0) {
                continue;
            }
            sources[i] = Candidate{AT_FDCWD, std::move(path), Identity::Of(st), {}, false};
            ++sourceSizes[st.st_size];
        }
    }
    if (sourceSizes.empty()) {
        Cache().EndCall();
        return matched;
    }

    // The destination's regular files of those sizes, in the order it lists them.
    std::vector<Candidate> destFiles;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> bySize;
    VisitNames(dest.Get(), [&](std::string_view name) {
        if (name.starts_with(".tessaly-")) {
            return true;  // an unfinished copy or a held file is no imported picture
        }
        std::string path(name);
        struct stat st {};
        if (fstatat(dest.Get(), path.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && sourceSizes.contains(st.st_size)) {
            bySize[st.st_size].push_back(destFiles.size());
            destFiles.push_back({dest.Get(), std::move(path), Identity::Of(st), {}, false});
        }
        return true;
    });

    for (std::size_t i = 0; i < rows; ++i) {
        if (!sources[i]) {
            continue;
        }
        Candidate& source = *sources[i];
        const auto sameSize = bySize.find(source.id.size);
        if (sameSize == bySize.end()) {
            continue;
        }
        for (const std::size_t d : sameSize->second) {
            Candidate& candidate = destFiles[d];
            if (candidate.id.device == source.id.device && candidate.id.inode == source.id.inode) {
                continue;  // the file itself, under another name: nothing was imported
            }
            const std::optional<ContentDigest>& sourceDigest = DigestFor(source);
            if (!sourceDigest) {
                break;
            }
            const std::optional<ContentDigest>& destDigest = DigestFor(candidate);
            if (destDigest && *destDigest == *sourceDigest) {
                matched[i] = candidate.path;
                break;
            }
        }
    }
    Cache().EndCall();
    return matched;
}

void ForgetContents() {
    Cache().Clear();
}

std::uint64_t ContentsRead() {
    return g_contentsRead;
}

}  // namespace tessaly
