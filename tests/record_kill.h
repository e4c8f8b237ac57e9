#pragma once

#include <cstdint>
#include <string>

#include "batch_run.h"

namespace tessaly::test {

// How a run traced through its journal came to its end.
enum class TracedEnd {
    Killed,    // killed right after the record asked for
    Finished,  // wrote fewer records and ended by itself
    Failed,    // could not be traced or died otherwise (a test failure was added)
};

// Prepares and runs as 実行 does in a child process that the caller traces
// (ptrace) through its system calls. The record-th line the run writes to
// its journal (any "*.journal" below stateFolder; the first line is 1)
// reaches the kernel, and before the run takes one more step the child is
// killed with SIGKILL, as a crash or `kill -9` would. Lines are counted in
// the journal itself, so that a record that took more than one write counts
// once.
[[nodiscard]] TracedEnd RunKilledAtRecord(const RunOptions& options, std::int32_t record,
                                          const std::string& stateFolder);

}  // namespace tessaly::test
