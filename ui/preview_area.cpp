#include "preview_area.h"

#include <QMouseEvent>

namespace tessaly {

CPreviewArea::CPreviewArea(QWidget* parent) : QLabel(parent) {}

void CPreviewArea::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT clicked();
    }
}

}  // namespace tessaly
