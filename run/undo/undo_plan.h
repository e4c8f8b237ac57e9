#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "message_sink.h"
#include "progress_sink.h"
#include "run_journal.h"
#include "texts.h"
#include "transfer.h"

namespace tessaly {

// What one step of an undo does.
enum class UndoAction : std::uint8_t {
    MoveBack,      // a moved file (or a copy that replaced its own source) goes back
    RemoveCopy,    // a copy is removed, if it is unchanged
    RemoveList,    // the list file the run wrote is removed, if it is unchanged
    PutBack,       // a file the run replaced comes back from the trash
    RemoveFolder,  // the subfolder the run made is removed, if it is empty
};

// One step of an undo, from the plan to the report.
struct UndoStep {
    UndoAction action = UndoAction::RemoveCopy;
    // The journal's done record (MoveBack, RemoveCopy) or replaced record (PutBack).
    std::int32_t record = -1;
    std::string path;  // the file or folder the step acts on
    std::string back;  // where a file goes back to (MoveBack, PutBack)
    Outcome outcome = Outcome::Planned;
    bool backup = false;  // RemoveFolder: the subfolder made in the second destination
};

// A folder the run made (a folder by date, or its new subfolder along with
// them) that the undo removes after its steps, while it is that folder and
// empty.
struct FolderRemoval {
    std::string path;
    FileIdentity identity;  // its device and inode, as the plan found it
    bool created = false;   // the new subfolder of the run
    bool backup = false;    // ... in the second destination
    Outcome outcome = Outcome::Planned;
};

// A folder the run made that stays after the undo, and why (in words for the user).
struct KeptFolder {
    std::string path;
    std::string reason;
};

// A file of the run that the undo cannot bring back or take away, and why
// (in words for the user).
struct LeftFile {
    std::string path;  // where the run left it (a replaced file: where it was)
    std::string reason;
};

// The plan of an undo, built from a journal by PlanUndo: what the listing of
// `tessaly undo`, the question of the dialog and the executor all read.
struct UndoPlan {
    std::string journal;      // the journal's path
    std::string refusal;      // set: nothing can be undone, and this is why
    bool unreadable = false;  // ... because the journal could not be read
    std::string problem;      // ... and why, when the journal's checks tell
    bool running = false;     // ... because its run is still going
    // The run: when it started, from where to where.
    std::int64_t time = 0;
    std::string sourceFolder;
    std::string destFolder;
    std::string backupFolder;  // the second destination, or empty
    // The folder that the step RemoveFolder removes, as the plan found it.
    FileIdentity folder;          // its device and inode
    FileIdentity backupFolderId;  // the same for the subfolder made in the second destination
    // Copies removed first (they free names that files going back need),
    // then files moved back, then the list file, then the files the run
    // replaced, then the subfolders.
    std::vector<UndoStep> steps;
    // With folders by date: the folders the run made that are removed after
    // the steps, the deepest first (the new subfolder last). The folders the
    // run made that stay, with or without folders by date, are in keptFolders.
    std::vector<FolderRemoval> folders;
    std::vector<KeptFolder> keptFolders;
    // The files the undo cannot bring back: a moved file no longer where
    // the run put it (renamed or deleted since), a file the run replaced
    // that is no longer where it was kept.
    std::vector<LeftFile> left;
    std::int32_t moveBacks = 0;
    std::int32_t removals = 0;
    std::int32_t putBacks = 0;
    std::int32_t damaged = 0;  // records left out: they point outside the run's folders

    // The steps that act on files of the run (not the list file or the folder).
    [[nodiscard]] std::int32_t FileSteps() const { return moveBacks + removals; }
};

// Why the subfolder a run made stays after its undo.
inline constexpr const char* kFolderUsed = TESSALY_TEXT("RunUndo", "実行後に使われているため");
inline constexpr const char* kFolderOther =
    TESSALY_TEXT("RunUndo", "実行が作成したフォルダではなくなっているため");
inline constexpr const char* kRenamedSince =
    TESSALY_TEXT("RunUndo", "実行後に名前が変わったか削除されています");
inline constexpr const char* kFolderUnknown =
    TESSALY_TEXT("RunUndo", "記録に作成したフォルダの識別情報がないため");

// Plans the undo of what the journal at path records and has not been
// undone: only steps that act now (a file still where the run put it, as it
// was put there; the subfolder the run made while it is that folder and
// nothing else is in it). Refused when the journal cannot be read, when its
// run is still writing it, or when nothing is left to undo.
[[nodiscard]] UndoPlan PlanUndo(const std::string& path);
// The same from the journal read already (its path names it in the plan).
[[nodiscard]] UndoPlan PlanUndo(const Journal& journal, const std::string& path);

// Removes the folders of plan.folders after UndoRun, the deepest first, each
// only while it is the folder the plan found and empty: one that holds
// anything stays, and goes to plan.keptFolders with why. What was removed is
// written to the journal; a failure is added to report. Nothing is removed
// after a stopped undo.
void RemoveMadeFolders(UndoPlan& plan, TransferReport& report);

// Carries out exactly the steps of the plan: moved files go back to their
// sources (never replacing a file; chains and swaps through held names),
// copies are removed while they are unchanged, then the list file and the
// subfolder the run made. What was undone is written to the same journal;
// what could not be stays offered. Each step holds its outcome afterwards.
[[nodiscard]] TransferReport UndoRun(UndoPlan& plan, ProgressSink& progress,
                                     const std::atomic<bool>* cancel = nullptr);

}  // namespace tessaly
