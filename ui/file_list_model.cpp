#include "file_list_model.h"

#include "field_text.h"

#include <QString>

#include <algorithm>

namespace tessaly {
namespace {

constexpr const char* kHeaders[CFileListModel::kColumnCount] = {"元フォルダ名", "元ファイル名",
                                                                "先ファイル名", "更新日時"};

}  // namespace

CFileListModel::CFileListModel(QObject* parent) : QAbstractTableModel(parent) {}

void CFileListModel::Fill(const FileCatalog& catalog, std::int32_t count) {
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

QVariant CFileListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) {
        return {};
    }
    return DisplayText(Text(index.row(), index.column()));
}

QVariant CFileListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= kColumnCount) {
        return {};
    }
    return QString::fromUtf8(kHeaders[section]);
}

}  // namespace tessaly
