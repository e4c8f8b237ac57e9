#include "undo_plan.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <unordered_set>
#include <utility>

#include "folder_names.h"
#include "fs_services.h"
#include "in_flight.h"
#include "inode_numbers.h"
#include "long_path.h"
#include "made_folders.h"
#include "text_routines.h"
#include "texts.h"
#include "trash.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

// Whether a replaced file is kept where a run keeps one: beside its old
// place inside the run's folders, or in a trash of the user's own.
bool IsKeptPlace(const Journal& journal, const std::string& kept) {
    return journal.Inside(kept) || IsInUsersTrash(kept);
}

// Whether the file at path is the one identity was recorded for, perhaps
// changed since.
bool IsThere(const std::string& path, const FileIdentity& identity) {
    struct stat st {};
    return StatPath(path, st) == 0 && IsSameFile(st, identity);
}

// Which done records' files are still where the run put them (see IsThere),
// one flag per record; records undone or pointing outside the run's folders
// are not looked at. Where each look is a round trip, several go at once.
std::vector<unsigned char> StillThere(const Journal& journal) {
    const std::vector<DoneRecord>& done = journal.done;
    std::vector<unsigned char> there(done.size(), 0);
    // The files are in the destination, and the second copies in the second one.
    const std::size_t lanes = std::max(RequestsInFlightAt(journal.header.destFolder),
                                       RequestsInFlightAt(journal.header.backupFolder));
    ForEachInFlight(done.size(), lanes, [&](std::size_t k) {
        there[k] = !journal.undone[k] && journal.Inside(done[k].source) &&
                   journal.Inside(done[k].dest) && IsThere(done[k].dest, done[k].identity);
    });
    return there;
}

// The subfolder the run made, when the undo removes it: only the very folder
// the run made, and only when nothing but what the undo takes out of it is
// left there. Otherwise it stays, and the plan says why.
void PlanFolder(const Journal& journal, UndoPlan& plan, bool backup) {
    const std::string& folder =
        backup ? journal.header.backupCreatedFolder : journal.header.createdFolder;
    const bool known = backup ? journal.backupFolderKnown : journal.folderKnown;
    const FileIdentity& made = backup ? journal.backupFolderId : journal.folder;
    if (folder.empty() || (backup ? journal.backupFolderUndone : journal.folderUndone)) {
        return;
    }
    const UniqueFd dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!dir.Valid() || fstat(dir.Get(), &st) != 0) {
        return;  // gone already
    }
    const auto keep = [&](const char* why) {
        plan.keptFolders.push_back({folder, Translate("RunUndo", why)});
    };
    if (const char* why = WhyNotMadeByRun(st, known, made)) {
        keep(why);
        return;
    }
    (backup ? plan.backupFolderId : plan.folder) = {.device = static_cast<std::uint64_t>(st.st_dev),
                                                    .inode = static_cast<std::uint64_t>(st.st_ino)};
    std::unordered_set<std::string> leaving;
    for (const UndoStep& step : plan.steps) {
        if (step.action != UndoAction::PutBack && ParentFolder(step.path) == folder) {
            leaving.insert(std::string(LastPathPart(step.path)));
        }
    }
    bool used = false;
    VisitNames(dir.Get(), [&](std::string_view name) {
        used = !leaving.contains(std::string(name));
        return !used;
    });
    if (used) {
        keep(kFolderUsed);
        return;
    }
    plan.steps.push_back({UndoAction::RemoveFolder, -1, folder, {}, Outcome::Planned, backup});
}

}  // namespace

UndoPlan PlanUndo(const std::string& path) {
    return PlanUndo(ReadJournal(path), path);
}

UndoPlan PlanUndo(const Journal& journal, const std::string& path) {
    UndoPlan plan;
    plan.journal = path;
    if (!journal.headerOk) {
        plan.refusal = Translate("RunUndo", "実行の記録を読めません");
        plan.unreadable = true;
        plan.problem = journal.problem;
        return plan;
    }
    plan.time = journal.header.time;
    plan.sourceFolder = journal.header.sourceFolder;
    plan.destFolder = journal.header.destFolder;
    plan.backupFolder = journal.header.backupFolder;
    if (!journal.ended && JournalInUse(path)) {
        plan.refusal =
            Translate("RunUndo", "この実行はまだ終わっていません。終わってから元に戻してください");
        plan.running = true;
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
    const std::vector<unsigned char> there = StillThere(journal);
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
        // A second copy never took a source's place: it only goes.
        const bool moveBack = done[k].move || (!journal.IsBackupCopy(done[k]) &&
                                               destinations.contains(done[k].source));
        if (there[k] == 0) {
            // Nothing to act on. A file that should go back and is not back
            // already (an undo cut off before its record) was renamed or
            // deleted since: the undo names it. A copy gone is what the undo
            // wants.
            if (moveBack && !HoldsFile(done[k].source, done[k].identity)) {
                plan.left.push_back({done[k].dest, Translate("RunUndo", kRenamedSince)});
            }
            continue;
        }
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
        // Put back already by an undo cut off before its record, its
        // .trashinfo left: the step ends what that undo began.
        const bool backWithInfo = !record.info.empty() && HoldsFile(record.path, record.identity) &&
                                  IsTrashInfoOf({record.kept, record.info}, record.path);
        if (!IsThere(record.kept, record.identity) && !backWithInfo) {
            // Put back already, or taken out of the trash since: that one
            // the undo cannot bring back.
            if (!HoldsFile(record.path, record.identity)) {
                plan.left.push_back(
                    {record.path,
                     Translate("RunUndo", "置き換えた後に保管場所から移されたか削除されています")});
            }
            continue;
        }
        putBacks.push_back({UndoAction::PutBack, static_cast<std::int32_t>(k), record.kept,
                            record.path, Outcome::Planned});
        ++plan.putBacks;
    }
    if (journal.listPath && !journal.listUndone && journal.Inside(*journal.listPath) &&
        IsThere(*journal.listPath, journal.listIdentity)) {
        plan.steps.push_back({UndoAction::RemoveList, -1, *journal.listPath, {}, Outcome::Planned});
    }
    plan.steps.insert(plan.steps.end(), std::make_move_iterator(putBacks.begin()),
                      std::make_move_iterator(putBacks.end()));
    if (journal.madeFolders.empty()) {
        PlanFolder(journal, plan, false);
        PlanFolder(journal, plan, true);
    } else {
        // The new subfolders hold the folders by date: they go with them.
        PlanMadeFolders(journal, plan);
    }
    if (plan.steps.empty() && plan.folders.empty()) {
        plan.refusal = Translate("RunUndo", "元に戻せるものがありません");
    }
    return plan;
}

}  // namespace tessaly
