/*
 * Words what the user reads around an undo and carries the undo out. UndoQuestion puts the plan
 * into sentences before anything happens, UndoBatch then acts on the plan and returns a report,
 * and DescribeUndo turns that report into the closing message. LeftFileText and KeptFolderText
 * build the parts that several of these texts share. A null shownBy leaves paths as they are.
 */
#include "run_undo.h"

#include <string>
#include <vector>

#include "capture_time.h"
#include "run_report.h"
#include "text_routines.h"
#include "texts.h"

namespace tessaly {

std::string UndoQuestion(const UndoPlan& plan, const MessageSink* shownBy) {
    const auto shown = [&](const std::string& folder) {
        return shownBy != nullptr ? shownBy->PathText(folder) : folder;
    };
    std::string text = FillText(
        Translate("RunUndo", "%1 の実行を元に戻しますか？\n%2 → %3"),
        {FormatInstant(plan.time * 1000000000), shown(plan.sourceFolder), shown(plan.destFolder)});
    // Each optional part brings its own leading newline, so a part left out leaves no blank line.
    if (!plan.backupFolder.empty()) {
        text.append("\n").append(
            FillText(Translate("RunUndo", "2つ目の保存先: %1"), {shown(plan.backupFolder)}));
    }
    // The count goes in twice: once to choose the plural form, once as the number shown.
    if (plan.moveBacks > 0) {
        text.append("\n").append(FillText(
            Translate("RunUndo", "%1個のファイルを元の場所に戻します", nullptr, plan.moveBacks),
            {NumberText(plan.moveBacks)}));
    }
    if (plan.removals > 0) {
        text.append("\n").append(
            FillText(Translate("RunUndo", "%1個のコピーを削除します", nullptr, plan.removals),
                     {NumberText(plan.removals)}));
    }
    if (plan.putBacks > 0) {
        text.append("\n").append(FillText(
            Translate("RunUndo", "%1個の置き換えたファイルを元に戻します", nullptr, plan.putBacks),
            {NumberText(plan.putBacks)}));
    }
    if (plan.damaged > 0) {
        text.append("\n").append(FillText(
            Translate("RunUndo", "%1個の記録は実行のフォルダの外を指しているため使いません",
                      nullptr, plan.damaged),
            {NumberText(plan.damaged)}));
    }
    if (plan.folders.size() > 0) {
        text.append("\n").append(
            FillText(Translate("RunUndo", "作成した%1個のフォルダを削除します", nullptr,
                               plan.folders.size()),
                     {NumberText(static_cast<std::int64_t>(plan.folders.size()))}));
    }
    if (!plan.keptFolders.empty()) {
        text.append("\n").append(KeptFolderText(plan, shownBy));
    }
    if (!plan.left.empty()) {
        text.append("\n").append(LeftFileText(plan, shownBy));
    }
    return text;
}

std::string LeftFileText(const UndoPlan& plan, const MessageSink* shownBy) {
    std::string text = FillText(Translate("RunUndo", "%1個のファイルは元に戻せません:"),
                                {std::to_string(plan.left.size())});
    std::vector<std::string> lines;
    // At most kListedFailures lines are built, yet the full count is handed on below, so the text
    // can tell how many more there are.
    for (std::size_t k = 0; k < plan.left.size() && k < kListedFailures; ++k) {
        const LeftFile& file = plan.left[k];
        lines.push_back((shownBy != nullptr ? shownBy->PathText(file.path) : file.path) + ": " +
                        file.reason);
    }
    AppendListedLines(text, lines, plan.left.size());
    return text;
}

// A refusal without left files stands alone, because LeftFileText would write its heading even for
// a count of 0.
std::string UndoRefusalText(const UndoPlan& plan, const MessageSink* shownBy) {
    return plan.left.empty() ? plan.refusal : plan.refusal + "\n" + LeftFileText(plan, shownBy);
}

std::string KeptFolderText(const UndoPlan& plan, const MessageSink* shownBy) {
    const auto line = [&](const std::string& folder, const std::string& reason) {
        return FillText(Translate("RunUndo", "作成したフォルダ %1 は残します（%2）"),
                        {shownBy != nullptr ? shownBy->PathText(folder) : folder, reason});
    };
    std::string text;
    for (const KeptFolder& kept : plan.keptFolders) {
        // The first line gets no newline in front; UndoQuestion and DescribeUndo add their own
        // before the block.
        text.append(text.empty() ? "" : "\n").append(line(kept.path, kept.reason));
    }
    return text;
}

TransferReport UndoBatch(UndoPlan& plan, ProgressSink& progress, const std::atomic<bool>* cancel) {
    TransferReport report = UndoRun(plan, progress, cancel);
    // Folders come after the files, because a folder can be removed once it is empty again.
    RemoveMadeFolders(plan, report);
    // What the plan could not bring back is not undone either: the report
    // names it after what failed.
    for (const LeftFile& file : plan.left) {
        report.failures.push_back({file.path, file.reason, -1});
    }
    return report;
}

std::string DescribeUndo(const TransferReport& report, const MessageSink* shownBy,
                         const UndoPlan* plan) {
    // After UndoBatch this includes the plan's left files: 2 failed steps and 3 left files give 5.
    const std::size_t failed = report.failures.size();
    std::string text;
    if (failed > 0) {
        // What could not be undone leads, as in a run's report.
        text = FillText(
            Translate("RunUndo", "%1個のファイルを元に戻せませんでした。", nullptr, failed),
            {NumberText(static_cast<std::int64_t>(failed))});
        AppendFailureLines(text, report.failures, shownBy);
        // With failures the stop is a line of its own; without any it is the opening line, so it
        // appears once.
        if (report.stopped) {
            text.append("\n").append(Translate("Report", "中止しました"));
        }
    } else {
        text = report.stopped ? Translate("Report", "中止しました")
                              : Translate("RunUndo", "元に戻しました");
    }
    // Files that a stopped undo did not reach are no failures, so they get their own count in both
    // cases.
    if (report.stopped) {
        text.append("\n").append(
            FillText(Translate("RunUndo", "%1個のファイルは元に戻していません。", nullptr,
                               report.notReached),
                     {NumberText(report.notReached)}));
    }
    if (plan != nullptr && !plan->keptFolders.empty()) {
        text.append("\n").append(KeptFolderText(*plan, shownBy));
    }
    return text;
}

}  // namespace tessaly
