#include "run_undo.h"

#include <string>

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
    if (!plan.backupFolder.empty()) {
        text.append("\n").append(
            FillText(Translate("RunUndo", "2つ目の保存先: %1"), {shown(plan.backupFolder)}));
    }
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
    return text;
}

std::string KeptFolderText(const UndoPlan& plan, const MessageSink* shownBy) {
    const auto line = [&](const std::string& folder, const std::string& reason) {
        return FillText(Translate("RunUndo", "作成したフォルダ %1 は残します（%2）"),
                        {shownBy != nullptr ? shownBy->PathText(folder) : folder, reason});
    };
    std::string text;
    for (const KeptFolder& kept : plan.keptFolders) {
        text.append(text.empty() ? "" : "\n").append(line(kept.path, kept.reason));
    }
    return text;
}

TransferReport UndoBatch(UndoPlan& plan, ProgressSink& progress, const std::atomic<bool>* cancel) {
    TransferReport report = UndoRun(plan, progress, cancel);
    RemoveMadeFolders(plan, report);
    return report;
}

std::string DescribeUndo(const TransferReport& report, const MessageSink* shownBy,
                         const UndoPlan* plan) {
    const std::size_t failed = report.failures.size();
    std::string text;
    if (failed > 0) {
        // What could not be undone leads, as in a run's report.
        text = FillText(
            Translate("RunUndo", "%1個のファイルを元に戻せませんでした。", nullptr, failed),
            {NumberText(static_cast<std::int64_t>(failed))});
        AppendFailureLines(text, report.failures, shownBy);
        if (report.stopped) {
            text.append("\n").append(Translate("Report", "中止しました"));
        }
    } else {
        text = report.stopped ? Translate("Report", "中止しました")
                              : Translate("RunUndo", "元に戻しました");
    }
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
