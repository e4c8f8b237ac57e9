#pragma once

#include <sys/stat.h>
#include <cstdint>
#include <functional>

#include <string>
#include <vector>

#include "file_catalog.h"
#include "run_plan.h"

namespace tessaly {

inline constexpr const char* kListFileName = "file.txt";

// Writes the list of a batch run, "file.txt", into the folder dir refers to
// (whose path is folder): for each row of the plan that the run put under its
// planned name, one line of six TAB-separated fields (line number from 1,
// folder, name, the folder it went into, planned name, modification time), the
// texts' bytes as held, every line ending in CR LF. An older list is replaced
// only once the new one is complete. Shows nothing: returns the message for
// the user when no list was written, else an empty text and the written
// file's status in written. A file of this run named "file.txt" (or, where
// the folder compares names without letter case, "FILE.TXT") is never
// replaced by the list.
// Whether a file the run put in place is named "file.txt" (or, where the
// folder compares names without letter case, "FILE.TXT"): the list is then
// not written, so as not to replace it.
[[nodiscard]] bool ListNameTakenByRun(const FileCatalog& catalog, const RunPlan& plan);

// The message for the user when no list could be written for the reason error.
[[nodiscard]] std::string ListFileRefusal(int error);

// Once the list is complete under a temporary name, announce is told its
// status (which it keeps under its own name), just before it takes that name.
[[nodiscard]] std::string WriteListFile(
    const FileCatalog& catalog, const RunPlan& plan, int dir, const std::string& folder,
    const std::function<void(const struct stat&)>& announce = {});

}  // namespace tessaly
