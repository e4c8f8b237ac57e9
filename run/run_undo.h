#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "message_sink.h"
#include "recovery.h"
#include "transfer.h"
#include "undo_plan.h"

// The undo of a run and the recovery of interrupted runs, as the front-ends
// use them.
namespace tessaly {

// The plan of the newest journal whose undo would act now (or whose run is
// still going, to say so), or none. Which journal that is comes from the
// index beside the journals where it can tell (see undo_index.h), else from
// the journals themselves, with the same answer either way; the plan is
// always made from the journal itself.
[[nodiscard]] std::optional<UndoPlan> NewestUndoablePlan();
// The path of that journal, or none (also when stop was set before it was
// found). Unlike the plan, this reads no journal whose index entry tells.
[[nodiscard]] std::optional<std::string> NewestUndoableJournal(
    const std::atomic<bool>* stop = nullptr);

// The question before an undo: which run (when it started, from where to
// where), then a line for each kind of step with its count, from the plan.
// Paths are written as shownBy writes them, when given.
[[nodiscard]] std::string UndoQuestion(const UndoPlan& plan, const MessageSink* shownBy = nullptr);

// That the files of plan.left stay as they are: a count, then up to ten
// "path: reason" lines.
[[nodiscard]] std::string LeftFileText(const UndoPlan& plan, const MessageSink* shownBy = nullptr);

// Why an undo cannot go ahead (plan.refusal), followed by the files it
// could not bring back when there are any.
[[nodiscard]] std::string UndoRefusalText(const UndoPlan& plan,
                                          const MessageSink* shownBy = nullptr);

// Undoes a run as planned: UndoRun, then the folders the run made that are
// empty again are removed (RemoveMadeFolders). The files of plan.left are
// added to the failures, so that the report names them.
[[nodiscard]] TransferReport UndoBatch(UndoPlan& plan, ProgressSink& progress,
                                       const std::atomic<bool>* cancel = nullptr);

// That the subfolders the run made stay, and why: one line each.
[[nodiscard]] std::string KeptFolderText(const UndoPlan& plan,
                                         const MessageSink* shownBy = nullptr);

// The message after an undo: "元に戻しました" when everything came back,
// otherwise what could not be undone first, with up to ten "path: reason"
// lines. Paths are written as shownBy writes them, when given.
// With the plan given, a subfolder that stays is named last, with its reason.
[[nodiscard]] std::string DescribeUndo(const TransferReport& report,
                                       const MessageSink* shownBy = nullptr,
                                       const UndoPlan* plan = nullptr);

}  // namespace tessaly
