#pragma once

#include <cstdint>

namespace tessaly {

// Where a long run shows how far it has come: the dialog's progress bar, or a
// recorder in the tests.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void SetRange(std::int32_t maximum) = 0;  // the range is 0 to maximum
    virtual void SetPosition(std::int32_t position) = 0;
};

}  // namespace tessaly
