#pragma once

#include <cstdint>

#include "copy_progress.h"

namespace tessaly {

// Where a long run shows how far it has come: the dialog's progress bar, the
// terminal's progress line, or a recorder in the tests. Large files also
// report how far their own copy has come (CopyProgress); sinks that only
// count files ignore that.
class ProgressSink : public CopyProgress {
public:
    virtual void SetRange(std::int32_t maximum) = 0;  // the range is 0 to maximum
    virtual void SetPosition(std::int32_t position) = 0;
};

}  // namespace tessaly
