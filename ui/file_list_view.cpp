#include "file_list_view.h"

#include <QFocusEvent>
#include <QHeaderView>

namespace tessaly {

CFileListView::CFileListView(QWidget* parent) : QTableView(parent) {
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CFileListView::OnContextMenu);
}

int CFileListView::SelectionMark() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void CFileListView::focusInEvent(QFocusEvent* event) {
    // Taking the focus must not make a row current: the selection mark stays
    // -1 until the user picks a row.
    m_takingFocus = true;
    QTableView::focusInEvent(event);
    m_takingFocus = false;
}

QModelIndex CFileListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (m_takingFocus) {
        return {};
    }
    return QTableView::moveCursor(action, modifiers);
}

void CFileListView::OnContextMenu(const QPoint& position) {
    const QModelIndex under = indexAt(position);
    if (under.isValid() && under.row() != SelectionMark()) {
        setCurrentIndex(under);
    }
    Q_EMIT rightClicked();
}

}  // namespace tessaly
