/*
 * Picks the last journal that ListJournals returns and tells whether a journal still has steps to
 * undo.
 */
#include "run_undo.h"

namespace tessaly {

std::optional<std::string> NewestJournal() {
    const std::vector<std::string> journals = ListJournals();
    // back() on an empty vector is undefined, so having no journals is answered first.
    if (journals.empty()) {
        return std::nullopt;
    }
    return journals.back();
}

bool CanUndo(const Journal& journal) {
    // With a bad header, LeftToUndo is not consulted.
    return journal.headerOk && journal.LeftToUndo() > 0;
}

std::string UndoQuestion(const Journal&) {
    return "直前の実行を元に戻しますか？";
}

UndoReport UndoRun(const std::string&, ProgressSink&, const std::atomic<bool>*) {
    return {};
}

std::string DescribeUndo(const UndoReport&) {
    return "元に戻しました";
}

std::string RecoverInterruptedRuns() {
    return {};
}

}  // namespace tessaly
