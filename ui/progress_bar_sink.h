#pragma once

#include <cstdint>

#include "progress_sink.h"

class QProgressBar;

namespace tessaly {

// Shows a batch run on a progress bar. The run does not return to the event
// loop, so the bar is painted at once whenever its filled part grows or
// shrinks, whatever the bar would schedule on its own; positions that would
// not change a pixel are not painted again.
class CProgressBarSink : public ProgressSink {
public:
    explicit CProgressBarSink(QProgressBar* bar) : m_bar(bar) {}

    void SetRange(std::int32_t maximum) override;
    void SetPosition(std::int32_t position) override;

private:
    // The width in pixels the bar fills for a position.
    [[nodiscard]] std::int64_t FilledWidth(std::int32_t position) const;
    void Paint();

    QProgressBar* m_bar;
    std::int64_t m_paintedWidth = -1;
};

}  // namespace tessaly
