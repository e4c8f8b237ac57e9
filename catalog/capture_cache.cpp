#include "capture_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "camera_names.h"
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

// The offset from UTC, in seconds, of local time at an instant in nanoseconds.
std::int32_t LocalOffsetAt(std::int64_t instantNs) {
    constexpr std::int64_t kNsPerSecond = 1000000000;
    std::int64_t seconds = instantNs / kNsPerSecond;
    if (instantNs % kNsPerSecond < 0) {
        --seconds;
    }
    const auto time = static_cast<time_t>(seconds);
    struct tm fields {};
    return localtime_r(&time, &fields) != nullptr ? static_cast<std::int32_t>(fields.tm_gmtoff) : 0;
}

// The offsets of local time at the modification times of many files, most
// of them of the same few days: a range of instants found to share one
// offset is remembered, so that those of the same days cost no look-up.
class LocalOffsets {
public:
    std::int32_t At(std::int64_t instantNs) {
        constexpr std::int64_t kNsPerDay = std::int64_t{86400} * 1000000000;
        if (m_known && instantNs >= m_from && instantNs <= m_to) {
            return m_offset;
        }
        const std::int32_t offset = LocalOffsetAt(instantNs);
        if (instantNs > std::numeric_limits<std::int64_t>::min() + kNsPerDay &&
            instantNs < std::numeric_limits<std::int64_t>::max() - kNsPerDay &&
            LocalOffsetAt(instantNs - kNsPerDay) == offset &&
            LocalOffsetAt(instantNs + kNsPerDay) == offset) {
            // The clocks did not change within those two days.
            m_known = true;
            m_from = instantNs - kNsPerDay;
            m_to = instantNs + kNsPerDay;
            m_offset = offset;
        }
        return offset;
    }

private:
    bool m_known = false;
    std::int64_t m_from = 0;
    std::int64_t m_to = 0;
    std::int32_t m_offset = 0;
};

// The wall clock the capture time of what a file recorded was shown in,
// once its instant is known.
CaptureClock ClockOf(const std::optional<CaptureStamp>& recorded, std::int64_t instant,
                     std::int32_t camera, VideoTime videoTime) {
    CaptureClock clock;
    clock.camera = camera;
    if (!recorded || instant == kNoCaptureTime) {
        return clock;  // placed by its modification time, whose clock the catalog's row gives
    }
    const CaptureStamp stamp = WithVideoTime(*recorded, videoTime);
    // The wall-clock seconds less the instant's: the offset it was read with.
    const auto readWith = [&stamp, instant] {
        constexpr std::int64_t kNsPerSecond = 1000000000;
        return static_cast<std::int32_t>(stamp.wallSeconds -
                                         (instant - stamp.nanoseconds) / kNsPerSecond);
    };
    switch (stamp.basis) {
        case TimeBasis::HeaderUtc:
            clock.source = TimeSource::MovieUtc;
            clock.offsetSeconds = LocalOffsetAt(instant);
            break;
        case TimeBasis::HeaderLocal:
            clock.source = TimeSource::MovieLocal;
            clock.offsetSeconds = readWith();
            break;
        case TimeBasis::Recorded:
            if (stamp.hasOffset) {
                clock.source = stamp.movie ? TimeSource::MovieOffset : TimeSource::ExifOffset;
            } else {
                clock.source = stamp.movie ? TimeSource::MovieLocal : TimeSource::Exif;
            }
            clock.offsetSeconds = readWith();
            break;
    }
    return clock;
}

// A capture time, how its instant was found, and the clock it was shown in.
struct Taken {
    std::int64_t instant = kNoCaptureTime;
    TimeBasis basis = TimeBasis::Recorded;
    CaptureClock clock;
};

// What a file recorded, and its instant in the zone given.
struct Remembered {
    std::optional<CaptureStamp> stamp;
    std::int64_t instant;
    std::uint64_t zone;
    std::int32_t camera;  // see CameraNumber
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
        return Taken{file.instant, BasisOf(file.stamp, videoTime),
                     ClockOf(file.stamp, file.instant, file.camera, videoTime)};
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
        CaptureRecord record = ReadCaptureRecord(file.Get());
        Remembered read{std::move(record.stamp), kNoCaptureTime, m_zone,
                        CameraNumber(record.camera)};
        read.instant = TakenInstant(read.stamp, m_local, m_videoTime);
        const Taken taken{read.instant, BasisOf(read.stamp, m_videoTime),
                          ClockOf(read.stamp, read.instant, read.camera, m_videoTime)};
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
    catalog.takenClock.assign(total, CaptureClock{});
    std::atomic<std::size_t> next{0};
    // Local times are those of the zone in effect now, also when TZ changed.
    tzset();
    const std::uint64_t zone = ReadingSignature(videoTime);
    Cache().Expect(total);
    const auto work = [&catalog, &next, total, zone, videoTime] {
        CaptureReader reader(zone, videoTime);
        LocalOffsets fileTimes;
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
                catalog.takenClock[i] = taken.clock;
                if (taken.instant == kNoCaptureTime) {
                    catalog.takenClock[i].offsetSeconds =
                        fileTimes.At(catalog.entries[i].modifiedNs);
                }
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

CaptureTimes CaptureTimesOf(FileCatalog& catalog, std::int32_t count, VideoTime videoTime) {
    const auto rows = static_cast<std::size_t>(
        std::min(std::max(count, 0), static_cast<std::int32_t>(catalog.entries.size())));
    CaptureTimes times;
    if (catalog.taken.size() >= rows && catalog.takenClock.size() >= rows) {
        times.taken.assign(catalog.taken.begin(),
                           catalog.taken.begin() + static_cast<std::ptrdiff_t>(rows));
        times.clocks.assign(catalog.takenClock.begin(),
                            catalog.takenClock.begin() + static_cast<std::ptrdiff_t>(rows));
        return times;
    }
    std::vector<std::int64_t> kept;
    std::vector<TimeBasis> keptBasis;
    std::vector<CaptureClock> keptClocks;
    kept.swap(catalog.taken);
    keptBasis.swap(catalog.takenBasis);
    keptClocks.swap(catalog.takenClock);
    ReadCaptureTimes(catalog, static_cast<std::int32_t>(rows), videoTime);
    times.taken.swap(catalog.taken);
    times.clocks.swap(catalog.takenClock);
    catalog.taken.swap(kept);
    catalog.takenBasis.swap(keptBasis);
    catalog.takenClock.swap(keptClocks);
    return times;
}

}  // namespace tessaly
