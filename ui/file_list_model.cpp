/*
 * Keeps the rows of the file list in compact arrays and serves them to a Qt table view. Fill
 * replaces the contents from a catalog, and from a plan if there is one, inside a model reset;
 * Text then rebuilds a single cell, and data adds colour, font and notes to it. The arrays for
 * times, clashes and date folders stay empty when they do not apply, so readers test their sizes
 * before indexing.
 */
#include "file_list_model.h"

#include "capture_time.h"
#include "clock_text.h"
#include "field_text.h"
#include "folder_scan.h"
#include "shown_time.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QString>

#include <algorithm>
#include <iterator>

namespace tessaly {
namespace {

// Written without an alpha byte: QColor ignores alpha when built from a QRgb and makes the colour
// opaque.
constexpr QRgb kClashColour = 0xB00000;
constexpr QRgb kImportedColour = 0x606878;  // left out of the run: greyed

// Indexed by column. The entries are only marked for translation here; headerData translates them
// on request and must use the same "Dialog" context.
constexpr const char* kHeaders[CFileListModel::kColumnCount] = {
    QT_TRANSLATE_NOOP("Dialog", "元フォルダ名"), QT_TRANSLATE_NOOP("Dialog", "元ファイル名"),
    QT_TRANSLATE_NOOP("Dialog", "先ファイル名"), QT_TRANSLATE_NOOP("Dialog", "更新日時"),
    QT_TRANSLATE_NOOP("Dialog", "先フォルダ名")};

}  // namespace

CFileListModel::CFileListModel(QObject* parent) : QAbstractTableModel(parent) {}

// Swapping with an empty temporary releases the memory, whereas clear() would keep the capacity.
// No model signals are sent from here, so a caller with a view attached has to wrap this in a
// reset, as Fill does.
void CFileListModel::Clear() {
    std::string().swap(m_texts);
    std::vector<RowTexts>().swap(m_rows);
    std::vector<std::pair<int, std::size_t>>().swap(m_longNames);
    std::vector<TimeText>().swap(m_times);
    std::vector<bool>().swap(m_timeLater);
    std::vector<FolderRun>().swap(m_folders);
    std::vector<Clash>().swap(m_clashes);
    std::vector<std::int64_t>().swap(m_taken);
    std::vector<TimeBasis>().swap(m_takenBasis);
    std::vector<CaptureClock>().swap(m_clocks);
    m_takenOrder = false;
    std::vector<std::string>().swap(m_destFolders);
    std::vector<std::int32_t>().swap(m_destFolderOf);
}

void CFileListModel::Fill(const FileCatalog& catalog, std::int32_t count, const RunPlan* plan,
                          const std::string& destFolder) {
    // A negative count becomes 0 and one beyond the catalog is cut to its size, so the loops below
    // can index entries freely.
    const std::size_t rows = std::min(static_cast<std::size_t>(std::max<std::int32_t>(count, 0)),
                                      catalog.entries.size());
    beginResetModel();
    // The old rows go first, so that two lists of a large folder are never
    // held at once.
    Clear();
    // The lengths are summed first so that m_texts is allocated once, rather than growing and
    // being copied for a large folder.
    std::size_t total = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        const FileEntry& entry = catalog.entries[i];
        total += entry.name.size() + entry.destName.size();
    }
    m_texts.reserve(total);
    m_rows.reserve(rows);
    m_times.reserve(rows);
    for (std::size_t i = 0; i < rows; ++i) {
        const FileEntry& entry = catalog.entries[i];
        // A folder is stored only where it changes from the row before. Rows 0 to 2 in "a" and row
        // 3 in "b" give the runs {0, "a"} and {3, "b"}; a folder that returns later gets another
        // run.
        if (m_folders.empty() || m_folders.back().folder != entry.folder) {
            m_folders.push_back({static_cast<int>(i), entry.folder});
        }
        const std::uint64_t start = m_texts.size();
        m_texts += entry.name.view();
        const std::uint64_t length = entry.name.size();
        // A length that does not fit the packed field goes into this side list, which is sorted by
        // row because rows are added in order. The capped value kLongName in m_rows then tells
        // Text to look here.
        if (length >= kLongName) {
            m_longNames.emplace_back(static_cast<int>(i), entry.name.size());
        }
        // One integer holds both numbers: the start in the low kLengthShift bits and the capped
        // length above them (the shift binds tighter than the |). All the texts together must stay
        // below 2^kLengthShift bytes, or a start would run into the length.
        m_rows.push_back(start | std::min(length, kLongName) << kLengthShift);
        // The new name follows the old one directly and needs no stored length, since it ends
        // where the next row starts. Appending anything else to m_texts would break that.
        m_texts += entry.destName.view();
        m_times.push_back(entry.modified);
        if (entry.modified.empty()) {
            // The scan left the time for later: it is looked up when shown.
            m_timeLater.resize(rows, false);
            m_timeLater[i] = true;
        }
    }
    const auto first = [rows](const auto& all) {
        return std::vector(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(rows));
    };
    if (rows > 0 && catalog.taken.size() >= rows) {
        // The order read every file's capture time: each row tells which time placed it.
        m_takenOrder = true;
        m_taken = first(catalog.taken);
        if (catalog.takenBasis.size() >= rows) {
            m_takenBasis = first(catalog.takenBasis);
        }
        if (catalog.takenClock.size() >= rows) {
            m_clocks = first(catalog.takenClock);
        }
    } else if (rows > 0 && catalog.dateTaken.size() >= rows && catalog.dateClock.size() >= rows) {
        // The folders by date went by them: each row shows the time its folder names.
        m_taken = first(catalog.dateTaken);
        m_clocks = first(catalog.dateClock);
        m_takenBasis.reserve(rows);
        for (const CaptureClock& clock : m_clocks) {
            m_takenBasis.push_back(clock.source == TimeSource::MovieUtc     ? TimeBasis::HeaderUtc
                                   : clock.source == TimeSource::MovieLocal ? TimeBasis::HeaderLocal
                                                                            : TimeBasis::Recorded);
        }
    }
    if (rows > 0 && catalog.dateFolderOf.size() >= rows) {
        // A slash is added only if the target lacks one: "/out" and "/out/" both give "/out/2024"
        // for the folder "2024". Rows refer to these paths by index, so each path is stored once.
        for (const std::string& folder : catalog.dateFolders) {
            m_destFolders.push_back(destFolder + (destFolder.ends_with('/') ? "" : "/") + folder);
        }
        m_destFolderOf.assign(catalog.dateFolderOf.begin(),
                              catalog.dateFolderOf.begin() + static_cast<std::ptrdiff_t>(rows));
    }
    // With nothing to mark, m_clashes stays empty and ClashOf answers None.
    if (plan != nullptr && (plan->ClashCount() > 0 || plan->imported > 0)) {
        const std::size_t marked = std::min(rows, plan->rows.size());
        m_clashes.resize(marked);
        for (std::size_t i = 0; i < marked; ++i) {
            m_clashes[i] = plan->rows[i].clash;
        }
    }
    endResetModel();
}

std::string CFileListModel::Text(int row, int column) const {
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || column < 0 || column >= kColumnCount) {
        return {};
    }
    if (column == 0) {
        // Finds the first run that starts after the row; the one before it contains the row. With
        // runs starting at 0 and 3, row 2 finds the run at 3 and steps back to the one at 0. That
        // step is valid because the first run starts at row 0.
        const auto run = std::upper_bound(
            m_folders.begin(), m_folders.end(), row,
            [](int wanted, const FolderRun& folderRun) { return wanted < folderRun.firstRow; });
        return std::prev(run)->folder;
    }
    const std::size_t index = static_cast<std::size_t>(row);
    if (column == kTimeColumn) {
        // m_clocks is filled only together with m_taken, so one size check covers both.
        if (index < m_clocks.size() && m_taken[index] != kNoCaptureTime) {
            // The capture time in the clock it was shown in, as its folder by date names it.
            return FormatClockTime(m_taken[index], m_clocks[index].offsetSeconds);
        }
        // The time is looked up on first request and kept, even from this const method. The flag
        // is cleared whatever the lookup returns, so an empty result is not looked up again at
        // each repaint.
        if (index < m_timeLater.size() && m_timeLater[index]) {
            m_timeLater[index] = false;
            m_times[index] = ModifiedTimeIn(Text(row, 0), Text(row, 1));
        }
        return m_times[index];
    }
    if (column == kDestFolderColumn) {
        const std::int32_t folder = index < m_destFolderOf.size() ? m_destFolderOf[index] : -1;
        return folder >= 0 ? m_destFolders[static_cast<std::size_t>(folder)] : std::string();
    }
    constexpr std::uint64_t kStartBits = (std::uint64_t{1} << kLengthShift) - 1;
    const auto startOf = [this](std::size_t at) {
        // The last row has no successor, so its texts end at the end of m_texts.
        return at < m_rows.size() ? static_cast<std::size_t>(m_rows[at] & kStartBits)
                                  : m_texts.size();
    };
    const std::size_t start = startOf(index);
    std::size_t nameLength = static_cast<std::size_t>(m_rows[index] >> kLengthShift);
    if (nameLength == kLongName) {
        // Searching for (row, 0) lands on the row's own entry, as a stored length is at least
        // kLongName. Fill added an entry for each row with this marker, so the result can be
        // dereferenced.
        nameLength = std::lower_bound(m_longNames.begin(), m_longNames.end(),
                                      std::pair<int, std::size_t>(row, 0))
                         ->second;
    }
    const std::string_view texts =
        std::string_view(m_texts).substr(start, startOf(index + 1) - start);
    // For "a.jpg" renamed to "001.jpg" the slice is "a.jpg001.jpg" with nameLength 5: column 1
    // takes the first 5 bytes, the new name is the rest.
    return std::string(column == 1 ? texts.substr(0, nameLength) : texts.substr(nameLength));
}

// Qt asks this for cells as parents too; a table has no children, so a valid parent gets 0.
int CFileListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CFileListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

Clash CFileListModel::ClashOf(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < m_clashes.size()
               ? m_clashes[static_cast<std::size_t>(row)]
               : Clash::None;
}

QString CFileListModel::OrderTimeNote(int row) const {
    if (!m_takenOrder || row < 0 || static_cast<std::size_t>(row) >= m_taken.size()) {
        return {};
    }
    const auto index = static_cast<std::size_t>(row);
    const std::int64_t taken = m_taken[index];
    if (taken == kNoCaptureTime) {
        return QCoreApplication::translate("Dialog", "撮影日時が無いため更新日時で並べています");
    }
    // With a known clock the time is written at that clock's offset, otherwise as a plain instant.
    const QString time =
        ShownTime(index < m_clocks.size() ? FormatClockTime(taken, m_clocks[index].offsetSeconds)
                                          : FormatInstant(taken));
    if (TimeIsGuess(row)) {
        // Indexing is in range here because TimeIsGuess returned true only after checking the row
        // against m_takenBasis.
        return m_takenBasis[static_cast<std::size_t>(row)] == TimeBasis::HeaderUtc
                   ? QCoreApplication::translate("Dialog",
                                                 "撮影日時 %1（動画の記録時刻をUTCとみなした推定）")
                         .arg(time)
                   : QCoreApplication::translate(
                         "Dialog", "撮影日時 %1（動画の記録時刻を現地時刻とみなした推定）")
                         .arg(time);
    }
    return QCoreApplication::translate("Dialog", "撮影日時 %1").arg(time);
}

bool CFileListModel::TimeIsGuess(int row) const {
    // m_taken needs no check of its own: Fill sets m_takenBasis only along with an m_taken of the
    // same length.
    if (row < 0 || static_cast<std::size_t>(row) >= m_takenBasis.size() ||
        m_taken[static_cast<std::size_t>(row)] == kNoCaptureTime) {
        return false;
    }
    return m_takenBasis[static_cast<std::size_t>(row)] != TimeBasis::Recorded;
}

bool CFileListModel::OrderedByFileTime(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= m_taken.size()) {
        return false;
    }
    const std::int64_t taken = m_taken[static_cast<std::size_t>(row)];
    return taken == kNoCaptureTime;
}

QVariant CFileListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const int row = index.row();
    switch (role) {
        case Qt::DisplayRole:
            // Times get their own display format; the other columns hold raw file-system bytes and
            // go through DisplayText, which copes with names that are not UTF-8.
            if (index.column() == kTimeColumn) {
                return ShownTime(Text(row, index.column()));
            }
            return DisplayText(Text(row, index.column()));
        case Qt::ForegroundRole:
            // A clashing row is shown in the warning colour, a row left out greyed.
            switch (ClashOf(row)) {
                case Clash::None:
                    return {};
                case Clash::Imported:
                case Clash::InBatch:
                    return QColor(kImportedColour);
                default:
                    return QColor(kClashColour);
            }
        case Qt::FontRole:
            // A time that placed a row without a capture time the file told is set apart.
            if (index.column() == kTimeColumn && (OrderedByFileTime(row) || TimeIsGuess(row))) {
                QFont italic;
                italic.setItalic(true);
                return italic;
            }
            return {};
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole: {
            // On every cell: the reason of a clash, and the time the row is ordered by.
            QStringList notes;
            if (const Clash clash = ClashOf(row); clash != Clash::None) {
                notes.append(QString::fromUtf8(ClashReason(clash)));
            }
            if (QString note = OrderTimeNote(row); !note.isEmpty()) {
                notes.append(std::move(note));
            }
            // An invalid QVariant tells the view there is no tooltip or description. A clash
            // reason and a time note share one text, a line each.
            return notes.isEmpty() ? QVariant() : QVariant(notes.join(QLatin1Char('\n')));
        }
        default:
            return {};
    }
}

QVariant CFileListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= kColumnCount) {
        return {};
    }
    if (section == kTimeColumn && ShowsCaptureTimes()) {
        return QCoreApplication::translate("Dialog", "撮影日時");
    }
    return QCoreApplication::translate("Dialog", kHeaders[section]);
}

}  // namespace tessaly
