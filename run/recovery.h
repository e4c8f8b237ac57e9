#pragma once

#include <string>

namespace tessaly {

// Puts every file that an interrupted run left under a held name back under
// a real name (its planned name if free, else its source name, else a
// recovery name) and marks those runs recovered. Returns what was done, for
// the user, or an empty text when there was nothing to do.
[[nodiscard]] std::string RecoverInterruptedRuns();

}  // namespace tessaly
