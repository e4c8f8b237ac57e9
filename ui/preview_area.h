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
    void SetPicture(const QImage& picture);
    void ClearPicture();
    [[nodiscard]] bool ShowsPicture() const { return !m_picture.isNull(); }

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;  // shares the decoded picture of the dialog's holder
};

}  // namespace tessaly
