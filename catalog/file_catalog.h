#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "entry_text.h"

namespace tessaly {

// One file of the catalog. The texts are the exact bytes the file system gave,
// so every later operation can reach the file by joining folder and name. An
// entry is kept small, since a folder may hold a million files: the files of
// one folder share its text, and the time text lives inside the entry.
struct FileEntry {
    SharedText folder;     // the folder the file was found in, as the scan was given or built it
    std::string name;      // the file's own name
    std::string destName;  // the name it gets there; a copy of name until the planner sets it
    TimeText modified;     // last modification, local time, "YYYY/MM/DD hh:mm:ss"
};

enum class SortMode : int { SortNone = 0, SortByName = 1, SortByDate = 2 };

enum class ExtensionCase : int { ExtKeep = 0, ExtLower = 1, ExtUpper = 2 };

// The list of files the current options select. Only the scan adds entries and
// sets count; every other user works on entries 0 to count - 1.
class FileCatalog {
public:
    // A deque keeps appends cheap without the copy-everything growth of a
    // vector, so a catalog of 100,000 entries never holds two copies at once.
    std::deque<FileEntry> entries;
    std::int32_t count = 0;

    void Clear() { std::deque<FileEntry>().swap(entries); }
    void Append(FileEntry entry) { entries.push_back(std::move(entry)); }
    FileEntry& At(std::int32_t i) { return entries[static_cast<std::size_t>(i)]; }
    const FileEntry& At(std::int32_t i) const { return entries[static_cast<std::size_t>(i)]; }
};

// The one catalog of the program.
extern FileCatalog g_catalog;

}  // namespace tessaly
