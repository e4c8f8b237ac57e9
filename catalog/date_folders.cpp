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

// The local calendar time of an instant; seconds are floored, so an instant
// before 1970 keeps its day.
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

// Each entry's date: its capture time where it has one, else its
// modification time. The catalog's capture times are left as they were.
std::vector<std::int64_t> DatesOf(FileCatalog& catalog, std::int32_t count, VideoTime videoTime) {
    const auto rows = static_cast<std::size_t>(
        std::min(std::max(count, 0), static_cast<std::int32_t>(catalog.entries.size())));
    std::vector<std::int64_t> taken;
    if (catalog.taken.size() >= rows) {
        taken = catalog.taken;
    } else {
        std::vector<std::int64_t> kept;
        std::vector<TimeBasis> keptBasis;
        kept.swap(catalog.taken);
        keptBasis.swap(catalog.takenBasis);
        ReadCaptureTimes(catalog, static_cast<std::int32_t>(rows), videoTime);
        taken.swap(catalog.taken);
        catalog.taken.swap(kept);
        catalog.takenBasis.swap(keptBasis);
    }
    std::vector<std::int64_t> dates(rows);
    for (std::size_t i = 0; i < rows; ++i) {
        const bool captured = i < taken.size() && taken[i] != kNoCaptureTime;
        dates[i] = captured ? taken[i] : catalog.entries[i].modifiedNs;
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
        std::string name = DateFolderName(pattern, dates[i]);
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

std::string DateFolderName(std::string_view pattern, std::int64_t instantNs) {
    const struct tm local = LocalTimeOf(instantNs);
    std::string name;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char token = i + 1 < pattern.size() && pattern[i] == '%' ? pattern[i + 1] : '\0';
        switch (token) {
            case 'Y':
                AppendNumber(name, local.tm_year + 1900, 4);
                break;
            case 'm':
                AppendNumber(name, local.tm_mon + 1, 2);
                break;
            case 'd':
                AppendNumber(name, local.tm_mday, 2);
                break;
            case 'H':
                AppendNumber(name, local.tm_hour, 2);
                break;
            case '%':
                name += '%';
                break;
            default:
                name += pattern[i];  // a character of its own, "%" of an unknown pair too
                continue;
        }
        ++i;
    }
    return name;
}

void AssignDateFolders(FileCatalog& catalog, std::int32_t count, std::string_view pattern,
                       bool groupShots, bool foldsCase, VideoTime videoTime) {
    catalog.ClearDateFolders();
    const std::vector<std::int64_t> dates = DatesOf(catalog, count, videoTime);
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
