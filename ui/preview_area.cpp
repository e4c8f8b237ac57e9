/*
 * Draws a stored picture in place of the label's text and turns left-button releases into clicks.
 * Setting or clearing the picture schedules a repaint, and paintEvent picks picture or text.
 */
#include "preview_area.h"

#include <QMouseEvent>
#include <QPainter>

#include "preview_image.h"

namespace tessaly {

CPreviewArea::CPreviewArea(QWidget* parent) : QLabel(parent) {}

void CPreviewArea::SetPicture(const QImage& picture, QSize ownSize) {
    m_picture = picture;
    m_ownSize = ownSize;
    update();
}

void CPreviewArea::ClearPicture() {
    if (!m_picture.isNull()) {
        m_picture = QImage();
        update();
    }
}

void CPreviewArea::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A release after dragging outside still arrives here; the test drops it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT clicked();
    }
}

void CPreviewArea::paintEvent(QPaintEvent* event) {
    if (m_picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    // No smooth transformation: enlarged and reduced alike, each drawn pixel
    // takes its nearest picture pixel.
    QPainter painter(this);
    // Measured from the own size, so a reduced decode of a 4000 by 3000 picture still fills 200 by
    // 150.
    const QSize drawn = PreviewDrawnSize(m_ownSize.width(), m_ownSize.height());
    painter.drawImage(QRect(QPoint(0, 0), drawn), m_picture);
}

}  // namespace tessaly
