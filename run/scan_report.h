#pragma once

#include <string>

#include "file_catalog.h"
#include "message_sink.h"

namespace tessaly {

// How many folders and files the last scan could not enter or read.
[[nodiscard]] std::int32_t ScanProblemCount(const FileCatalog& catalog);

// What the last scan could not read, for the user: how many, then up to ten
// "path: reason" lines and how many more there were; paths are written as
// shownBy writes them, when given. Empty when the scan read everything.
[[nodiscard]] std::string DescribeScanProblems(const FileCatalog& catalog,
                                               const MessageSink* shownBy = nullptr);

}  // namespace tessaly
