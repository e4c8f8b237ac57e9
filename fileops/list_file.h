#pragma once

#include <cstdint>
#include <string>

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

}  // namespace tessaly
