#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "file_catalog.h"
#include "scan_patterns.h"

namespace tessaly {

// When a scan looks up each file's time and identity: right away (Now), or
// as its row comes into view (Later). Later, only a file whose kind the
// folder's listing does not tell (a link, or a file system that does not say)
// is looked up; every other regular file comes with an empty time text and
// no instant or identity, and a file that could not be looked up is not
// noted as a problem. A scan asked for stamps looks up right away.
enum class FileTimes { Now, Later };

// Rebuilds the catalog from the regular files of folder whose names match
// the patterns: of the folder alone when recursive is 0, of the folder and
// every folder below it (subfolders first) when it is 1, nothing for other
// values. Hidden files and folders (names beginning with ".") are left out
// unless a pattern begins with ".". Shows nothing: a folder that cannot be
// entered or read, and a file that cannot be looked at, contribute no
// entries and are recorded in the catalog's problems (a folder or file that
// no longer exists is not). With withStamps, the catalog's stamps say how
// each file was found. Patterns that take sidecars only with their shots
// (ScanPatterns::Media) leave out each sidecar no picture or movie of its
// shot came with. A folder below folder that is one of the folders leftOut
// names (the same folder, however its path is written) is not entered, nor
// anything below it. Returns the catalog's count.
std::int32_t ScanFolder(FileCatalog& catalog, std::string_view folder, const ScanPatterns& patterns,
                        int recursive, bool withStamps = false, FileTimes times = FileTimes::Now,
                        const std::vector<std::string>& leftOut = {});

// Walks folder depth first: the whole subtree of each subfolder in the order
// the file system delivers them, then the folder's own files. Links to folders
// are not entered, so every walk ends; nor are the folders leftOut names.
void ScanTree(FileCatalog& catalog, const std::string& folder, const ScanPatterns& patterns,
              bool withStamps = false, FileTimes times = FileTimes::Now,
              const std::vector<std::string>& leftOut = {});

// Appends the matching regular files of one folder (a link to a regular file
// counts) in the order the file system delivers them; returns count.
std::int32_t ListFolder(FileCatalog& catalog, const std::string& folder,
                        const ScanPatterns& patterns, bool withStamps = false,
                        FileTimes times = FileTimes::Now);

// A file time as the catalog's instant: nanoseconds since 1970 UTC, saturated
// some 292 years either side.
std::int64_t InstantOf(const timespec& time);

// A fingerprint of a file's identity: its device, inode, size, modification
// and status change time, mixed into 64 bits (never 0). Two files, or two
// contents of one file, have the same one only by a chance of one in 2^64.
std::uint64_t FileIdentityOf(const struct stat& st);

// The catalog's time text of a modification time: local time as
// "YYYY/MM/DD hh:mm:ss", whose text order is its time order.
TimeText FormatModifiedTime(time_t seconds);

// The time text of the regular file name in folder (a link followed), as a
// scan gives it; an empty text when it cannot be looked up or is no regular
// file.
TimeText ModifiedTimeIn(const std::string& folder, const std::string& name);

}  // namespace tessaly
