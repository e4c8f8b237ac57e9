#pragma once

#include <sys/stat.h>
#include <cstdint>

#include <string>
#include <vector>

#include "file_catalog.h"
#include "message_sink.h"

namespace tessaly {

inline constexpr const char* kListFileName = "file.txt";

// Writes the list of a batch run, "file.txt", into folder: for entries 0 to
// count - 1 one line each of six TAB-separated fields (line number from 1,
// folder, name, destination folder, planned name, modification time), the
// texts' bytes as held, every line ending in CR LF. An older list is
// replaced only once the new one is complete. Returns 0, or 1 after telling
// the user why no list was written; a file of this run named "file.txt" is
// never replaced by the list.
int WriteTransferList(const FileCatalog& catalog, const std::string& folder, std::int32_t count,
                      MessageSink& messages);

// The same list of the entries a run transferred (all of the first count
// when transferred is null), showing nothing: returns the message for the
// user when no list was written, else an empty text and the written file's
// status in written. Where the folder compares names without letter case
// (foldsCase), a transferred "FILE.TXT" counts as "file.txt".
[[nodiscard]] std::string WriteListFile(const FileCatalog& catalog, const std::string& folder,
                                        std::int32_t count, const std::vector<bool>* transferred,
                                        bool foldsCase, struct stat* written = nullptr);

}  // namespace tessaly
