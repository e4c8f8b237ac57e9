#pragma once

#include <QImage>
#include <QLabel>

namespace tessaly {

// The area the preview is shown in: a label that reports clicks and shows
// either its text or a picture, the picture's longer side drawn at 200 pixels
// from the area's top-left corner, every pixel sampled without smoothing.
class CPreviewArea : public QLabel {
    Q_OBJECT

public:
    explicit CPreviewArea(QWidget* parent = nullptr);

    // Shows the picture in place of the text; an empty picture shows the text.
    // The drawn size follows the picture's own size, which is larger than the
    // picture's when it was decoded at a reduced scale.
    void SetPicture(const QImage& picture, QSize ownSize);
    void ClearPicture();
    [[nodiscard]] bool ShowsPicture() const { return !m_picture.isNull(); }

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;  // shares the decoded picture of the dialog's holder
    QSize m_ownSize;
};

}  // namespace tessaly
