#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>

#include "progress_sink.h"

namespace tessaly {

// Where work on the worker thread reports its progress, for the window to
// read: positions count files, and a large file's copy moves the bar within
// its own step.
class CProgressRelay : public ProgressSink {
public:
    void SetRange(std::int32_t maximum) override;
    void SetPosition(std::int32_t position) override;
    void SetFilePart(std::int64_t done, std::int64_t total) override;

    // Called on the worker thread at every position (tests slow a run down with it).
    std::function<void(std::int32_t)> observer;

    // The bar's maximum and value now.
    [[nodiscard]] std::pair<int, int> Bar() const;

private:
    std::atomic<std::int32_t> m_maximum{0};
    std::atomic<std::int32_t> m_position{0};
    std::atomic<std::int32_t> m_part{-1};  // hundredths of the current file, or -1
};

}  // namespace tessaly
