/*
 * Drives a progress bar, repainting at once when its filled width differs from the width last
 * painted.
 */
#include "progress_bar_sink.h"

#include <QProgressBar>

namespace tessaly {

void CProgressBarSink::SetRange(std::int32_t maximum) {
    m_bar->setRange(0, maximum);
    Paint();
}

void CProgressBarSink::SetPosition(std::int32_t position) {
    m_bar->setValue(position);
    if (FilledWidth(m_bar->value()) != m_paintedWidth) {
        Paint();
    }
}

std::int64_t CProgressBarSink::FilledWidth(std::int32_t position) const {
    const std::int64_t maximum = m_bar->maximum();
    if (maximum <= 0) {
        return 0;
    }
    // Multiplied in 64 bits before dividing: position 50 of 200 on 300 pixels gives 75.
    return std::int64_t{position} * m_bar->width() / maximum;
}

void CProgressBarSink::Paint() {
    m_paintedWidth = FilledWidth(m_bar->value());
    m_bar->repaint();
}

}  // namespace tessaly
