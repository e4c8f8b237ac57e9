#pragma once

#include <QTableView>

namespace tessaly {

// The file list. Its current row is the selection mark: -1 until the user
// picks a row, and again after every fill.
class CFileListView : public QTableView {
    Q_OBJECT

public:
    explicit CFileListView(QWidget* parent = nullptr);

    // The current row, or -1.
    [[nodiscard]] int SelectionMark() const;

Q_SIGNALS:
    // A right click (or the menu key), after the row under the pointer became current.
    void rightClicked();

protected:
    void focusInEvent(QFocusEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void OnContextMenu(const QPoint& position);

    bool m_takingFocus = false;
};

}  // namespace tessaly
