#pragma once

#include <cstdint>
#include <string>

#include "batch_run.h"

namespace tessaly::test {

// Where a traced run is killed.
enum class KillPoint {
    BeforeRecord,  // as the write of the record begins: the record is not written
    AfterRecord,   // as the write of the record returns: the record is written
};

// How a run traced through its journal came to its end.
enum class TracedEnd {
    Killed,    // killed at the record asked for
    Finished,  // wrote fewer records and ended by itself
    Failed,    // could not be traced or died otherwise (a test failure was added)
};

// Prepares and runs as 実行 does in a child process that the caller traces
// (ptrace) through its system calls. When the run is about to write the
// record-th line of its journal (any "*.journal" below stateFolder; the
// first line is 1), the child is killed with SIGKILL, as a crash or
// `kill -9` would: at the entry of that write (the record never written) or
// once it returned (the record written, the next step not begun). Lines are
// counted in the journal itself, so that a record that took more than one
// write counts once.
[[nodiscard]] TracedEnd RunKilledAtRecord(const RunOptions& options, std::int32_t record,
                                          KillPoint point, const std::string& stateFolder);

}  // namespace tessaly::test
