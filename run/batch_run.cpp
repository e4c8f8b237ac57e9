#include "batch_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <utility>

#include "backup_copies.h"
#include "backup_gaps.h"
#include "catalog_order.h"
#include "date_folder_dirs.h"
#include "date_folders.h"
#include "destination.h"
#include "error_text.h"
#include "folder_scan.h"
#include "foresee_run.h"
#include "fs_services.h"
#include "held_file.h"
#include "import_run.h"
#include "library_folders.h"
#include "list_file.h"
#include "name_planner.h"
#include "next_number.h"
#include "run_journal.h"
#include "scan_report.h"
#include "sentences.h"
#include "text_routines.h"
#include "texts.h"
#include "trash.h"
#include "undo_plan.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

// The clash question: what will happen to the clashing files, then the question.
std::string ClashQuestion(const RunPlan& plan, const RunPlan& backup) {
    const std::string text = CountedSentences(
        "BatchRun",
        {{plan.replaces,
          TESSALY_COUNT_TEXT("BatchRun", "先フォルダにある%1個のファイルが置き換えられます。")},
         {plan.nameTaken,
          TESSALY_COUNT_TEXT("BatchRun",
                             "%1個のファイルは移動先に同名のファイルがあるため移動されません。")},
         {plan.duplicates,
          TESSALY_COUNT_TEXT("BatchRun",
                             "%1個のファイルは新ファイル名が重複するため処理されません。")},
         {plan.tooLong,
          TESSALY_COUNT_TEXT("BatchRun",
                             "%1個のファイルは新ファイル名が長すぎるため処理されません。")},
         {plan.numberTaken,
          TESSALY_COUNT_TEXT(
              "BatchRun",
              "%1個のファイルは先フォルダに同じ番号のファイルがあるため処理されません。")},
         {plan.notAFile,
          TESSALY_COUNT_TEXT(
              "BatchRun",
              "%1個のファイルは先フォルダに同名のフォルダなどがあるため処理されません。")}});
    return Sentences(Sentences(text, BackupClashText(backup)),
                     Translate("BatchRun", "実行しますか？"));
}

// Plans the names of the whole catalog as the options say.
void PlanRunNames(FileCatalog& catalog, const RunOptions& options) {
    if (options.groupShots || options.skipImported) {
        PlanImportNames(catalog, options);
        return;
    }
    PlanNames(catalog, options.prefix, options.digits, options.start, options.extCase,
              options.renameEnabled);
}

std::vector<RunQuestion> QuestionsFor(const RunOptions& options, std::int32_t count,
                                      const RunPlan& plan, const RunPlan& backup,
                                      std::int32_t backupGaps, bool listReplaces) {
    std::vector<RunQuestion> questions;
    const bool intoSameFolder = options.IntoSameFolder();
    if (intoSameFolder) {
        questions.push_back(
            {RunQuestion::Kind::SameFolder,
             Translate("BatchRun", "元フォルダと先フォルダが同一フォルダですが、実行しますか？")});
    }
    if (intoSameFolder && !options.Moves()) {
        questions.push_back(
            {RunQuestion::Kind::KeepingSources,
             Translate("BatchRun", "元ファイルをファイルを削除しませんが、実行しますか？")});
    }
    if (options.renameEnabled && options.prefix.empty()) {
        questions.push_back({RunQuestion::Kind::EmptyPrefix,
                             Translate("BatchRun", "接頭文字が未入力ですが、実行しますか？")});
    }
    if (plan.ClashCount() + backup.ClashCount() > 0) {
        questions.push_back({RunQuestion::Kind::Clashes, ClashQuestion(plan, backup)});
    }
    // An older list goes to the trash: the final question says so, and asks
    // nothing more. Files left out as already imported are not counted.
    std::string counted = CountText(count - plan.imported);
    if (backupGaps > 0) {
        counted = Sentences(counted, BackupGapsText(backupGaps));
    }
    questions.push_back({RunQuestion::Kind::Final,
                         Sentences(listReplaces ? Sentences(counted, ListReplacedText()) : counted,
                                   Translate("BatchRun", "実行しますか？"))});
    return questions;
}

// An older "file.txt" that the list replaces goes to the trash first, as
// every file a run replaces does. Returns the message when it cannot.
std::string KeepOlderList(const FileCatalog& catalog, const RunPlan& plan, int dest,
                          const std::string& destFolder, JournalWriter& journal,
                          BatchReport& report) {
    if (ListNameTakenByRun(catalog, plan)) {
        return {};  // no list is written
    }
    KeptFile kept;
    if (const int error = KeepAndRecord(dest, destFolder, kListFileName, &journal, kept);
        error != 0) {
        return ListFileRefusal(error);
    }
    if (!kept.path.empty() && kept.info.empty()) {
        report.transfer.keptBeside.push_back(kept.path);
    }
    return {};
}

// Makes the new subfolder, and its twin in the second destination, adding
// each to made; false (and the refusal set) when either cannot be made.
bool MakeNewFolders(const RunOptions& options, BatchReport& report, JournalWriter& journal,
                    std::vector<MadeDir>& made) {
    if (!options.newFolder) {
        return true;
    }
    for (const bool backup : {false, true}) {
        if (backup && !options.BacksUp()) {
            break;
        }
        const std::string& folder = backup ? report.backupFolder : report.destFolder;
        if (CreateFolder(folder) != 0) {
            report.refusal = Translate("BatchRun", "新規フォルダを作成できません");
            return false;
        }
        if (struct stat st{}; lstat(folder.c_str(), &st) == 0) {
            // Undo removes this folder only while it is the very folder made here.
            backup ? journal.BackupMade(st) : journal.Made(st);
            made.push_back({folder, st});
        }
    }
    return true;
}

// A run that stops before its first file leaves the destinations as they
// were: the folders it made (made, in the order made) go again, the last
// made first, each only while it is the very folder made and empty. With
// none left the run keeps no journal (and true is returned); a folder that
// stays is in the journal for undo, and the refusal names it with why.
bool TakeBackFolders(const std::vector<MadeDir>& made, const BatchReport& report,
                     JournalWriter& journal, std::string& refusal) {
    std::string kept;
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        if (const int error = RemoveMadeDir(*it); error != 0 && error != ENOENT) {
            const std::string why = error == ENOTEMPTY || error == EEXIST
                                        ? Translate("RunUndo", kFolderUsed)
                                        : ErrorText(error);
            kept.append("\n").append(FillText(
                Translate("RunUndo", "作成したフォルダ %1 は残します（%2）"), {it->path, why}));
        } else if (it->path == report.destFolder && !report.destFolder.empty()) {
            journal.FolderUndone();
        } else if (it->path == report.backupFolder && !report.backupFolder.empty()) {
            journal.BackupFolderUndone();
        } else {
            journal.MadeUndone(it->path);
        }
    }
    if (kept.empty()) {
        journal.Discard();
    } else {
        journal.End(false);
    }
    if (!made.empty()) {
        refusal.append("\n").append(kept.empty()
                                        ? Translate("BatchRun", "作成したフォルダは削除しました。")
                                        : kept.substr(1));
    }
    return kept.empty();
}

// The second copies first, proven by reading them back whenever the run
// moves; then the run itself, without the files whose second copy failed.
void RunWithBackup(const FileCatalog& catalog, PreparedRun& prepared, ProgressSink& progress,
                   const TransferControl& control, const TransferControl& second,
                   BatchReport& report) {
    const std::int32_t steps = prepared.plan.Count();
    RunPlan backupSteps = BackupStepsOf(prepared.backupPlan, prepared.plan);
    PhaseProgress first(progress, 0, 2 * steps);
    report.backup = RunTransfer(catalog, backupSteps, report.backupFolder, first, second);
    RunPlan mainSteps = MainStepsAfter(prepared.plan, backupSteps);
    PhaseProgress then(progress, steps, 2 * steps);
    report.transfer = RunTransfer(catalog, mainSteps, report.destFolder, then, control);
    FoldBackupInto(prepared.plan, mainSteps, backupSteps, report.backup, report.transfer);
    prepared.backupPlan = std::move(backupSteps);
}

// What the second destination received, and how many of its copies were
// read back.
std::string BackupReportText(const BatchReport& report, const MessageSink& messages) {
    std::string text =
        FillText(Translate("BatchRun", "2つ目の保存先（%1）に%2個のファイルをコピーしました。",
                           nullptr, report.backup.done),
                 {messages.PathText(report.backupFolder), NumberText(report.backup.done)});
    if (report.backup.proven > 0) {
        text =
            Sentences(text, FillText(Translate("BatchRun", "そのうち%1個を読み返して確かめました。",
                                               nullptr, report.backup.proven),
                                     {NumberText(report.backup.proven)}));
    }
    return text;
}

// Makes and opens the folders by date the plan's rows go into below the
// folder dir refers to (whose path is folder), adding those it made to made;
// false, with the refusal set, when one cannot be made.
bool MakeDateFoldersOf(const FileCatalog& catalog, const RunPlan& plan, int dir,
                       const std::string& folder, JournalWriter& journal, DateFolderDirs& dirs,
                       BatchReport& report, std::vector<MadeDir>& made) {
    if (catalog.dateFolders.empty() || dir < 0) {
        return true;
    }
    dirs = MakeDateFolders(catalog, plan, dir, folder, &journal);
    made.insert(made.end(), dirs.made.begin(), dirs.made.end());
    if (dirs.error == 0) {
        return true;
    }
    report.refusal = FillText(Translate("BatchRun", "日付ごとのフォルダ %1 を作成できません: %2"),
                              {dirs.failedFolder, ErrorText(dirs.error)});
    return false;
}

// The folders below a target folder where an earlier import may have left
// files, relative to it: with folders by date every folder down to the
// pattern's depth, whatever its name; else the folder alone.
std::vector<std::string> LibraryOf(const std::string& target, const RunOptions& options) {
    if (!options.dateFolders) {
        return {std::string()};
    }
    return LibraryFolders(target, options.datePattern);
}

std::vector<std::string> PathsBelow(const std::string& target,
                                    const std::vector<std::string>& below) {
    std::vector<std::string> paths;
    paths.reserve(below.size());
    for (const std::string& folder : below) {
        paths.push_back(folder.empty() ? target : JoinPath(target, folder));
    }
    return paths;
}

// Whether a listing needs every file's time before its rows are shown: to
// order by time, to find the folders by date, or for the import options.
bool ListNeedsTimes(const RunOptions& o) {
    return o.sortMode == SortMode::SortByDate || o.sortMode == SortMode::SortByTaken ||
           o.dateFolders || o.skipImported || o.groupShots;
}

}  // namespace

std::string BackupGapsText(std::int32_t gaps) {
    return FillText(
        Translate("BatchRun",
                  "2つ目の保存先にない取り込み済みの%1個のファイルを2つ目の保存先にコピーします。"),
        {std::to_string(gaps)});
}

std::string ListReplacedText() {
    return Translate("BatchRun", "先フォルダの file.txt はごみ箱に移し、新しい一覧にします。");
}

PreparedRun PrepareRun(FileCatalog& catalog, RunOptions options, Purpose purpose) {
    PreparedRun prepared;
    // Absolute, so that the journal means the same files from anywhere.
    options.sourceFolder = AbsoluteFolder(options.sourceFolder);
    options.destFolder = AbsoluteFolder(options.destFolder);
    if (!options.backupFolder.empty()) {
        options.backupFolder = AbsoluteFolder(options.backupFolder);
    }
    prepared.options = options;
    RunOptions& o = prepared.options;
    if (purpose == Purpose::Run) {
        prepared.refusal = RefusalOf(o);
    } else if (o.sourceFolder.empty()) {
        prepared.refusal = Translate("BatchRun", "元フォルダを選択してください");
    }
    if (!prepared.refusal.empty()) {
        return prepared;
    }
    // A list that shows the files as they are ordered by name, or not at
    // all, looks up each one's time only as its row comes into view.
    const FileTimes times =
        purpose == Purpose::List && !ListNeedsTimes(o) ? FileTimes::Later : FileTimes::Now;
    // The destinations' own trees, where they lie below the source, hold the
    // runs' results: never files to run again.
    std::vector<std::string> leftOut;
    if (o.subfolders) {
        leftOut.push_back(o.destFolder);
        if (o.BacksUp()) {
            leftOut.push_back(o.backupFolder);
        }
    }
    const std::int32_t count = ScanFolder(catalog, o.sourceFolder, o.pattern, o.subfolders ? 1 : 0,
                                          o.skipImported, times, leftOut);
    prepared.count = count;
    prepared.scanProblems = ScanProblemCount(catalog);
    // Every folder an earlier import may have left files in: the folders
    // by date below the target folder, whatever pattern named them, or the
    // target folder alone.
    const std::vector<std::string> library =
        o.startNext || o.skipImported ? LibraryOf(o.TargetFolder(), o) : std::vector<std::string>();
    if (o.startNext) {
        // One more than the highest number of the prefix in those folders, else 1.
        o.start = NextNumber(PathsBelow(o.TargetFolder(), library), o.prefix, o.digits).value_or(1);
    }
    // The import options mark the entries as they are ordered; the marks then
    // follow their entries. With both options off this is the plain ordering.
    // The folders by date are set once the order is known.
    std::vector<bool> backupGaps;
    const auto order = [&] {
        std::string refusal =
            OrderAndMarkImport(catalog, count, o.sortMode, o.TargetFolder(), o.groupShots,
                               o.skipImported, o.videoTime, library);
        if (o.dateFolders) {
            AssignDateFolders(catalog, count, o.datePattern, o.groupShots,
                              DestinationFoldsCase(o.TargetFolder()), o.videoTime);
        }
        return refusal;
    };
    if (purpose == Purpose::List) {
        // The list shows the new count, and the rows only when they can be numbered.
        const bool importing = o.groupShots || o.skipImported;
        std::string orderRefusal = importing ? order() : std::string();
        prepared.scanned = true;
        prepared.status = ImportCountText(catalog, count);
        prepared.refusal = NumberingRefusal(o, catalog, count);
        if (!prepared.refusal.empty()) {
            return prepared;
        }
        // After a failed ordering the list shows the scan order.
        prepared.refusal = importing ? orderRefusal : order();
    } else {
        prepared.refusal = order();
        if (!prepared.refusal.empty()) {
            return prepared;
        }
        prepared.scanned = true;
        prepared.status = ImportCountText(catalog, count);
        if (o.BacksUp() && o.skipImported) {
            // Pictures the destination holds and the second one lacks.
            backupGaps = FindBackupGaps(catalog, count, o.BackupTargetFolder(),
                                        LibraryOf(o.BackupTargetFolder(), o));
        }
        // With nothing new, a second destination that lacks pictures still
        // has a run to do.
        prepared.refusal = GapCount(backupGaps) > 0 && RunCount(catalog, count) == 0
                               ? std::string()
                               : ImportCountRefusal(o, catalog, count);
        if (!prepared.refusal.empty()) {
            prepared.allImported = count > 0 && RunCount(catalog, count) == 0;
            return prepared;
        }
    }
    PlanRunNames(catalog, o);
    prepared.plan = PlanImportRun(catalog, count, o.TargetFolder(), o.Moves());
    prepared.listed = true;
    if (purpose == Purpose::List) {
        return prepared;
    }
    if (o.BacksUp()) {
        // The second copies are planned as any copy into that folder, with
        // those of pictures only the destination holds so far.
        PlaceBackupGaps(catalog, backupGaps);
        prepared.backupGaps = GapCount(backupGaps);
        prepared.backupPlan =
            PlanImportRun(catalog, count, o.BackupTargetFolder(), false, backupGaps);
    }
    if (o.newFolder &&
        (PathExists(o.TargetFolder()) || (o.BacksUp() && PathExists(o.BackupTargetFolder())))) {
        // The new folder must be new: the run would stop there.
        prepared.refusal = Translate("BatchRun", "新規フォルダを作成できません");
        return prepared;
    }
    // What the run would otherwise find only as it writes: a folder it
    // cannot make or write into, the list's place taken, a disk too full.
    prepared.refusal = ForeseeRun(catalog, o, prepared.plan, prepared.backupPlan);
    if (!prepared.refusal.empty()) {
        return prepared;
    }
    prepared.listReplaces = o.writeList && PathExists(JoinPath(o.TargetFolder(), kListFileName));
    prepared.questions = QuestionsFor(o, count, prepared.plan, prepared.backupPlan,
                                      prepared.backupGaps, prepared.listReplaces);
    return prepared;
}

BatchReport RunBatch(const FileCatalog& catalog, PreparedRun& prepared, ProgressSink& progress,
                     const CancelFlag* cancel) {
    const RunOptions& options = prepared.options;
    BatchReport report;
    report.destFolder = options.TargetFolder();

    // The journal names the new subfolder before it is made, so that nothing
    // the run makes is left without a record.
    JournalHeader header;
    header.time = std::chrono::duration_cast<std::chrono::seconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
    header.move = options.Moves();
    header.sourceFolder = options.sourceFolder;
    header.destFolder = report.destFolder;
    header.createdFolder = options.newFolder ? report.destFolder : std::string();
    report.backupFolder = options.BackupTargetFolder();
    header.backupFolder = report.backupFolder;
    header.backupCreatedFolder = options.newFolder ? report.backupFolder : std::string();
    // A run that could be neither undone nor recovered does not start.
    const std::unique_ptr<JournalWriter> journal = JournalWriter::Create(header, report.refusal);
    if (!journal) {
        return report;
    }
    report.journal = journal->Path();
    // The folders this run made, while no file has gone in yet.
    std::vector<MadeDir> made;
    const auto stopBeforeFirstFile = [&] {
        if (TakeBackFolders(made, report, *journal, report.refusal)) {
            report.journal.clear();
        }
        return report;
    };
    if (!MakeNewFolders(options, report, *journal, made)) {
        return stopBeforeFirstFile();
    }

    TransferControl control;
    control.journal = journal.get();
    control.cancel = cancel;
    control.verify = prepared.options.verify;
    // The run and the list go into the one folder opened here: a folder
    // swapped for a link meanwhile redirects neither.
    const UniqueFd dest(open(report.destFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const int destError = dest.Valid() ? 0 : errno;
    control.destDir = dest.Get();
    DateFolderDirs dateDirs;
    if (!MakeDateFoldersOf(catalog, prepared.plan, dest.Get(), report.destFolder, *journal,
                           dateDirs, report, made)) {
        return stopBeforeFirstFile();
    }
    control.dateDirs = dateDirs.dirs.empty() ? nullptr : &dateDirs.dirs;
    if (options.BacksUp()) {
        // The second destination's folders by date are made before any file goes too.
        const UniqueFd backup(
            open(report.backupFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        DateFolderDirs backupDateDirs;
        if (!MakeDateFoldersOf(catalog, prepared.backupPlan, backup.Get(), report.backupFolder,
                               *journal, backupDateDirs, report, made)) {
            return stopBeforeFirstFile();
        }
        TransferControl second = control;
        second.verify = options.verify || options.Moves();
        second.destDir = backup.Get();
        second.dateDirs = backupDateDirs.dirs.empty() ? nullptr : &backupDateDirs.dirs;
        RunWithBackup(catalog, prepared, progress, control, second, report);
    } else {
        report.transfer = RunTransfer(catalog, prepared.plan, report.destFolder, progress, control);
    }

    if (options.writeList) {
        report.listError = dest.Valid() ? KeepOlderList(catalog, prepared.plan, dest.Get(),
                                                        report.destFolder, *journal, report)
                                        : ListFileRefusal(destError);
        bool recorded = false;
        if (report.listError.empty()) {
            // Recorded before the list takes its name, as every file of the run.
            report.listError =
                WriteListFile(catalog, prepared.plan, dest.Get(), report.destFolder,
                              [&](const struct stat& list) {
                                  journal->List(JoinPath(report.destFolder, kListFileName),
                                                FileIdentity::Of(list));
                                  recorded = true;
                              });
        }
        if (report.listError.empty()) {
            report.listFile = JoinPath(report.destFolder, kListFileName);
        } else if (recorded) {
            journal->ListUndone();
        }
    }
    journal->End(report.transfer.stopped);
    return report;
}

std::optional<std::int32_t> NextStartNumber(const RunOptions& options) {
    RunOptions absolute = options;
    absolute.destFolder = AbsoluteFolder(options.destFolder);
    const std::string target = absolute.TargetFolder();
    return NextNumber(PathsBelow(target, LibraryOf(target, absolute)), options.prefix,
                      options.digits);
}

void ShowBatchReport(const BatchReport& report, MessageSink& messages) {
    if (!report.refusal.empty()) {
        messages.Show(MessageIcon::Error, report.refusal);
        return;
    }
    const TransferReport& transfer = report.transfer;
    std::string text = DescribeTransfer(transfer, &messages);
    if (!report.backupFolder.empty()) {
        // Right below the first line: what the second destination received.
        const std::size_t lineEnd = std::min(text.find('\n'), text.size());
        text.insert(lineEnd, "\n" + BackupReportText(report, messages));
    }
    messages.Show(transfer.failures.empty() && !transfer.stopped ? MessageIcon::Information
                                                                 : MessageIcon::Warning,
                  text);
    if (!report.listError.empty()) {
        messages.Show(MessageIcon::Error, report.listError);
    }
}

}  // namespace tessaly
