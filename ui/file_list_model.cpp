#include "file_list_model.h"

#include "field_text.h"

#include <QColor>
#include <QCoreApplication>
#include <QString>

#include <algorithm>

namespace tessaly {
namespace {

constexpr QRgb kClashColour = 0xB00000;

constexpr const char* kHeaders[CFileListModel::kColumnCount] = {
    QT_TRANSLATE_NOOP("Dialog", "元フォルダ名"), QT_TRANSLATE_NOOP("Dialog", "元ファイル名"),
    QT_TRANSLATE_NOOP("Dialog", "先ファイル名"), QT_TRANSLATE_NOOP("Dialog", "更新日時")};

}  // namespace

CFileListModel::CFileListModel(QObject* parent) : QAbstractTableModel(parent) {}

void CFileListModel::Fill(const FileCatalog& catalog, std::int32_t count, const RunPlan* plan) {
    const std::size_t rows = std::min(static_cast<std::size_t>(std::max<std::int32_t>(count, 0)),
                                      catalog.entries.size());
    beginResetModel();
    std::size_t total = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        const FileEntry& entry = catalog.entries[i];
        total +=
            entry.folder.size() + entry.name.size() + entry.destName.size() + entry.modified.size();
    }
    std::string texts;
    texts.reserve(total);
    std::vector<std::size_t> ends;
    ends.reserve(rows * kColumnCount);
    for (std::size_t i = 0; i < rows; ++i) {
        const FileEntry& entry = catalog.entries[i];
        for (const std::string* cell :
             {&entry.folder, &entry.name, &entry.destName, &entry.modified}) {
            texts += *cell;
            ends.push_back(texts.size());
        }
    }
    m_texts = std::move(texts);
    m_ends = std::move(ends);
    m_rows = static_cast<int>(rows);
    m_clashes.clear();
    if (plan != nullptr && plan->ClashCount() > 0) {
        m_clashes.assign(plan->clashes.begin(),
                         plan->clashes.begin() +
                             static_cast<std::ptrdiff_t>(std::min(rows, plan->clashes.size())));
    }
    endResetModel();
}

std::string_view CFileListModel::Text(int row, int column) const {
    if (row < 0 || row >= m_rows || column < 0 || column >= kColumnCount) {
        return {};
    }
    const std::size_t cell = static_cast<std::size_t>(row) * kColumnCount + column;
    const std::size_t begin = cell == 0 ? 0 : m_ends[cell - 1];
    return std::string_view(m_texts).substr(begin, m_ends[cell] - begin);
}

int CFileListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int CFileListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

Clash CFileListModel::ClashOf(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < m_clashes.size()
               ? m_clashes[static_cast<std::size_t>(row)]
               : Clash::None;
}

QVariant CFileListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return DisplayText(Text(index.row(), index.column()));
    }
    // A clashing row is shown in the warning colour, with its reason on every cell.
    const Clash clash = ClashOf(index.row());
    if (clash == Clash::None) {
        return {};
    }
    switch (role) {
        case Qt::ForegroundRole:
            return QColor(kClashColour);
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole:
            return QString::fromUtf8(ClashReason(clash));
        default:
            return {};
    }
}

QVariant CFileListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= kColumnCount) {
        return {};
    }
    return QCoreApplication::translate("Dialog", kHeaders[section]);
}

}  // namespace tessaly
