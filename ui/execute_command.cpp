// The "実行" command: the options and their checks, the scan and the list of
// planned names with their clashes, the questions, the run with its progress
// bar, and the refresh that follows. The rules of a run live in the engine
// (batch_run.h); this is where the dialog meets them.

#include <atomic>
#include <cstdint>
#include <string>

#include <QProgressBar>
#include "batch_run.h"
#include "main_dlg.h"

#include "resource_ids.h"
#include "scan_report.h"
#include "wait_cursor.h"

namespace tessaly {

RunOptions CMainDlg::ReadRunOptions() const {
    const ListOptions list = ReadListOptions();
    RunOptions options;
    options.sourceFolder = list.sourceFolder;
    options.pattern = list.pattern;
    options.subfolders = list.subfolders;
    options.sortMode = list.sortMode;
    options.videoTime = list.videoTime;
    options.digits = list.digits;
    options.start = list.start;
    options.renameEnabled = list.renameEnabled;
    options.prefix = FieldText(IDC_PREFIX);
    options.extCase = ReadExtensionCase();
    options.destFolder = FieldText(IDC_DST_FOLDER);
    options.newFolder = IsChecked(IDC_NEW_FOLDER);
    options.newFolderName = FieldText(IDC_NEW_FOLDER_NAME);
    options.mode = IsChecked(IDC_DELETE_SRC) ? RunMode::Move : RunMode::Copy;
    options.writeList = IsChecked(IDC_WRITE_LIST);
    options.groupShots = list.groupShots;
    options.skipImported = list.skipImported;
    options.verify = IsChecked(IDC_VERIFY);
    options.backup = IsChecked(IDC_BACKUP);
    options.backupFolder = options.backup ? FieldText(IDC_BACKUP_FOLDER) : std::string();
    options.dateFolders = IsChecked(IDC_DATE_FOLDERS);
    options.datePattern = FieldText(IDC_DATE_PATTERN);
    return options;
}

void CMainDlg::OnExecute() {
    if (m_busy) {
        // The button reads "中止" while a run works: stop after the file in progress.
        m_cancel = true;
        return;
    }
    PreparedRun prepared;
    {
        const WaitCursor wait;
        const RunOptions options = ReadRunOptions();
        // The scan of a large tree or a share takes a while: the window keeps
        // repainting meanwhile, as for a refresh.
        RunInBackground(
            [&](ProgressSink&, const std::atomic<bool>&) {
                prepared = PrepareRun(m_catalog, options, Purpose::Run);
            },
            false);
    }
    if (prepared.scanned) {
        SetLabelText(IDC_STATUS, QString::fromStdString(prepared.status));
    }
    if (prepared.scanProblems > 0) {
        // What the scan could not read stays behind: the user hears it first.
        Messages().Show(MessageIcon::Warning, DescribeScanProblems(m_catalog, &Messages()));
    }
    if (prepared.listed) {
        ShowRows(prepared.plan, prepared.options.TargetFolder());
    }
    // A refusal after the scan leaves the list showing the rows of the fill
    // before it.
    if (!prepared.refusal.empty()) {
        Messages().Show(MessageIcon::Error, prepared.refusal);
        return;
    }
    for (const RunQuestion& question : prepared.questions) {
        if (!Messages().Ask(question.text)) {
            return;
        }
    }

    // Exactly the plan the user answered is carried out.
    BatchReport report;
    {
        const CursorOverride busy(Qt::BusyCursor);
        RunInBackground(
            [&](ProgressSink& progress, const std::atomic<bool>& cancel) {
                report = RunBatch(m_catalog, prepared, progress, &cancel);
            },
            true);
        if (prepared.options.newFolder && report.refusal.empty()) {
            // The next run goes into the same subfolder unless the user asks for another.
            SetFieldText(IDC_DST_FOLDER, report.destFolder);
            SetFieldText(IDC_NEW_FOLDER_NAME, "");
            SetChecked(IDC_NEW_FOLDER, false);
            SetReadOnly(IDC_NEW_FOLDER_NAME, true);
            if (!report.backupFolder.empty()) {
                SetFieldText(IDC_BACKUP_FOLDER, report.backupFolder);
            }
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
