// The list refresh: options from the controls, scan, capacity check, order,
// planned names and the list fill.

#include <QComboBox>
#include <QCoreApplication>

#include "batch_run.h"
#include "catalog_order.h"
#include "file_list_model.h"
#include "file_list_view.h"
#include "folder_scan.h"
#include "main_dlg.h"
#include "name_planner.h"
#include "resource_ids.h"
#include "text_routines.h"
#include "wait_cursor.h"

namespace tessaly {
namespace {

// The number value of a field, with the value its empty text stands for.
std::int32_t FieldNumber(const std::string& text, std::string_view whenEmpty) {
    return NumberValue(text.empty() ? whenEmpty : std::string_view(text));
}

}  // namespace

ScanPatterns CMainDlg::BuildScanPattern() const {
    if (IsChecked(IDC_ALL_FILES)) {
        return "*";
    }
    if (IsChecked(IDC_MEDIA_FILES)) {
        return ScanPatterns::Media();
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
        return ExtensionPatterns(FieldText(IDC_OTHER_EXT));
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
    options.videoTime = ReadVideoTime();
    options.renameEnabled = !IsChecked(IDC_NO_RENAME);
    options.subfolders = IsChecked(IDC_SUBFOLDERS);
    options.groupShots = IsChecked(IDC_GROUP_SHOTS);
    options.skipImported = IsChecked(IDC_SKIP_IMPORTED);
    return options;
}

void CMainDlg::RefreshList() {
    PreparedRun prepared;
    {
        const WaitCursor wait;
        // The controls are read here, on the window's thread; the worker gets their values.
        const RunOptions options = ReadRunOptions();
        // A large tree takes a while: the window keeps repainting meanwhile.
        RunInBackground(
            [&](ProgressSink&, const std::atomic<bool>&) {
                prepared = PrepareRun(m_catalog, options, Purpose::List);
            },
            false);
        if (prepared.scanned) {
            SetLabelText(IDC_STATUS, QString::fromStdString(prepared.status));
            // Rows that cannot be numbered are not shown: the list keeps the
            // rows of the last fill. After a failed ordering the rows come in
            // scan order.
            if (!prepared.refusal.empty()) {
                Messages().Show(MessageIcon::Error, prepared.refusal);
            }
            if (prepared.listed) {
                ShowRows(prepared.plan, prepared.options.TargetFolder());
            }
            return;
        }
    }
    // Refused before anything was read.
    Messages().Show(MessageIcon::Error, prepared.refusal);
}

VideoTime CMainDlg::ReadVideoTime() const {
    const auto* choice = qobject_cast<const QComboBox*>(Item(IDC_VIDEO_TIME));
    switch (choice != nullptr ? choice->currentIndex() : 0) {
        case 1:
            return VideoTime::Utc;
        case 2:
            return VideoTime::Local;
        default:
            return VideoTime::Auto;
    }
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

void CMainDlg::ShowRows(const RunPlan& plan, const std::string& targetFolder) {
    // Clashing rows are marked before anything is written.
    m_listModel->Fill(m_catalog, plan.Count(), &plan, targetFolder);
    m_list->setColumnHidden(CFileListModel::kDestFolderColumn, !m_listModel->HasDestFolders());
    m_lastSelected = -1;
    for (const int id : {IDC_FOLDER_NAME, IDC_FILE_NAME, IDC_IMAGE_INFO, IDC_PREVIEW}) {
        SetLabelText(id, QString());
    }
    if (ReleasePreviewImage()) {
        // The preview area is painted empty.
        update();
    }
}

}  // namespace tessaly
