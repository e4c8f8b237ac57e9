/*
 * Plans and carries out the removal of the folders a run made, as part of undoing that run.
 * PlanMadeFolders takes the journal's folders, last made first, and has a FolderPlanner judge
 * each; the ones that can go end up in plan.folders. RemoveMadeFolders works through that list in
 * the same order, once the undo's steps have emptied the folders. Both stages check the folder's
 * identity, since what stands at a path can change in between.
 */
#include "made_folders.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <unordered_set>

#include "error_text.h"
#include "folder_names.h"
#include "inode_numbers.h"
#include "text_routines.h"
#include "texts.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

// With O_NOFOLLOW a symbolic link at the last part of the path fails to open, so the folder it
// points to is not judged in its place.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Plans one folder: goes, stays with its reason, or is gone already.
class FolderPlanner {
public:
    FolderPlanner(const Journal& journal, UndoPlan& plan) : m_journal(journal), m_plan(plan) {
        // A step that puts a file back brings something in rather than taking it out, so its path
        // must not count as leaving.
        for (const UndoStep& step : plan.steps) {
            if (step.action != UndoAction::PutBack) {
                m_leaving.insert(step.path);
            }
        }
    }

    void Consider(const std::string& folder, bool known, const FileIdentity& identity, bool created,
                  bool backup = false) {
        if (m_seen.contains(folder)) {
            return;
        }
        // Entered before the checks, so a path named twice is counted as damaged or listed as kept
        // just once.
        m_seen.insert(folder);
        // The new subfolder is the header's own; a folder by date must lie below it.
        if (!created && !m_journal.Inside(folder)) {
            ++m_plan.damaged;
            return;
        }
        const UniqueFd dir(open(folder.c_str(), kFolderFlags));
        struct stat st {};
        if (!dir.Valid() || fstat(dir.Get(), &st) != 0) {
            return;  // gone already, or never made
        }
        if (const char* why = WhyNotMadeByRun(st, known, identity)) {
            Keep(folder, why);
            return;
        }
        bool used = false;
        VisitNames(dir.Get(), [&](std::string_view name) {
            const std::string path = JoinPath(folder, name);
            // Overwritten for each name, so the visit has to end at the first false: a later name
            // that leaves would otherwise hide one that stays.
            used = !m_leaving.contains(path) && !m_going.contains(path);
            return !used;
        });
        if (used) {
            Keep(folder, kFolderUsed);
            return;
        }
        // Lets the folder above go too: with 2024/05 entered here, 2024 holding just 05 counts as
        // empty. A kept 05 is not entered, so 2024 is kept as used.
        m_going.insert(folder);
        m_plan.folders.push_back({folder,
                                  {.device = static_cast<std::uint64_t>(st.st_dev),
                                   .inode = static_cast<std::uint64_t>(st.st_ino)},
                                  created,
                                  backup,
                                  Outcome::Planned});
    }

private:
    void Keep(const std::string& folder, const char* why) {
        m_plan.keptFolders.push_back({folder, Translate("RunUndo", why)});
    }

    const Journal& m_journal;
    UndoPlan& m_plan;
    std::unordered_set<std::string> m_leaving;  // what the steps take out
    std::unordered_set<std::string> m_going;    // the folders planned to go
    std::unordered_set<std::string> m_seen;
};

}  // namespace

const char* WhyNotMadeByRun(const struct stat& st, bool known, const FileIdentity& identity) {
    // A journal of an older release, or of a run cut off right after it made
    // the folder, does not say which folder it made: nothing tells that the
    // folder there now is that one, so it stays.
    if (!known) {
        return kFolderUnknown;
    }
    return MayBeInode(st, identity.device, identity.inode) ? nullptr : kFolderOther;
}

void PlanMadeFolders(const Journal& journal, UndoPlan& plan) {
    FolderPlanner planner(journal, plan);
    // Each folder was made after the one above it: the last made goes first.
    for (auto it = journal.madeFolders.rbegin(); it != journal.madeFolders.rend(); ++it) {
        if (!it->undone) {
            planner.Consider(it->path, it->known, it->identity, false);
        }
    }
    // Comes after the folders by date, which can lie inside this one and must already be judged.
    if (!journal.header.createdFolder.empty() && !journal.folderUndone) {
        planner.Consider(journal.header.createdFolder, journal.folderKnown, journal.folder, true);
    }
    if (!journal.header.backupCreatedFolder.empty() && !journal.backupFolderUndone) {
        planner.Consider(journal.header.backupCreatedFolder, journal.backupFolderKnown,
                         journal.backupFolderId, true, true);
    }
}

void RemoveMadeFolders(UndoPlan& plan, TransferReport& report) {
    if (plan.folders.empty()) {
        return;
    }
    if (report.stopped) {
        for (FolderRemoval& folder : plan.folders) {
            folder.outcome = Outcome::NotReached;
        }
        return;
    }
    // Without a writer the folders are still removed, just not recorded.
    const std::unique_ptr<JournalWriter> journal = JournalWriter::Append(plan.journal);
    for (FolderRemoval& folder : plan.folders) {
        const std::optional<std::string> parentPath = ParentFolder(folder.path);
        const std::string name(LastPathPart(folder.path));
        const UniqueFd parent(
            parentPath ? open(parentPath->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1);
        struct stat st {};
        int error =
            parent.Valid() && fstatat(parent.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0
                ? 0
                : errno;
        // Checked again right before the removal: another folder, a file or a link may have taken
        // the path since the plan was made.
        if (error == 0 && (!S_ISDIR(st.st_mode) ||
                           !MayBeInode(st, folder.identity.device, folder.identity.inode))) {
            folder.outcome = Outcome::Skipped;
            plan.keptFolders.push_back({folder.path, Translate("RunUndo", kFolderOther)});
            continue;
        }
        // Removes only an empty folder, so a file added since planning, or one a step failed to
        // take out, keeps its folder.
        if (error == 0 && unlinkat(parent.Get(), name.c_str(), AT_REMOVEDIR) != 0) {
            error = errno;
        }
        // POSIX allows either code for a folder that is not empty.
        if (error == ENOTEMPTY || error == EEXIST) {
            folder.outcome = Outcome::Skipped;
            plan.keptFolders.push_back({folder.path, Translate("RunUndo", kFolderUsed)});
            continue;
        }
        // ENOENT passes as success: the folder is already gone, which is what the undo wants, and
        // it is recorded as undone below.
        if (error != 0 && error != ENOENT) {
            folder.outcome = Outcome::Failed;
            report.failures.push_back({folder.path, ErrorText(error), -1});
            continue;
        }
        // Written after the removal: if the undo is cut off in between, a later plan finds the
        // folder gone and passes over it.
        if (journal && folder.created && folder.backup) {
            journal->BackupFolderUndone();
        } else if (journal && folder.created) {
            journal->FolderUndone();
        } else if (journal) {
            journal->MadeUndone(folder.path);
        }
        folder.outcome = Outcome::Done;
    }
}

}  // namespace tessaly
