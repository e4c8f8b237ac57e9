#pragma once

#include <signal.h>

#include "batch_run.h"

namespace tessaly {

// While it lives, Ctrl+C (SIGINT) asks the run to stop after the file in
// progress, so that the journal and the report stay whole; a second Ctrl+C
// ends the program at once.
class InterruptFlag {
public:
    InterruptFlag();
    ~InterruptFlag();
    InterruptFlag(const InterruptFlag&) = delete;
    InterruptFlag& operator=(const InterruptFlag&) = delete;

    [[nodiscard]] const CancelFlag* Flag() const;

private:
    struct sigaction m_previous {};
};

}  // namespace tessaly
