#pragma once

#include <QAbstractTableModel>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "file_catalog.h"
#include "run_plan.h"

namespace tessaly {

// The rows of the file list: folder, name, planned name and modification time
// of each catalog entry, copied when the list is filled so that later changes
// of the catalog do not touch what is shown. The texts are kept as bytes, back
// to back in one buffer, and turned into display text only for the rows the
// view asks for.
class CFileListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kColumnCount = 4;

    explicit CFileListModel(QObject* parent = nullptr);

    // Replaces every row with entries 0 to count - 1 of the catalog, each
    // marked with the clash the plan found for it (none when plan is null).
    void Fill(const FileCatalog& catalog, std::int32_t count, const RunPlan* plan = nullptr);

    // The clash of a row as the list shows it.
    [[nodiscard]] Clash ClashOf(int row) const;

    // The bytes shown in one cell.
    [[nodiscard]] std::string_view Text(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::string m_texts;              // every cell's bytes, row by row
    std::vector<std::size_t> m_ends;  // where each cell's bytes end in m_texts
    std::vector<Clash> m_clashes;     // one per row, or none at all when nothing clashes
    int m_rows = 0;
};

}  // namespace tessaly
