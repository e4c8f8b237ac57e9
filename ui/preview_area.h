#pragma once

#include <QLabel>

namespace tessaly {

// The area the preview is shown in: a plain label that reports clicks.
class CPreviewArea : public QLabel {
    Q_OBJECT

public:
    explicit CPreviewArea(QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace tessaly
