#include "run_undo.h"

#include <unistd.h>

#include <iterator>
#include <optional>
#include <unordered_set>

#include "fs_services.h"
#include "run_report.h"
#include "text_routines.h"
#include "texts.h"
#include "trash.h"

namespace tessaly {
namespace {

// Whether a replaced file is kept where a run keeps one: beside its old
// place inside the run's folders, or in a trash of the user's own.
bool IsKeptPlace(const Journal& journal, const std::string& kept) {
    if (journal.Inside(kept)) {
        return true;
    }
    const std::string home = HomeTrash();
    if (!home.empty() && PathInside(kept, JoinPath(home, "files"))) {
        return true;
    }
    // ".../.Trash-UID/files/NAME" or ".../.Trash/UID/files/NAME"
    const std::string uid = std::to_string(getuid());
    const std::optional<std::string> files = ParentFolder(kept);
    const std::optional<std::string> trash = files ? ParentFolder(*files) : std::nullopt;
    if (!files || !trash || LastPathPart(*files) != "files") {
        return false;
    }
    const std::optional<std::string> above = ParentFolder(*trash);
    return LastPathPart(*trash) == ".Trash-" + uid ||
           (LastPathPart(*trash) == uid && above && LastPathPart(*above) == ".Trash");
}

}  // namespace

std::optional<std::string> NewestUndoableJournal() {
    const std::vector<std::string> journals = ListJournals();
    for (auto it = journals.rbegin(); it != journals.rend(); ++it) {
        const Journal journal = ReadJournal(*it);
        if (journal.headerOk && journal.LeftToUndo() > 0) {
            return *it;
        }
    }
    return std::nullopt;
}

UndoPlan PlanUndo(const std::string& path) {
    UndoPlan plan;
    plan.journal = path;
    const Journal journal = ReadJournal(path);
    if (!journal.headerOk) {
        plan.refusal = Translate("RunUndo", "実行の記録を読めません");
        plan.unreadable = true;
        plan.problem = journal.problem;
        return plan;
    }
    if (!journal.ended && JournalInUse(path)) {
        plan.refusal =
            Translate("RunUndo", "この実行はまだ終わっていません。終わってから元に戻してください");
        return plan;
    }
    const std::vector<DoneRecord>& done = journal.done;
    // A copy that took the name of another source of the run replaced that
    // source: its content lives on as that source's copy, which goes back.
    std::unordered_set<std::string> destinations;
    for (std::size_t k = 0; k < done.size(); ++k) {
        if (!journal.undone[k]) {
            destinations.insert(done[k].dest);
        }
    }
    std::vector<UndoStep> moves;
    for (std::size_t k = 0; k < done.size(); ++k) {
        if (journal.undone[k]) {
            continue;
        }
        if (!journal.Inside(done[k].source) || !journal.Inside(done[k].dest)) {
            // A record that points outside the run's folders is damaged: it
            // is never acted on.
            ++plan.damaged;
            continue;
        }
        const bool moveBack = done[k].move || destinations.contains(done[k].source);
        UndoStep step;
        step.action = moveBack ? UndoAction::MoveBack : UndoAction::RemoveCopy;
        step.record = static_cast<std::int32_t>(k);
        step.path = done[k].dest;
        if (moveBack) {
            step.back = done[k].source;
            moves.push_back(std::move(step));
            ++plan.moveBacks;
        } else {
            plan.steps.push_back(std::move(step));
            ++plan.removals;
        }
    }
    // Removals first: they free names that files going back need.
    plan.steps.insert(plan.steps.end(), std::make_move_iterator(moves.begin()),
                      std::make_move_iterator(moves.end()));
    std::vector<UndoStep> putBacks;
    for (std::size_t k = 0; k < journal.replaced.size(); ++k) {
        const ReplacedRecord& record = journal.replaced[k];
        if (journal.replacedUndone[k]) {
            continue;
        }
        if (!journal.Inside(record.path) || !IsKeptPlace(journal, record.kept)) {
            ++plan.damaged;
            continue;
        }
        putBacks.push_back({UndoAction::PutBack, static_cast<std::int32_t>(k), record.kept,
                            record.path, Outcome::Planned});
        ++plan.putBacks;
    }
    if (plan.FileSteps() + plan.putBacks == 0) {
        plan.steps.clear();
        plan.refusal = Translate("CommandLine", "元に戻せるものがありません");
        return plan;
    }
    if (journal.listPath && !journal.listUndone && journal.Inside(*journal.listPath)) {
        plan.steps.push_back({UndoAction::RemoveList, -1, *journal.listPath, {}, Outcome::Planned});
    }
    plan.steps.insert(plan.steps.end(), std::make_move_iterator(putBacks.begin()),
                      std::make_move_iterator(putBacks.end()));
    if (!journal.header.createdFolder.empty() && !journal.folderUndone) {
        plan.steps.push_back(
            {UndoAction::RemoveFolder, -1, journal.header.createdFolder, {}, Outcome::Planned});
    }
    return plan;
}

std::string UndoQuestion(const UndoPlan& plan) {
    std::string text = Translate("RunUndo", "直前の実行を元に戻しますか？");
    if (plan.moveBacks > 0) {
        text += "\n" + FillText(Translate("RunUndo", "%1個のファイルを元の場所に戻します"),
                                {std::to_string(plan.moveBacks)});
    }
    if (plan.removals > 0) {
        text += "\n" + FillText(Translate("RunUndo", "%1個のコピーを削除します"),
                                {std::to_string(plan.removals)});
    }
    if (plan.putBacks > 0) {
        text += "\n" + FillText(Translate("RunUndo", "%1個の置き換えたファイルを元に戻します"),
                                {std::to_string(plan.putBacks)});
    }
    if (plan.damaged > 0) {
        text +=
            "\n" + FillText(Translate("RunUndo",
                                      "%1個の記録は実行のフォルダの外を指しているため使いません"),
                            {std::to_string(plan.damaged)});
    }
    return text;
}

std::string DescribeUndo(const UndoReport& report, const MessageSink* shownBy) {
    const std::size_t failed = report.failures.size();
    std::string text;
    if (failed > 0) {
        // What could not be undone leads, as in a run's report.
        text = FillText(Translate("RunUndo", "%1個のファイルを元に戻せませんでした。"),
                        {std::to_string(failed)});
        AppendFailureLines(text, report.failures, shownBy);
        if (report.stopped) {
            text += "\n" + Translate("Report", "中止しました");
        }
    } else {
        text = report.stopped ? Translate("Report", "中止しました")
                              : Translate("RunUndo", "元に戻しました");
    }
    if (report.stopped) {
        text += "\n" + FillText(Translate("RunUndo", "%1個のファイルは元に戻していません。"),
                                {std::to_string(report.notReached)});
    }
    return text;
}

}  // namespace tessaly
