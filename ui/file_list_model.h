#pragma once

#include <QAbstractTableModel>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "batch_run.h"
#include "file_catalog.h"

namespace tessaly {

// The rows of the file list: folder, name, planned name and modification time
// of each catalog entry, copied when the list is filled so that later changes
// of the catalog do not touch what is shown (a refused refresh keeps the rows
// of the last fill). The names are kept as bytes, back to back in one buffer,
// and the times as their parts; both are turned into display text only for
// the rows the view asks for, and a time the scan left for later is looked up
// the first time its row is asked for. A folder's text is held once for the run of rows
// it begins, as the catalog shares it, so a million rows cost little more than
// their names.
class CFileListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kColumnCount = 5;
    static constexpr int kTimeColumn = 3;
    // The folder each row goes into, shown with folders by date only.
    static constexpr int kDestFolderColumn = 4;

    explicit CFileListModel(QObject* parent = nullptr);

    // Replaces every row with entries 0 to count - 1 of the catalog, each
    // marked with the clash the plan found for it (none when plan is null).
    // With folders by date, each row's folder below destFolder is kept too.
    void Fill(const FileCatalog& catalog, std::int32_t count, const RunPlan* plan = nullptr,
              const std::string& destFolder = {});
    // Whether the rows go into folders by date of their own.
    [[nodiscard]] bool HasDestFolders() const { return !m_destFolders.empty(); }

    // The clash of a row as the list shows it.
    [[nodiscard]] Clash ClashOf(int row) const;

    // Whether the time column shows the capture times the 撮影日時 order or
    // the folders by date go by, rather than the modification times.
    [[nodiscard]] bool ShowsCaptureTimes() const { return !m_clocks.empty(); }

    // What a row says about the time the 撮影日時 order put it at: the capture
    // time, or that the file records none and its modification time counted;
    // for a movie's header time, how it was read (not told by the file).
    // Empty in the other orders.
    [[nodiscard]] QString OrderTimeNote(int row) const;
    // True for a row that the 撮影日時 order or its folder by date put by its
    // modification time.
    [[nodiscard]] bool OrderedByFileTime(int row) const;
    // True for a row that the 撮影日時 order or its folder by date put by a
    // movie header's time read as UTC or local time by rule or by choice.
    [[nodiscard]] bool TimeIsGuess(int row) const;

    // The bytes shown in one cell.
    [[nodiscard]] std::string Text(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // Where a row's name and planned name lie in m_texts: from the start in
    // the low 48 bits, back to back, the planned name ending at the next
    // row's start. The high 16 bits hold the name's length, or kLongName
    // for a name as long or longer, whose length m_longNames holds.
    using RowTexts = std::uint64_t;
    static constexpr std::uint64_t kLongName = 0xFFFF;
    static constexpr int kLengthShift = 48;
    // A folder and the first row of the run of rows that share it.
    struct FolderRun {
        int firstRow;
        SharedText folder;
    };

    void Clear();

    std::string m_texts;  // name and planned name of every row, row by row
    std::vector<RowTexts> m_rows;
    std::vector<std::pair<int, std::size_t>> m_longNames;  // row and name length, by row
    // One per row; an empty one is looked up when first shown, while that
    // row's m_timeLater holds (which is empty when no time waits).
    mutable std::vector<TimeText> m_times;
    mutable std::vector<bool> m_timeLater;
    std::vector<FolderRun> m_folders;
    std::vector<Clash> m_clashes;  // one per row, or none at all when nothing clashes
    // The capture time of each row as the 撮影日時 order read it (an instant or
    // kNoCaptureTime), or nothing at all in the other orders.
    std::vector<std::int64_t> m_taken;
    std::vector<TimeBasis> m_takenBasis;  // beside m_taken, or nothing at all
    // Beside m_taken: the clock each capture time was shown in; also with
    // folders by date in another order, whose times m_taken then holds.
    std::vector<CaptureClock> m_clocks;
    bool m_takenOrder = false;  // m_taken holds the times of the 撮影日時 order
    // With folders by date: the folders the rows go into, whole, and the
    // index of each row's among them; nothing at all otherwise.
    std::vector<std::string> m_destFolders;
    std::vector<std::int32_t> m_destFolderOf;
};

}  // namespace tessaly
