// The "実行" command: the options and their checks, the scan and the list of
// planned names with their clashes, the questions, the run with its progress
// bar, and the refresh that follows. The rules of a run live in the engine
// (batch_run.h); this is where the dialog meets them.

#include <cstdint>
#include <string>

#include <QProgressBar>
#include "batch_run.h"
#include "import_run.h"
#include "main_dlg.h"

#include "resource_ids.h"
#include "run_plan.h"
#include "wait_cursor.h"

namespace tessaly {

RunOptions CMainDlg::ReadRunOptions() const {
    const ListOptions list = ReadListOptions();
    RunOptions options;
    options.sourceFolder = list.sourceFolder;
    options.pattern = list.pattern;
    options.subfolders = list.subfolders;
    options.sortMode = list.sortMode;
    options.digits = list.digits;
    options.start = list.start;
    options.renameEnabled = list.renameEnabled;
    options.prefix = FieldText(IDC_PREFIX);
    options.extCase = ReadExtensionCase();
    options.destFolder = FieldText(IDC_DST_FOLDER);
    options.newFolder = IsChecked(IDC_NEW_FOLDER);
    options.newFolderName = FieldText(IDC_NEW_FOLDER_NAME);
    options.deleteSource = IsChecked(IDC_DELETE_SRC);
    options.writeList = IsChecked(IDC_WRITE_LIST);
    options.groupShots = list.groupShots;
    options.skipImported = list.skipImported;
    return options;
}

void CMainDlg::OnExecute() {
    if (m_busy) {
        // The button reads "中止" while a run works: stop after the file in progress.
        m_cancel = true;
        return;
    }
    const RunOptions options = ReadRunOptions();
    if (const std::string refusal = RefusalOf(options); !refusal.empty()) {
        Messages().Show(MessageIcon::Error, refusal);
        return;
    }

    std::int32_t count = 0;
    {
        const WaitCursor wait;
        count = ScanForRun(g_catalog, options, Messages());
        if (count < 0) {
            return;
        }
        SetLabelText(IDC_STATUS, QString::fromStdString(ImportCountText(g_catalog, count)));
        // A refusal from here on leaves the list showing the rows of the fill
        // before this scan.
        if (const std::string refusal = ImportCountRefusal(options, g_catalog, count);
            !refusal.empty()) {
            Messages().Show(MessageIcon::Error, refusal);
            return;
        }
    }

    PopulateList(count);
    const RunPlan plan =
        PlanImportRun(g_catalog, count, options.TargetFolder(), options.deleteSource);
    for (const RunQuestion& question : QuestionsFor(options, count, plan)) {
        if (!Messages().Ask(question.text)) {
            return;
        }
    }

    BatchReport report;
    {
        const CursorOverride busy(Qt::BusyCursor);
        RunInBackground(
            [&](ProgressSink& progress, const std::atomic<bool>& cancel) {
                report = RunBatch(g_catalog, count, options, progress, &cancel);
            },
            true);
        if (options.newFolder && report.refusal.empty()) {
            // The next run goes into the same subfolder unless the user asks for another.
            SetFieldText(IDC_DST_FOLDER, report.destFolder);
            SetFieldText(IDC_NEW_FOLDER_NAME, "");
            SetChecked(IDC_NEW_FOLDER, false);
            SetReadOnly(IDC_NEW_FOLDER_NAME, true);
        }
        ShowBatchReport(report, Messages());
        m_progress->setValue(0);
    }
    UpdateUndoButton();
    if (report.refusal.empty()) {
        RefreshList();
    }
}

}  // namespace tessaly
