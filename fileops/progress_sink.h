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
    // How far the copy of the file at the current position has come, for
    // files large enough to take a while; sinks that only count files ignore it.
    virtual void SetFilePart(std::int64_t done, std::int64_t total) {
        static_cast<void>(done);
        static_cast<void>(total);
    }
};

}  // namespace tessaly
