#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "entry_text.h"
#include "file_identity.h"
#include "time_basis.h"

namespace tessaly {

// Instants are nanoseconds since 1970-01-01 00:00 UTC. kNoCaptureTime stands
// for the capture time of a file that records none: the 撮影日時 order then
// places it by its modification time.
inline constexpr std::int64_t kNoCaptureTime = std::numeric_limits<std::int64_t>::min();

// One file of the catalog. The texts are the exact bytes the file system gave,
// so every later operation can reach the file by joining folder and name. An
// entry is kept small, since a folder may hold a million files: the files of
// one folder share its text, a name of usual length lies inside the entry,
// and the time is kept as its parts.
struct FileEntry {
    SharedText folder;  // the folder the file was found in, as the scan was given or built it
    NameText name;      // the file's own name
    NameText destName;  // the name it gets there; a copy of name until the planner sets it
    // Last modification, local time, "YYYY/MM/DD hh:mm:ss", and as an
    // instant; an empty text and 0 when the scan left the times for later.
    TimeText modified;
    std::int64_t modifiedNs = 0;
    // A fingerprint of the file's identity as the scan found it (device,
    // inode, size, modification and status change time; see FileIdentityOf),
    // or 0 when unknown: what the 撮影日時 order knows a file it read before by.
    std::uint64_t identity = 0;
};
static_assert(sizeof(FileEntry) <= 80, "a catalog entry grew beyond 80 bytes");

// A folder the scan could not enter or read, or a file it could not look at:
// what lies there is not in the catalog.
struct ScanProblem {
    std::string path;
    int error = 0;  // errno
};

// What the import options found for the entries, in the catalog's order:
// entries with the same content as a file of the destination stay out of the
// run, and their destName names that file. Empty while those options are off.
struct ImportMarks {
    std::vector<bool> skipped;  // one per entry, or none at all
    std::int32_t skippedCount = 0;
    // Of those left out, the entries whose content an earlier entry of the
    // run has (one per entry, or none at all), and that entry (-1 for a
    // sidecar left out with the files of its shot).
    std::vector<bool> inBatch;
    std::vector<std::int32_t> earlier;
    std::int32_t inBatchCount = 0;
    // The files of a shot share one number; shots are told apart as the
    // destination compares names (without letter case when foldsCase).
    bool grouped = false;
    bool foldsCase = false;
    // With shots numbered as one and renaming on: the length of the prefix
    // and number at the start of each planned name, else -1.
    std::int32_t numberKeyLength = -1;

    [[nodiscard]] bool Skipped(std::int32_t i) const {
        return i >= 0 && static_cast<std::size_t>(i) < skipped.size() &&
               skipped[static_cast<std::size_t>(i)];
    }
    [[nodiscard]] bool InBatch(std::int32_t i) const {
        return i >= 0 && static_cast<std::size_t>(i) < inBatch.size() &&
               inBatch[static_cast<std::size_t>(i)];
    }
};

// The orders of the catalog. The numbers are those the options have always
// used; new orders take new numbers.
enum class SortMode : int {
    SortNone = 0,
    SortByName = 1,
    SortByDate = 2,
    SortNatural = 3,  // by name, digit runs read as numbers
    SortByTaken = 4,  // by capture time, else modification time
};

enum class ExtensionCase : int { ExtKeep = 0, ExtLower = 1, ExtUpper = 2 };

// The list of files the current options select. Only the scan adds entries and
// sets count; every other user works on entries 0 to count - 1.
class FileCatalog {
public:
    // A deque keeps appends cheap without the copy-everything growth of a
    // vector, so a catalog of 100,000 entries never holds two copies at once.
    std::deque<FileEntry> entries;
    std::int32_t count = 0;
    std::vector<ScanProblem> problems;  // what the last scan could not read
    // One per entry in the order the scan found them, when the scan was asked
    // for them; the ordering does not keep them.
    std::vector<FileIdentity> stamps;
    ImportMarks import;
    // The capture time of each of entries 0 to count - 1, in their order, as
    // the 撮影日時 order read them (an instant or kNoCaptureTime); empty once
    // the catalog is scanned or ordered otherwise. Only that order needs them,
    // so no entry carries one.
    std::vector<std::int64_t> taken;
    // Beside each capture time: how its instant was found (a movie header's
    // time is read by a rule, not told by the file). Empty with taken.
    std::vector<TimeBasis> takenBasis;
    // Beside each capture time: the wall clock it was shown in, where it
    // came from and the camera. Empty with taken.
    std::vector<CaptureClock> takenClock;
    // With folders by date: the folders the entries go into, relative to the
    // destination ("2024/05-18"), and for each of entries 0 to count - 1 the
    // index of its folder among them. Empty while that option is off; the
    // ordering does not keep them, so they are set once the entries are
    // ordered (see AssignDateFolders).
    std::vector<std::string> dateFolders;
    std::vector<std::int32_t> dateFolderOf;
    // With folders by date in another order than 撮影日時: the capture time
    // (or kNoCaptureTime) and clock each entry's folder went by, so that the
    // list can show them; empty otherwise, the order's own being in taken.
    std::vector<std::int64_t> dateTaken;
    std::vector<CaptureClock> dateClock;

    void Clear() {
        std::deque<FileEntry>().swap(entries);
        problems.clear();
        std::vector<FileIdentity>().swap(stamps);
        import = {};
        std::vector<std::int64_t>().swap(taken);
        std::vector<TimeBasis>().swap(takenBasis);
        std::vector<CaptureClock>().swap(takenClock);
        ClearDateFolders();
    }
    void ClearDateFolders() {
        std::vector<std::string>().swap(dateFolders);
        std::vector<std::int32_t>().swap(dateFolderOf);
        std::vector<std::int64_t>().swap(dateTaken);
        std::vector<CaptureClock>().swap(dateClock);
    }
    // The date folder of entry i, relative to the destination, or an empty
    // text when it goes into the destination itself.
    [[nodiscard]] std::string_view DateFolderOf(std::int32_t i) const {
        const auto at = static_cast<std::size_t>(i);
        return i >= 0 && at < dateFolderOf.size() && dateFolderOf[at] >= 0
                   ? std::string_view(dateFolders[static_cast<std::size_t>(dateFolderOf[at])])
                   : std::string_view();
    }
    void Append(FileEntry entry) { entries.push_back(std::move(entry)); }
    FileEntry& At(std::int32_t i) { return entries[static_cast<std::size_t>(i)]; }
    const FileEntry& At(std::int32_t i) const { return entries[static_cast<std::size_t>(i)]; }
    // Entry i's planned name below the destination: with its folder by date
    // in front ("2024-05-18/IMG00001.jpg"), as the command line shows it.
    [[nodiscard]] std::string PlannedPath(std::int32_t i) const {
        const std::string_view folder = DateFolderOf(i);
        std::string name = At(i).destName;
        return folder.empty() ? name : std::string(folder) + "/" + name;
    }
};

}  // namespace tessaly
