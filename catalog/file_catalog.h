#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "entry_text.h"

namespace tessaly {

// Instants are nanoseconds since 1970-01-01 00:00 UTC. kNoCaptureTime stands
// for the capture time of a file that records none: the 撮影日時 order then
// places it by its modification time.
inline constexpr std::int64_t kNoCaptureTime = std::numeric_limits<std::int64_t>::min();

// One file of the catalog. The texts are the exact bytes the file system gave,
// so every later operation can reach the file by joining folder and name. An
// entry is kept small, since a folder may hold a million files: the files of
// one folder share its text, and the time text lives inside the entry.
struct FileEntry {
    SharedText folder;     // the folder the file was found in, as the scan was given or built it
    std::string name;      // the file's own name
    std::string destName;  // the name it gets there; a copy of name until the planner sets it
    TimeText modified;     // last modification, local time, "YYYY/MM/DD hh:mm:ss"
    std::int64_t modifiedNs = 0;  // last modification as an instant
    // A fingerprint of the file's identity as the scan found it (device,
    // inode, size, modification and status change time; see FileIdentityOf),
    // or 0 when unknown: what the 撮影日時 order knows a file it read before by.
    std::uint64_t identity = 0;
};
// Four entries fill a block of the catalog's deque (512 bytes) exactly.
static_assert(sizeof(FileEntry) <= 128, "a catalog entry grew beyond 128 bytes");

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
    // Its blocks hold four entries of 128 bytes each without waste.
    std::deque<FileEntry> entries;
    std::int32_t count = 0;
    // The capture time of each of entries 0 to count - 1, in their order, as
    // the 撮影日時 order read them (an instant or kNoCaptureTime); empty once
    // the catalog is scanned or ordered otherwise. Only that order needs them,
    // so no entry carries one.
    std::vector<std::int64_t> taken;

    void Clear() {
        std::deque<FileEntry>().swap(entries);
        std::vector<std::int64_t>().swap(taken);
    }
    void Append(FileEntry entry) { entries.push_back(std::move(entry)); }
    FileEntry& At(std::int32_t i) { return entries[static_cast<std::size_t>(i)]; }
    const FileEntry& At(std::int32_t i) const { return entries[static_cast<std::size_t>(i)]; }
};

// The one catalog of the program.
extern FileCatalog g_catalog;

}  // namespace tessaly
