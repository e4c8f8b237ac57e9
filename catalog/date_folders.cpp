#include "date_folders.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <utility>

#include "capture_cache.h"
#include "shot_planner.h"

namespace tessaly {
namespace {

constexpr std::int64_t kNsPerSecond = 1000000000;

// The calendar fields of a wall-clock time (the date and time fields
// counted as if they were UTC, in nanoseconds); seconds are floored, so a
// time before 1970 keeps its day.
struct tm FieldsOfWall(std::int64_t wallNs) {
    std::int64_t seconds = wallNs / kNsPerSecond;
    if (wallNs % kNsPerSecond < 0) {
        --seconds;
    }
    const auto t = static_cast<time_t>(seconds);
    struct tm fields {};
    gmtime_r(&t, &fields);
    return fields;
}

// The local calendar time of an instant, floored as above.
struct tm LocalTimeOf(std::int64_t instantNs) {
    std::int64_t seconds = instantNs / kNsPerSecond;
    if (instantNs % kNsPerSecond < 0) {
        --seconds;
    }
    const auto t = static_cast<time_t>(seconds);
    struct tm local {};
    localtime_r(&t, &local);
    return local;
}

void AppendNumber(std::string& out, int value, int width) {
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%0*d", width, value);
    out.append(text, static_cast<std::size_t>(std::max(length, 0)));
}

// Each entry's date as the wall-clock time the camera showed (see
// CaptureClock): its capture time where it has one, else its modification
// time in local time. The catalog's capture times are left as they were.
std::vector<std::int64_t> DatesOf(FileCatalog& catalog, std::int32_t count, VideoTime videoTime,
                                  CaptureTimes* kept = nullptr) {
    const auto rows = static_cast<std::size_t>(
        std::min(std::max(count, 0), static_cast<std::int32_t>(catalog.entries.size())));
    CaptureTimes times = CaptureTimesOf(catalog, static_cast<std::int32_t>(rows), videoTime);
    std::vector<std::int64_t> dates(rows);
    for (std::size_t i = 0; i < rows; ++i) {
        const bool captured = times.taken[i] != kNoCaptureTime;
        const std::int64_t instant = captured ? times.taken[i] : catalog.entries[i].modifiedNs;
        dates[i] = WallOf(instant, times.clocks[i].offsetSeconds);
    }
    if (kept != nullptr) {
        *kept = std::move(times);
    }
    return dates;
}

// The folder names of dates, each once, and each date's index among them.
std::vector<std::string> NamesOf(const std::vector<std::int64_t>& dates, std::string_view pattern,
                                 std::vector<std::int32_t>& indices) {
    std::vector<std::string> names;
    std::unordered_map<std::string, std::int32_t> known;
    indices.assign(dates.size(), -1);
    for (std::size_t i = 0; i < dates.size(); ++i) {
        std::string name = DateFolderNameOfWall(pattern, dates[i]);
        const auto [it, added] = known.emplace(name, static_cast<std::int32_t>(names.size()));
        if (added) {
            names.push_back(std::move(name));
        }
        indices[i] = it->second;
    }
    return names;
}

// A shot goes into the folder of its first file, even when its other files
// were made after midnight.
void FollowFirstOfShot(FileCatalog& catalog, std::int32_t count, bool foldsCase) {
    std::int32_t numbers = 0;
    const std::vector<std::int32_t> shots = NumberIndices(catalog, count, true, foldsCase, numbers);
    std::vector<std::int32_t> folderOfShot(static_cast<std::size_t>(std::max(numbers, 0)), -1);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        if (shots[i] < 0) {
            continue;
        }
        std::int32_t& folder = folderOfShot[static_cast<std::size_t>(shots[i])];
        if (folder < 0) {
            folder = catalog.dateFolderOf[i];
        }
        catalog.dateFolderOf[i] = folder;
    }
}

// The name the pattern gives calendar fields.
std::string NameOfFields(std::string_view pattern, const struct tm& fields) {
    std::string name;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char token = i + 1 < pattern.size() && pattern[i] == '%' ? pattern[i + 1] : '\0';
        switch (token) {
            case 'Y':
                AppendNumber(name, fields.tm_year + 1900, 4);
                break;
            case 'm':
                AppendNumber(name, fields.tm_mon + 1, 2);
                break;
            case 'd':
                AppendNumber(name, fields.tm_mday, 2);
                break;
            case 'H':
                AppendNumber(name, fields.tm_hour, 2);
                break;
            case 'M':
                AppendNumber(name, fields.tm_min, 2);
                break;
            case '%':
                name += '%';
                break;
            default:
                name += pattern[i];  // a character of its own
                continue;
        }
        ++i;
    }
    return name;
}

}  // namespace

bool IsSafeDatePattern(std::string_view pattern) {
    if (pattern.empty() || pattern.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = std::min(pattern.find('/', begin), pattern.size());
        const std::string_view part = pattern.substr(begin, end - begin);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        if (end == pattern.size()) {
            return true;
        }
        begin = end + 1;
    }
}

bool HasOnlyDateTokens(std::string_view pattern) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            continue;
        }
        if (i + 1 == pattern.size() || kDateTokens.find(pattern[i + 1]) == std::string_view::npos) {
            return false;
        }
        ++i;
    }
    return true;
}

std::string DateFolderName(std::string_view pattern, std::int64_t instantNs) {
    return NameOfFields(pattern, LocalTimeOf(instantNs));
}

std::string DateFolderNameOfWall(std::string_view pattern, std::int64_t wallNs) {
    return NameOfFields(pattern, FieldsOfWall(wallNs));
}

std::int64_t WallOf(std::int64_t instantNs, std::int32_t offsetSeconds) {
    const std::int64_t shift = std::int64_t{offsetSeconds} * kNsPerSecond;
    std::int64_t wall = 0;
    if (__builtin_add_overflow(instantNs, shift, &wall)) {
        return instantNs;  // beyond any calendar: the instant stands for itself
    }
    return wall;
}

void AssignDateFolders(FileCatalog& catalog, std::int32_t count, std::string_view pattern,
                       bool groupShots, bool foldsCase, VideoTime videoTime) {
    catalog.ClearDateFolders();
    const bool ownTimes = catalog.taken.empty();
    CaptureTimes times;
    const std::vector<std::int64_t> dates = DatesOf(catalog, count, videoTime, &times);
    if (ownTimes) {
        catalog.dateTaken = std::move(times.taken);
        catalog.dateClock = std::move(times.clocks);
    }
    catalog.dateFolders = NamesOf(dates, pattern, catalog.dateFolderOf);
    if (groupShots) {
        FollowFirstOfShot(catalog, static_cast<std::int32_t>(dates.size()), foldsCase);
    }
    // A file left out as imported goes nowhere: its planned name is its
    // twin's, with the twin's folder; a repeat shows the earlier file's.
    const ImportMarks& marks = catalog.import;
    for (std::size_t i = 0; i < catalog.dateFolderOf.size(); ++i) {
        const auto row = static_cast<std::int32_t>(i);
        if (marks.Skipped(row)) {
            const std::int32_t earlier = i < marks.earlier.size() ? marks.earlier[i] : -1;
            catalog.dateFolderOf[i] = marks.InBatch(row) && earlier >= 0
                                          ? catalog.dateFolderOf[static_cast<std::size_t>(earlier)]
                                          : -1;
        }
    }
    // Only the folders some entry still goes into stay named.
    std::vector<std::int32_t> renumbered(catalog.dateFolders.size(), -1);
    std::vector<std::string> used;
    for (std::int32_t& folder : catalog.dateFolderOf) {
        if (folder < 0) {
            continue;
        }
        std::int32_t& now = renumbered[static_cast<std::size_t>(folder)];
        if (now < 0) {
            now = static_cast<std::int32_t>(used.size());
            used.push_back(std::move(catalog.dateFolders[static_cast<std::size_t>(folder)]));
        }
        folder = now;
    }
    catalog.dateFolders.swap(used);
}

std::vector<std::string> DateFoldersOf(FileCatalog& catalog, std::int32_t count,
                                       std::string_view pattern, VideoTime videoTime) {
    std::vector<std::int32_t> indices;
    return NamesOf(DatesOf(catalog, count, videoTime), pattern, indices);
}

}  // namespace tessaly
