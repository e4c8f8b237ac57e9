// The list refresh: options from the controls, scan, capacity check, order,
// planned names and the list fill.

#include <QCoreApplication>

#include "batch_run.h"
#include "catalog_order.h"
#include "file_list_model.h"
#include "folder_scan.h"
#include "main_dlg.h"
#include "name_planner.h"
#include "resource_ids.h"
#include "run_plan.h"
#include "selection_state.h"
#include "text_routines.h"
#include "wait_cursor.h"

namespace tessaly {
namespace {

// The number value of a field, with the value its empty text stands for.
std::int32_t FieldNumber(const std::string& text, std::string_view whenEmpty) {
    return NumberValue(text.empty() ? whenEmpty : std::string_view(text));
}

}  // namespace

QString StatusText(std::int32_t count) {
    return QString::fromStdString(CountText(count));
}

std::string CMainDlg::BuildScanPattern() const {
    if (IsChecked(IDC_ALL_FILES)) {
        return "*";
    }
    if (IsChecked(IDC_EXT_JPG)) {
        return "*.jpg";
    }
    if (IsChecked(IDC_EXT_BMP)) {
        return "*.bmp";
    }
    if (IsChecked(IDC_EXT_GIF)) {
        return "*.gif";
    }
    if (IsChecked(IDC_EXT_TXT)) {
        return "*.txt";
    }
    if (IsChecked(IDC_EXT_OTHER)) {
        return "*." + FieldText(IDC_OTHER_EXT);
    }
    if (IsChecked(IDC_WILDCARD)) {
        return FieldText(IDC_WILDCARD_TEXT);
    }
    return {};
}

CMainDlg::ListOptions CMainDlg::ReadListOptions() const {
    ListOptions options;
    options.sourceFolder = FieldText(IDC_SRC_FOLDER);
    options.pattern = BuildScanPattern();
    options.digits = FieldNumber(FieldText(IDC_DIGITS), "5");
    options.start = FieldNumber(FieldText(IDC_START_NO), "1");
    if (IsChecked(IDC_SORT_NAME)) {
        options.sortMode = SortMode::SortByName;
    } else if (IsChecked(IDC_SORT_NATURAL)) {
        options.sortMode = SortMode::SortNatural;
    } else if (IsChecked(IDC_SORT_DATE)) {
        options.sortMode = SortMode::SortByDate;
    } else if (IsChecked(IDC_SORT_TAKEN)) {
        options.sortMode = SortMode::SortByTaken;
    } else {
        options.sortMode = SortMode::SortNone;
    }
    options.renameEnabled = !IsChecked(IDC_NO_RENAME);
    options.subfolders = IsChecked(IDC_SUBFOLDERS) ? 1 : 0;
    return options;
}

void CMainDlg::RefreshList() {
    const ListOptions options = ReadListOptions();
    if (options.sourceFolder.empty()) {
        Messages().Show(
            MessageIcon::Error,
            QCoreApplication::translate("BatchRun", "元フォルダを選択してください").toStdString());
        return;
    }
    const WaitCursor wait;
    std::int32_t count = 0;
    // A large tree takes a while: the window keeps repainting meanwhile.
    RunInBackground(
        [&](ProgressSink&, const std::atomic<bool>&) {
            count =
                ScanFolder(g_catalog, options.sourceFolder, options.pattern, options.subfolders);
        },
        false);
    SetLabelText(IDC_STATUS, StatusText(count));
    if (options.renameEnabled && !NumberingFits(options.digits, options.start, count)) {
        // The catalog holds the new scan; the list keeps the rows of the last fill.
        Messages().Show(
            MessageIcon::Error,
            QCoreApplication::translate("BatchRun", "付番可能数を超えています").toStdString());
        return;
    }
    // Capture times are read from the files: the window keeps repainting meanwhile.
    std::string refusal;
    RunInBackground(
        [&](ProgressSink&, const std::atomic<bool>&) {
            refusal = SortCatalog(g_catalog, options.sortMode, count);
        },
        false);
    if (!refusal.empty()) {
        // The list then shows the scan order.
        Messages().Show(MessageIcon::Error, refusal);
    }
    PopulateList(count);
}

ExtensionCase CMainDlg::ReadExtensionCase() const {
    if (IsChecked(IDC_CASE_LOWER)) {
        return ExtensionCase::ExtLower;
    }
    if (IsChecked(IDC_CASE_UPPER)) {
        return ExtensionCase::ExtUpper;
    }
    return ExtensionCase::ExtKeep;
}

std::string CMainDlg::ListTargetFolder() const {
    const std::string dest = FieldText(IDC_DST_FOLDER);
    const std::string newFolder = FieldText(IDC_NEW_FOLDER_NAME);
    if (dest.empty() || !IsChecked(IDC_NEW_FOLDER) || newFolder.empty()) {
        return dest;
    }
    return JoinPath(dest, newFolder);
}

void CMainDlg::PlanListedNames() {
    const ListOptions options = ReadListOptions();
    PlanNames(g_catalog, FieldText(IDC_PREFIX), options.digits, options.start, ReadExtensionCase(),
              options.renameEnabled);
}

void CMainDlg::PopulateList(std::int32_t count) {
    PlanListedNames();
    // Clashing rows are marked before anything is written.
    const RunPlan plan = PlanRun(g_catalog, count, ListTargetFolder(), IsChecked(IDC_DELETE_SRC));
    m_listModel->Fill(g_catalog, count, &plan);
    g_lastSelected = -1;
    for (const int id : {IDC_FOLDER_NAME, IDC_FILE_NAME, IDC_IMAGE_INFO, IDC_PREVIEW}) {
        SetLabelText(id, QString());
    }
    if (ReleasePreviewImage()) {
        // The preview area is painted empty.
        update();
    }
}

}  // namespace tessaly
