#include "capture_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "capture_time.h"
#include "folder_scan.h"
#include "movie_header.h"

namespace tessaly {
namespace {

// Beyond this many files the cache starts afresh, so that a long session over
// many folders does not keep growing.
constexpr std::size_t kMaxRemembered = 200000;

// Catalogs this large are read by two threads.
constexpr std::int32_t kParallelFiles = 64;
// Each thread takes this many entries at a time: neighbours share a folder.
constexpr std::size_t kBatch = 32;

// The identity is a fingerprint already: it needs no more hashing.
struct IdentityHash {
    std::size_t operator()(std::uint64_t identity) const {
        return static_cast<std::size_t>(identity);
    }
};

// What local time means at the moment, as the C library itself tells a
// change: the value of TZ, or when it is not set the identity of the
// system's zone file. A capture time without an offset keeps its instant
// for as long as this stays the same.
std::uint64_t ZoneSignature() {
    std::uint64_t signature = 1469598103934665603ULL;
    const auto stir = [&signature](std::uint64_t part) {
        signature = (signature ^ part) * 1099511628211ULL;
    };
    if (const char* zone = std::getenv("TZ")) {
        for (const char* c = zone; *c != '\0'; ++c) {
            stir(static_cast<unsigned char>(*c));
        }
        return signature;
    }
    struct stat st {};
    if (stat("/etc/localtime", &st) == 0) {
        stir(FileIdentityOf(st));
    }
    return signature ^ 1;  // unlike that of an empty TZ
}

// The zone signature, told apart by the way movie header times are read.
std::uint64_t ReadingSignature(VideoTime videoTime) {
    return (ZoneSignature() ^ static_cast<std::uint64_t>(videoTime)) * 1099511628211ULL;
}

// The instant of what a file recorded, or kNoCaptureTime.
std::int64_t TakenInstant(const std::optional<CaptureStamp>& stamp, LocalTime& local,
                          VideoTime videoTime) {
    return stamp ? CaptureInstant(WithVideoTime(*stamp, videoTime), local).value_or(kNoCaptureTime)
                 : kNoCaptureTime;
}

// How the instant of what a file recorded was found.
TimeBasis BasisOf(const std::optional<CaptureStamp>& stamp, VideoTime videoTime) {
    return stamp ? WithVideoTime(*stamp, videoTime).basis : TimeBasis::Recorded;
}

// A capture time and how its instant was found.
struct Taken {
    std::int64_t instant = kNoCaptureTime;
    TimeBasis basis = TimeBasis::Recorded;
};

// What a file recorded, and its instant in the zone given.
struct Remembered {
    std::optional<CaptureStamp> stamp;
    std::int64_t instant;
    std::uint64_t zone;
};

class CaptureCache {
public:
    // The instant of the file of that identity in that zone, when it was read before.
    std::optional<Taken> Find(std::uint64_t identity, std::uint64_t zone, LocalTime& local,
                              VideoTime videoTime) {
        const std::lock_guard lock(m_mutex);
        const auto found = m_files.find(identity);
        if (found == m_files.end()) {
            return std::nullopt;
        }
        Remembered& file = found->second;
        if (file.zone != zone && file.stamp &&
            (!file.stamp->hasOffset || file.stamp->basis != TimeBasis::Recorded)) {
            file.instant = TakenInstant(file.stamp, local, videoTime);
            file.zone = zone;
        }
        return Taken{file.instant, BasisOf(file.stamp, videoTime)};
    }

    void Keep(std::uint64_t identity, Remembered file) {
        const std::lock_guard lock(m_mutex);
        if (m_files.size() >= kMaxRemembered) {
            m_files.clear();
        }
        m_files.insert_or_assign(identity, std::move(file));
    }

    // Makes room for that many more files at once.
    void Expect(std::size_t count) {
        const std::lock_guard lock(m_mutex);
        m_files.reserve(std::min(m_files.size() + count, kMaxRemembered));
    }

private:
    std::mutex m_mutex;
    std::unordered_map<std::uint64_t, Remembered, IdentityHash> m_files;
};

CaptureCache& Cache() {
    static CaptureCache cache;
    return cache;
}

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Reset(); }

    [[nodiscard]] int Get() const { return m_fd; }
    void Reset(int fd = -1) {
        if (m_fd >= 0) {
            close(m_fd);
        }
        m_fd = fd;
    }

private:
    int m_fd;
};

// Reads the entries of one thread. The files of one folder come one after
// another, so each is reached from its folder, opened once for the run.
class CaptureReader {
public:
    CaptureReader(std::uint64_t zone, VideoTime videoTime) : m_zone(zone), m_videoTime(videoTime) {}

    // The capture time of an entry's file, or kNoCaptureTime.
    Taken TakenOf(const FileEntry& entry) {
        const int folder = FolderOf(entry);
        if (folder < 0) {
            return {};
        }
        std::uint64_t identity = entry.identity;
        struct stat st {};
        if (identity == 0) {
            if (fstatat(folder, entry.name.c_str(), &st, 0) != 0 || !S_ISREG(st.st_mode)) {
                return {};
            }
            identity = FileIdentityOf(st);
        }
        if (const std::optional<Taken> known =
                Cache().Find(identity, m_zone, m_local, m_videoTime)) {
            return *known;
        }
        // Non-blocking, so that a file swapped for a pipe meanwhile cannot hang the list.
        const Descriptor file(
            openat(folder, entry.name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
        if (file.Get() < 0 || fstat(file.Get(), &st) != 0 || !S_ISREG(st.st_mode)) {
            return {};
        }
        Remembered read{ReadCaptureStamp(file.Get()), kNoCaptureTime, m_zone};
        read.instant = TakenInstant(read.stamp, m_local, m_videoTime);
        const Taken taken{read.instant, BasisOf(read.stamp, m_videoTime)};
        // Kept under the identity of what was read: a file that changed since
        // the scan is read again by the next refresh, whose scan sees it anew.
        Cache().Keep(FileIdentityOf(st), std::move(read));
        return taken;
    }

private:
    int FolderOf(const FileEntry& entry) {
        const std::string& folder = entry.folder.str();
        if (m_folderText != folder.data()) {
            m_folderText = folder.data();
            m_folder.Reset(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        }
        return m_folder.Get();
    }

    const std::uint64_t m_zone;
    const VideoTime m_videoTime;
    LocalTime m_local;
    const char* m_folderText = nullptr;  // the shared text of the folder open in m_folder
    Descriptor m_folder;
};

}  // namespace

void ReadCaptureTimes(FileCatalog& catalog, std::int32_t count, VideoTime videoTime) {
    const std::size_t total = std::min(static_cast<std::size_t>(std::max<std::int32_t>(count, 0)),
                                       catalog.entries.size());
    catalog.taken.assign(total, kNoCaptureTime);
    catalog.takenBasis.assign(total, TimeBasis::Recorded);
    std::atomic<std::size_t> next{0};
    // Local times are those of the zone in effect now, also when TZ changed.
    tzset();
    const std::uint64_t zone = ReadingSignature(videoTime);
    Cache().Expect(total);
    const auto work = [&catalog, &next, total, zone, videoTime] {
        CaptureReader reader(zone, videoTime);
        for (;;) {
            const std::size_t first = next.fetch_add(kBatch);
            if (first >= total) {
                return;
            }
            const std::size_t last = std::min(first + kBatch, total);
            for (std::size_t i = first; i < last; ++i) {
                const Taken taken = reader.TakenOf(catalog.entries[i]);
                catalog.taken[i] = taken.instant;
                catalog.takenBasis[i] = taken.basis;
            }
        }
    };
    std::optional<std::jthread> helper;
    if (count >= kParallelFiles) {
        try {
            helper.emplace(work);
        } catch (const std::system_error&) {
            // No second thread to be had: this one reads every file.
        }
    }
    work();
    // Leaving the function joins the helper.
}

}  // namespace tessaly
