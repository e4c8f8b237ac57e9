#include "entry_lookups.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <functional>
#include <iterator>
#include <system_error>
#include <utility>

#include "folder_scan.h"
#include "round_trips.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

// A large folder on a local disk hands its entries to the second thread in
// batches this large; a smaller one is looked up by the reading thread alone.
constexpr std::size_t kBatchSize = 4096;
// On a share, where each lookup waits for a round trip, this many are kept in
// flight in a folder of more than a few files.
constexpr std::size_t kLookupsInFlight = 16;
constexpr std::size_t kRoundTripsInFlight = 32;
// The reader looks up batches itself while more than this many wait, so
// that it never runs far ahead of the lookups.
constexpr std::size_t kBatchesWaiting = 2;

}  // namespace

// The modification times of one folder's files as FormatModifiedTime shows
// them, with the C library asked about each UTC day only twice, at its first
// and its last second: when those show two times a day apart to the second,
// the clocks did not change that day, and every time of it is counted on
// from the first. (Here, as for capture times, a change of the clocks is
// taken never to be undone within the same day.) The times of a day on
// which the clocks changed, and of years beyond four digits, are each
// asked for. One per thread.
class LocalDays {
public:
    explicit LocalDays(std::size_t files)
        : m_days(std::bit_ceil(std::clamp<std::size_t>(files, 16, 4096))) {}

    TimeText Format(time_t seconds) {
        constexpr std::int64_t kDay = 86400;
        constexpr std::int64_t kFarthest = std::int64_t{1} << 50;  // far beyond year 9999
        const std::int64_t t = seconds;
        if (t < -kFarthest || t > kFarthest) {
            return FormatModifiedTime(seconds);
        }
        const std::int64_t number = t / kDay - (t % kDay < 0 ? 1 : 0);
        Day& day = m_days[static_cast<std::size_t>(number) & (m_days.size() - 1)];
        if (!day.known || day.number != number) {
            day = Learn(number * kDay);
            day.number = number;
        }
        if (!day.even) {
            return FormatModifiedTime(seconds);
        }
        std::int64_t into = day.startSeconds + (t - number * kDay);
        const Date* date = &day.start;
        if (into >= kDay) {
            into -= kDay;
            date = &day.next;
        }
        const int of = static_cast<int>(into);
        return {date->year, date->month, date->day, of / 3600, of / 60 % 60, of % 60};
    }

private:
    struct Date {
        int year = 0;
        int month = 0;  // 1 to 12
        int day = 0;
    };
    struct Day {
        bool known = false;
        bool even = false;        // the clocks did not change that day
        std::int64_t number = 0;  // days since 1970 (UTC)
        int startSeconds = 0;     // the local time of day at its first second
        Date start;               // the local date at its first second
        Date next;                // the local date after that one
    };

    static Day Learn(std::int64_t first) {
        Day day;
        day.known = true;
        const time_t times[2] = {static_cast<time_t>(first), static_cast<time_t>(first + 86399)};
        struct tm local[2]{};
        for (int k = 0; k < 2; ++k) {
            if (localtime_r(&times[k], &local[k]) == nullptr || local[k].tm_sec > 59 ||
                local[k].tm_year + 1900 < 0 || local[k].tm_year + 1900 > 9999) {
                return day;
            }
        }
        const auto secondsOf = [](const struct tm& tm) {
            return tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
        };
        const struct tm& a = local[0];
        const struct tm& b = local[1];
        const bool sameDate = a.tm_year == b.tm_year && a.tm_yday == b.tm_yday;
        const bool nextDate =
            (a.tm_year == b.tm_year && b.tm_yday == a.tm_yday + 1) ||
            (b.tm_year == a.tm_year + 1 && b.tm_yday == 0 && a.tm_mon == 11 && a.tm_mday == 31);
        day.even = (sameDate && secondsOf(b) - secondsOf(a) == 86399) ||
                   (nextDate && secondsOf(b) == secondsOf(a) - 1);
        day.startSeconds = secondsOf(a);
        day.start = {a.tm_year + 1900, a.tm_mon + 1, a.tm_mday};
        day.next = {b.tm_year + 1900, b.tm_mon + 1, b.tm_mday};
        return day;
    }

    std::vector<Day> m_days;
};

namespace {

// Looks up entries[from] to entries[to - 1], noting failures in failed.
void LookUpRange(int dir, std::vector<FileEntry*>& entries, std::size_t from, std::size_t to,
                 std::vector<FileIdentity>* stamps, std::vector<LookupFailure>& failed,
                 LocalDays& local) {
    for (std::size_t i = from; i < to; ++i) {
        FileEntry& entry = *entries[i];
        // Follows links: a link to a regular file is listed, a dangling one is not.
        struct stat st {};
        if (fstatat(dir, entry.name.c_str(), &st, 0) == 0) {
            if (S_ISREG(st.st_mode)) {
                entry.modified = local.Format(st.st_mtim.tv_sec);
                entry.modifiedNs = InstantOf(st.st_mtim);
                entry.identity = FileIdentityOf(st);
                if (stamps != nullptr) {
                    (*stamps)[i] = FileIdentity::Of(st);
                }
            }
        } else if (LeavesSomethingOut(errno)) {
            failed.push_back({i, errno});
        }
    }
}

}  // namespace

bool LeavesSomethingOut(int error) {
    return error != ENOENT && error != ENOTDIR && error != ELOOP;
}

EntryLookups::EntryLookups(int dirFd, bool withStamps) : m_dir(dirFd), m_withStamps(withStamps) {
    m_batches.emplace_back();
}

EntryLookups::~EntryLookups() {
    {
        const std::lock_guard lock(m_lock);
        m_done = true;
    }
    m_ready.notify_all();
    // Leaving joins the helper, which looks up what was handed on.
}

void EntryLookups::Add(FileEntry& entry) {
    m_batches.back().entries.push_back(&entry);
    ++m_count;
    if (m_count == kRoundTripsInFlight) {
        m_roundTrips = RequestsAreRoundTrips(m_dir);
    }
    if (!m_roundTrips && m_batches.back().entries.size() == kBatchSize) {
        HandOn();
    }
}

void EntryLookups::HandOn() {
    {
        const std::lock_guard lock(m_lock);
        m_batches.emplace_back().first = m_count;
        ++m_handedOn;
    }
    m_ready.notify_one();
    if (!m_readerDays) {
        // Only a folder this large needs days of its own for this thread.
        m_readerDays = std::make_unique<LocalDays>(kBatchSize);
    }
    if (!m_helper.joinable()) {
        try {
            m_helper = std::jthread([this] { Work(); });
        } catch (const std::system_error&) {
            // No thread to be had: this one looks up everything.
        }
    }
    while (Batch* batch = Take(kBatchesWaiting, false)) {
        LookUp(m_dir, *batch, *m_readerDays);
    }
}

EntryLookups::Batch* EntryLookups::Take(std::size_t leave, bool wait) {
    std::unique_lock lock(m_lock);
    if (wait) {
        m_ready.wait(lock, [this] { return m_taken < m_handedOn || m_done; });
    }
    return m_handedOn - m_taken > leave ? &m_batches[m_taken++] : nullptr;
}

void EntryLookups::LookUp(int dir, Batch& batch, LocalDays& local) const {
    const std::size_t size = batch.entries.size();
    batch.stamps.assign(m_withStamps ? size : 0, {});
    LookUpRange(dir, batch.entries, 0, size, m_withStamps ? &batch.stamps : nullptr, batch.failures,
                local);
    std::vector<FileEntry*>().swap(batch.entries);
}

void EntryLookups::Work() {
    // The folder opened anew: every lookup through a descriptor counts a use
    // of what it is open on, and with one shared, the two threads' processors
    // would pass that count back and forth.
    const UniqueFd own(openat(m_dir, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    const int dir = own.Valid() ? own.Get() : m_dir;
    LocalDays local(kBatchSize);
    while (Batch* batch = Take(0, true)) {
        LookUp(dir, *batch, local);
    }
}

void EntryLookups::LookUpInParts(Batch& batch, std::size_t parts) {
    const std::size_t count = batch.entries.size();
    batch.stamps.assign(m_withStamps ? count : 0, {});
    std::vector<FileIdentity>* stamps = m_withStamps ? &batch.stamps : nullptr;
    const auto lookUp = [&](std::size_t from, std::size_t to, std::vector<LookupFailure>& failed) {
        LocalDays local(to - from);
        LookUpRange(m_dir, batch.entries, from, to, stamps, failed, local);
    };
    // Part k covers entries count * k / parts on; helpers take all but the
    // last, which this thread takes.
    const auto start = [count, parts](std::size_t k) { return count * k / parts; };
    std::vector<std::vector<LookupFailure>> helperFailures(parts - 1);
    std::size_t own = 0;
    {
        std::vector<std::jthread> helpers;
        helpers.reserve(parts - 1);
        for (std::size_t k = 0; k + 1 < parts; ++k) {
            try {
                helpers.emplace_back(lookUp, start(k), start(k + 1), std::ref(helperFailures[k]));
            } catch (const std::system_error&) {
                break;  // no more threads to be had: this one does the rest
            }
        }
        own = helpers.size();
        lookUp(start(own), count, batch.failures);
        // Leaving the block joins the helpers.
    }
    std::vector<LookupFailure> inOrder;
    for (std::size_t k = 0; k < own; ++k) {
        inOrder.insert(inOrder.end(), helperFailures[k].begin(), helperFailures[k].end());
    }
    batch.failures.insert(batch.failures.begin(), inOrder.begin(), inOrder.end());
}

std::vector<LookupFailure> EntryLookups::Finish() {
    if (m_handedOn > 0) {
        // The last batch too goes to whichever thread is free, this one
        // among them.
        if (!m_batches.back().entries.empty()) {
            const std::lock_guard lock(m_lock);
            ++m_handedOn;
        }
        {
            const std::lock_guard lock(m_lock);
            m_done = true;
        }
        m_ready.notify_all();
        while (Batch* batch = Take(0, false)) {
            LookUp(m_dir, *batch, *m_readerDays);
        }
        if (m_helper.joinable()) {
            m_helper.join();
        }
    } else {
        const std::size_t count = m_count;
        LookUpInParts(m_batches.back(),
                      m_roundTrips ? std::min(kLookupsInFlight, count / 2) : std::size_t{1});
    }
    std::vector<LookupFailure> failures;
    for (const Batch& batch : m_batches) {
        for (const LookupFailure& failure : batch.failures) {
            failures.push_back({batch.first + failure.index, failure.error});
        }
    }
    return failures;
}

const FileIdentity& EntryLookups::Stamp(std::size_t i) const {
    // The last batch that begins at or before i holds it.
    const auto after = std::upper_bound(
        m_batches.begin(), m_batches.end(), i,
        [](std::size_t wanted, const Batch& batch) { return wanted < batch.first; });
    const Batch& batch = *std::prev(after);
    return batch.stamps[i - batch.first];
}

}  // namespace tessaly
