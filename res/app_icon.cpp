/*
 * Paints the program's icon in code, with no image file. DrawAppIcon scales the painter so that
 * the helpers can use fixed grid coordinates, then calls them from back to front; AppIcon repeats
 * this for each size. The order matters, as later shapes cover earlier ones and DrawNumberedRows
 * relies on the pen that DrawSheets turned off.
 */
#include "app_icon.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tessaly {
namespace {

// The icon is drawn on a 256 x 256 grid and scaled to the size asked for.
constexpr qreal kGrid = 256.0;

const QColor kMint(150, 255, 200);
const QColor kInk(20, 0, 50);

// The outline of a page whose top right corner is cut off diagonally, `fold` units along each
// side.
QPainterPath Sheet(qreal x, qreal y, qreal w, qreal h, qreal fold) {
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + w - fold, y);
    path.lineTo(x + w, y + fold);
    path.lineTo(x + w, y + h);
    path.lineTo(x, y + h);
    path.closeSubpath();
    return path;
}

void DrawBackground(QPainter& p) {
    QLinearGradient gradient(0, 16, 0, 240);
    gradient.setColorAt(0, QColor(72, 40, 140));
    gradient.setColorAt(1, kInk);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawRoundedRect(QRectF(16, 16, 224, 224), 44, 44);
}

void DrawSheets(QPainter& p) {
    // The back sheets, turned a little, stand for the rest of the batch.
    p.setPen(Qt::NoPen);
    // Farthest sheet first: i = 2 is turned by -18 degrees with alpha 90, then i = 1 by -9 degrees
    // with alpha 130.
    for (int i = 2; i >= 1; --i) {
        p.save();
        p.translate(122, 124);
        p.rotate(-9.0 * i);
        p.setBrush(QColor(255, 255, 255, 90 + 40 * (2 - i)));
        // Centred on the translated origin, so that the sheet turns about its middle. Unturned it
        // would cover the front sheet exactly: 122 - 52 = 70 and 124 - 74 = 50.
        p.drawPath(Sheet(-52, -74, 104, 148, 26));
        p.restore();
    }
    // The front sheet with its folded corner.
    p.setBrush(Qt::white);
    p.drawPath(Sheet(70, 50, 104, 148, 26));
    QPainterPath corner;
    // The triangle fills the cut of the front sheet: 174 - 26 = 148 and 50 + 26 = 76.
    corner.moveTo(148, 50);
    corner.lineTo(148, 76);
    corner.lineTo(174, 76);
    corner.closeSubpath();
    p.setBrush(QColor(200, 200, 220));
    p.drawPath(corner);
}

void DrawNumberedRows(QPainter& p) {
    // Each row: a short block for the number, then a bar for the name.
    const QColor green(40, 170, 110);
    for (int row = 0; row < 4; ++row) {
        const qreal y = 92 + row * 24;
        p.setBrush(green);
        p.drawRoundedRect(QRectF(84, y, 18, 12), 3, 3);
        p.setBrush(QColor(120, 110, 150));
        p.drawRoundedRect(QRectF(108, y + 2, 50 - row * 6, 8), 3, 3);
    }
}

void DrawArrowBadge(QPainter& p) {
    p.setBrush(kMint);
    p.setPen(QPen(kInk, 6));
    p.drawEllipse(QPointF(184, 184), 44, 44);
    QPainterPath arrow;
    arrow.moveTo(160, 176);
    arrow.lineTo(184, 176);
    arrow.lineTo(184, 160);
    arrow.lineTo(210, 184);
    arrow.lineTo(184, 208);
    arrow.lineTo(184, 192);
    arrow.lineTo(160, 192);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPath(arrow);
}

}  // namespace

QImage DrawAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kGrid, size / kGrid);
    DrawBackground(p);
    DrawSheets(p);
    DrawNumberedRows(p);
    DrawArrowBadge(p);
    // Painting must be finished before the image is handed back, since the painter still refers to
    // it.
    p.end();
    return image;
}

QIcon AppIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(QPixmap::fromImage(DrawAppIcon(size)));
    }
    return icon;
}

}  // namespace tessaly
