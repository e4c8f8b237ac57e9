// The recovery at a program's start: what an interrupted run left behind goes
// back where it was, and nothing else is ever touched on a journal's word.

#include "recovery.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "deep_tree.h"
#include "held_file.h"
#include "run_helpers.h"
#include "run_journal.h"
#include "run_undo.h"
#include "state_home.h"
#include "temp_folder.h"
#include "trash.h"

namespace tessaly {
namespace {

using test::DeepChain;
using test::FolderTree;
using test::TempFolder;

// Compares bytes exactly, so the Japanese fragments the cases look for must match the report's
// wording to the letter; an empty part is found in any text.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// lstat, not stat: a symbolic link would be identified as itself, not as its target. The identity
// is a snapshot of what stands at path now, so it has to be taken while the file is still there. A
// failed lstat fails the test but does not stop it.
FileIdentity IdentityOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
    return FileIdentity::Of(st);
}

// A journal of a run that was cut off (no end mark), written as a run does.
class CutJournal {
public:
    // Only the kind of run and its two folders are set. The cases below that name places outside
    // the folders are judged against these two.
    CutJournal(const std::string& source, const std::string& dest, bool move) {
        JournalHeader header;
        header.move = move;
        header.sourceFolder = source;
        header.destFolder = dest;
        std::string problem;
        m_writer = JournalWriter::Create(header, problem);
        EXPECT_NE(m_writer, nullptr) << problem;
    }
    // Both operators reach into the writer that Close() destroys, so records can be written only
    // before Close().
    JournalWriter& operator*() { return *m_writer; }
    JournalWriter* operator->() { return m_writer.get(); }
    // The run's process dies: its lock goes, its journal stays as it is.
    std::string Close() {
        // The path is read first because the writer that knows it is gone after the reset.
        const std::string path = m_writer->Path();
        m_writer.reset();
        return path;
    }

private:
    std::unique_ptr<JournalWriter> m_writer;
};

// An undo of a renumbering killed as it reaches each file: its own held
// files go back to where the run had put them, and the undo can be done again.
TEST(Recovery, AKilledUndoRecoversAndCanBeDoneAgain) {
    // One round for each of the three files, each with its own state folder and files, so that no
    // round sees the journals of another.
    for (std::int32_t killAt = 1; killAt <= 3; ++killAt) {
        SCOPED_TRACE("killed at file " + std::to_string(killAt));
        const test::StateHome state;
        TempFolder dir;
        for (int k = 1; k <= 3; ++k) {
            // p1.jpg holds "111", p2.jpg "222" and p3.jpg "333", so a file that ends up under
            // another's name shows in the tree comparison.
            dir.MakeFile("x/p" + std::to_string(k) + ".jpg", std::string(3, char('0' + k)));
        }
        const std::vector<std::string> before = FolderTree(dir.Path());
        RunOptions options;
        options.sourceFolder = dir.At("x");
        options.destFolder = dir.At("x");
        options.pattern = "*";
        options.prefix = "p";
        options.digits = 1;
        // Starting at 2 makes p1 -> p2, p2 -> p3 and p3 -> p4: the first two targets are names of
        // other sources. The undo meets the same overlap the other way round, which is why it
        // needs held names.
        options.start = 2;
        options.mode = RunMode::Move;
        ASSERT_TRUE(test::RunConfirmed(options).transfer.failures.empty());
        // Fetched before the fork, so that the killed undo and the later one in this process work
        // on the same run, whatever journals are made in between.
        const std::string journal = test::NewestJournal();
        // The undo runs in a child because the kill takes the whole process with it, with no
        // destructor run, while the test has to go on.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            test::KillAt progress(killAt);
            UndoPlan plan = PlanUndo(journal);
            static_cast<void>(UndoRun(plan, progress));
            // Reached only if the kill did not come. _exit keeps the child from returning into the
            // test runner, and its normal exit then fails the WIFSIGNALED check in the parent.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::string told = RecoverInterruptedRuns();
        for (const std::string& item : FolderTree(dir.Path())) {
            EXPECT_FALSE(Contains(item, ".tessaly-")) << item << "\n" << told;
        }
        test::NoProgress progress;
        // Planned anew from the first run's journal after the recovery has put the held files
        // back, not from anything the killed child had worked out.
        UndoPlan plan = PlanUndo(journal);
        const TransferReport undone = UndoRun(plan, progress);
        EXPECT_TRUE(undone.failures.empty()) << DescribeUndo(undone) << "\n" << told;
        EXPECT_EQ(FolderTree(dir.Path()), before) << told;
    }
}

// Each case spoils one thing in an otherwise plausible journal. In all of them the folders must
// stay as they were, the report must name the file with the reason, and the journal must be
// closed.
TEST(Recovery, TouchesNothingAJournalCannotVouchFor) {
    struct Case {
        const char* what;
        // Writes the records of the cut journal; gives the file it names.
        std::function<std::string(const TempFolder&, JournalWriter&)> records;
        // Part of the reason expected in the report, such as "フォルダの外" (outside the folders).
        const char* told;
    };
    // A well-formed held name, so that the cases using it are refused for another reason than the
    // name.
    const std::string held = ".tessaly-1-1.held";
    const std::vector<Case> cases = {
        {"a held name outside the run's folders",
         [&](const TempFolder& dir, JournalWriter& writer) {
             // This file is made by the loop below before the records are written. Its identity is
             // recorded correctly; only its folder, neither s nor d, speaks against it.
             const std::string victim = dir.At("other/" + held);
             writer.Hold({dir.At("s/a.jpg"), victim, dir.At("d/IMG1.jpg")});
             writer.Held(victim, {false, IdentityOf(victim), IdentityOf(victim)});
             return victim;
         },
         "フォルダの外"},
        {"a source outside the run's folders",
         [&](const TempFolder& dir, JournalWriter& writer) {
             const std::string path = dir.At("d/" + held);
             dir.MakeFile("d/" + held, "mine");
             // Here the held file itself is in order, but putting it back would write into a
             // folder that the run never had.
             writer.Hold({dir.At("other/taken.jpg"), path, dir.At("d/IMG1.jpg")});
             writer.Held(path, {false, IdentityOf(path), IdentityOf(path)});
             return path;
         },
         "フォルダの外"},
        {"a source reached through '..'",
         [&](const TempFolder& dir, JournalWriter& writer) {
             const std::string path = dir.At("d/" + held);
             dir.MakeFile("d/" + held, "mine");
             // The text begins with the source folder's path, yet it leads to other/x.jpg, so a
             // comparison of the beginnings alone would let it pass. No file stands at x.jpg, so a
             // taken name cannot be the reason for the refusal.
             writer.Hold({dir.At("s/../other/x.jpg"), path, dir.At("d/IMG1.jpg")});
             writer.Held(path, {false, IdentityOf(path), IdentityOf(path)});
             return path;
         },
         "フォルダの外"},
        {"a name that is not a held name",
         [&](const TempFolder& dir, JournalWriter& writer) {
             // A user's photo in the right folder with the right identity. Without the check of
             // the name's form, a journal could have any file in the folders moved away.
             const std::string path = dir.At("d/photo.jpg");
             writer.Hold({dir.At("s/a.jpg"), path, dir.At("d/IMG1.jpg")});
             writer.Held(path, {false, IdentityOf(path), IdentityOf(path)});
             return path;
         },
         "フォルダの外"},
        {"a held file that is not the one recorded",
         [&](const TempFolder& dir, JournalWriter& writer) {
             const std::string path = dir.At("d/" + held);
             dir.MakeFile("d/" + held, "recorded");
             writer.Hold({dir.At("s/a.jpg"), path, dir.At("d/IMG1.jpg")});
             FileIdentity identity = IdentityOf(path);
             writer.Held(path, {false, identity, identity});
             // The file is replaced after its identity was recorded. The new one has 12 bytes
             // instead of 8, so the two differ even where the file system hands out the same inode
             // number again.
             std::filesystem::remove(path);
             dir.MakeFile("d/" + held, "another file");
             return path;
         },
         "記録と違うファイル"},
        {"a held file without the record of what it was",
         [&](const TempFolder& dir, JournalWriter& writer) {
             const std::string path = dir.At("d/" + held);
             dir.MakeFile("d/" + held, "mine");
             // Hold without Held is what a run leaves when it is cut off between the two records:
             // the name is known, but no identity to check the file against.
             writer.Hold({dir.At("s/a.jpg"), path, dir.At("d/IMG1.jpg")});
             return path;
         },
         "確かめられない"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::StateHome state;
        TempFolder dir;
        // The source folder has to exist even though it stays empty: a missing folder puts the
        // whole recovery off to a later start, and the journal would not be closed.
        dir.MakeFolder("s");
        dir.MakeFile("d/photo.jpg", "a photo");
        dir.MakeFile("other/" + held, "someone else's");
        dir.MakeFile("other/taken.jpg", "someone else's");
        CutJournal journal(dir.At("s"), dir.At("d"), true);
        const std::string named = c.records(dir, *journal);
        const std::string path = journal.Close();
        // Taken after the records, because several cases make their held file while writing them.
        const std::vector<std::string> before = FolderTree(dir.Path());

        const std::string told = RecoverInterruptedRuns();
        EXPECT_EQ(FolderTree(dir.Path()), before);
        EXPECT_TRUE(Contains(told, named + ": ")) << told;
        EXPECT_TRUE(Contains(told, c.told)) << told;
        // Reported with its path, so the run counts as recovered.
        EXPECT_TRUE(ReadJournal(path).ended);
    }
}

// A move across file systems killed after its record, before its source
// went, leaves the file twice: while both hold the same bytes the move is
// recorded as a copy, which an undo removes; other bytes at the source's
// name leave the journal as it was.
TEST(Recovery, AMoveCutOffBeforeItsSourceWentBecomesACopy) {
    struct Case {
        const char* what;
        // Compared with "picture", the content of the destination file.
        const char* sourceBytes;
        // Whether the recovery should turn the recorded move into a copy.
        bool asCopy;
    };
    const Case cases[] = {
        {"the source still there", "picture", true},
        {"another file at the source's name", "another picture", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::StateHome state;
        TempFolder dir;
        const std::unique_ptr<TempFolder> across = test::FolderAcross(dir.Path());
        if (across == nullptr) {
            GTEST_SKIP() << "no second file system at /dev/shm";
        }
        const std::string source = across->Path();
        std::ofstream(source + "/a.jpg") << c.sourceBytes;
        dir.MakeFile("d/IMG1.jpg", "picture");
        const std::string dest = dir.At("d/IMG1.jpg");
        CutJournal journal(source, dir.At("d"), true);
        // The identity is that of the destination: a move across file systems makes a new file
        // there, so the source's inode number would say nothing about it.
        journal->Done({0, true, source + "/a.jpg", dest, IdentityOf(dest)});
        const std::string path = journal.Close();

        const std::string told = RecoverInterruptedRuns();
        EXPECT_EQ(Contains(told, dest + ": 移動の途中で終わり"), c.asCopy) << told;
        UndoPlan plan = PlanUndo(path);
        // An undo of a copy removes the destination; an undo of a move takes it back. So the first
        // case plans one removal and no move back, the second no removal and one move back.
        EXPECT_EQ(plan.removals, c.asCopy ? 1 : 0);
        EXPECT_EQ(plan.moveBacks, c.asCopy ? 0 : 1);
        // Only the copy is undone here. In the other case the name to go back to is taken by a
        // different file.
        if (c.asCopy) {
            test::NoProgress progress;
            EXPECT_TRUE(UndoRun(plan, progress).failures.empty());
            EXPECT_EQ(FolderTree(dir.Path()), (std::vector<std::string>{"d/"}));
        }
        // Holds for both cases, and in the first one also after the undo: neither recovery nor
        // undo may touch what stands at the source's name.
        EXPECT_EQ(test::ReadFile(source + "/a.jpg"), c.sourceBytes);
        std::filesystem::remove_all(source);
    }
}

// A record is written just before its step: the last records of a cut
// journal may name steps that never happened. Those are settled against
// the disk; a record whose file is nowhere it should be stays as it is.
TEST(Recovery, SettlesRecordsOfStepsThatNeverHappened) {
    struct Case {
        const char* what;
        // Writes the records (and makes what the run did); gives the path of
        // a .trashinfo the case wrote, or "".
        std::function<std::string(const TempFolder&, JournalWriter&)> records;
        // 0 where the recovery struck the record out as never carried out, 1 where the record
        // stands.
        std::int32_t left;  // records left to undo afterwards
        // Looked at only when records gives a path.
        bool infoStays;
    };
    // Writes a .trashinfo as the trash specification lays it out, with names as the path the file
    // came from. That path need not belong to the file called name, which the last case makes use
    // of.
    const auto trashInfo = [](const std::string& name, const std::string& names) {
        const std::string trash = HomeTrash();
        std::filesystem::create_directories(trash + "/info");
        std::filesystem::create_directories(trash + "/files");
        const std::string info = trash + "/info/" + name + ".trashinfo";
        std::ofstream(info) << "[Trash Info]\nPath=" << names
                            << "\nDeletionDate=2026-01-02T03:04:05\n";
        return info;
    };
    // Records that d/IMG1.jpg goes to the trash but leaves it in place, as a run does that is
    // killed between the record and the step.
    const auto replaced = [](const TempFolder& dir, JournalWriter& writer,
                             const std::string& info) {
        dir.MakeFile("d/IMG1.jpg", "old");
        writer.Replaced({dir.At("d/IMG1.jpg"), HomeTrash() + "/files/IMG1.jpg", info,
                         IdentityOf(dir.At("d/IMG1.jpg"))});
    };
    const std::vector<Case> cases = {
        {"a move whose file is still at its source",
         [](const TempFolder& dir, JournalWriter& writer) {
             // Recorded but not renamed: s/a.jpg still has the recorded identity, so there is
             // nothing to undo.
             writer.Done(
                 {0, true, dir.At("s/a.jpg"), dir.At("d/IMG1.jpg"), IdentityOf(dir.At("s/a.jpg"))});
             return std::string();
         },
         0, false},
        {"a move that happened",
         [](const TempFolder& dir, JournalWriter& writer) {
             // The identity has to be taken before the rename, while the file is at its source.
             // The rename keeps the inode, so the record matches the file at its new name.
             writer.Done(
                 {0, true, dir.At("s/a.jpg"), dir.At("d/IMG1.jpg"), IdentityOf(dir.At("s/a.jpg"))});
             std::filesystem::rename(dir.At("s/a.jpg"), dir.At("d/IMG1.jpg"));
             return std::string();
         },
         1, false},
        {"a move whose file is at neither place as recorded",
         [](const TempFolder& dir, JournalWriter& writer) {
             writer.Done(
                 {0, true, dir.At("s/a.jpg"), dir.At("d/IMG1.jpg"), IdentityOf(dir.At("s/a.jpg"))});
             // d/IMG1.jpg does not exist and s/a.jpg now holds other bytes than those recorded.
             // Neither place shows what became of the file, so the record is kept.
             dir.MakeFile("s/a.jpg", "changed since");
             return std::string();
         },
         1, false},
        {"a copy never named",
         [](const TempFolder& dir, JournalWriter& writer) {
             FileIdentity copy = IdentityOf(dir.At("s/a.jpg"));
             // Stands for a copy that was a file of its own and never got its name. With an inode
             // number other than the source's, the source cannot be taken for that copy.
             copy.inode += 1000000;
             writer.Done({0, false, dir.At("s/a.jpg"), dir.At("d/IMG1.jpg"), copy});
             return std::string();
         },
         0, false},
        {"a replaced file that never left, its .trashinfo written",
         [&](const TempFolder& dir, JournalWriter& writer) {
             // Its Path is the replaced file itself, so the .trashinfo belongs to the step that
             // never happened and has to go with the record.
             const std::string info = trashInfo("IMG1.jpg", dir.At("d/IMG1.jpg"));
             replaced(dir, writer, info);
             return info;
         },
         0, false},
        {"a replaced file that never left, a .trashinfo of another file at the named one",
         [&](const TempFolder& dir, JournalWriter& writer) {
             // It lies where the record says, but its Path is d/other.jpg. The record is struck
             // out all the same, while the .trashinfo describes another file and must stay.
             const std::string info = trashInfo("IMG1.jpg", dir.At("d/other.jpg"));
             replaced(dir, writer, info);
             return info;
         },
         0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::StateHome state;
        TempFolder dir;
        dir.MakeFile("s/a.jpg", "a");
        dir.MakeFolder("d");
        CutJournal journal(dir.At("s"), dir.At("d"), true);
        const std::string info = c.records(dir, *journal);
        const std::string path = journal.Close();
        const std::vector<std::string> before = FolderTree(dir.Path());

        const std::string told = RecoverInterruptedRuns();
        // Settling changes the journal and at most the trash; the user's folders stay as they are
        // in each case.
        EXPECT_EQ(FolderTree(dir.Path()), before) << told;
        EXPECT_EQ(ReadJournal(path).LeftToUndo(), c.left) << told;
        if (!info.empty()) {
            EXPECT_EQ(std::filesystem::exists(info), c.infoStays);
        }
    }
}

// Source and destination are one folder, which disappears and comes back, like a memory card.
// While it is away the journal must stay open, or the held file would keep its hidden name for
// good.
TEST(Recovery, AMissingFolderKeepsTheJournalForALaterStart) {
    const test::StateHome state;
    TempFolder dir;
    dir.MakeFile("card/p2.jpg", "2");
    const std::string held = dir.At("card/.tessaly-1-1.held");
    CutJournal journal(dir.At("card"), dir.At("card"), true);
    journal->Hold({dir.At("card/p1.jpg"), held, dir.At("card/p2.jpg")});
    // The file has to exist before the Held record, which takes its identity from the disk.
    dir.MakeFile("card/.tessaly-1-1.held", "1");
    journal->Held(held, {false, IdentityOf(held), IdentityOf(held)});
    const std::string path = journal.Close();

    // The card is taken out: nothing can be done, and the next start tries again.
    std::filesystem::rename(dir.At("card"), dir.At("away"));
    // Two starts, so that the first one without the card is shown not to use up the journal.
    for (int start = 0; start < 2; ++start) {
        const std::string told = RecoverInterruptedRuns();
        EXPECT_TRUE(Contains(told, dir.At("card") + ": ")) << told;
        EXPECT_TRUE(Contains(told, "次回の起動時")) << told;
        EXPECT_FALSE(ReadJournal(path).ended);
    }
    // Renaming the folder leaves the inodes of its files alone, so the held file still matches its
    // record when the card is back.
    std::filesystem::rename(dir.At("away"), dir.At("card"));
    const std::string told = RecoverInterruptedRuns();
    EXPECT_TRUE(Contains(told, held + " → " + dir.At("card/p1.jpg"))) << told;
    EXPECT_EQ(FolderTree(dir.At("card")), (std::vector<std::string>{"p1.jpg=1", "p2.jpg=2"}));
    EXPECT_TRUE(ReadJournal(path).ended);
}

TEST(Recovery, RemovesOnlyTheRunsOwnTemporaryFiles) {
    const test::StateHome state;
    TempFolder dir;
    dir.MakeFolder("s");
    // The journal is written by this process, so temporary names with this process's number are
    // the ones that count as the run's own.
    const std::string own = ".tessaly-" + std::to_string(getpid());
    // A folder the copies were made in goes with the half copy inside it.
    const std::string staged = "d/" + own + "-8.copies";
    // One name in each of the run's folders, since leftovers are looked for in the source as well
    // as in the destination.
    const std::vector<std::string> removed = {"d/" + own + "-7.tmp", "s/" + own + "-1.tmp"};
    for (const std::string& name : removed) {
        dir.MakeFile(name, "half a copy");
    }
    dir.MakeFile(staged + "/" + own + "-9.tmp", "half a copy");
    const std::vector<std::string> kept = {
        "d/.tessaly-999999999-1.tmp",   // another process's
        "d/" + own + "-1.held",         // held, not temporary
        "d/" + own + "-x.tmp",          // not a name the program makes
        "d/tessaly-" + own + "-2.tmp",  // nor this
        "other/" + own + "-3.tmp",      // outside the run's folders
        // another process's folder of copies, and a file that is no copy in one
        "d/.tessaly-999999999-2.copies/.tessaly-999999999-3.tmp",
        "d/" + own + "-10.copies/IMG1.jpg",
    };
    for (const std::string& name : kept) {
        dir.MakeFile(name, "keep");
    }
    // The link has a name the run could have made, but it is not a regular file. It must be
    // neither removed nor followed into the folder it points to.
    ASSERT_EQ(symlink(dir.At("other").c_str(), dir.At("d/" + own + "-4.tmp").c_str()), 0);
    // Only root can give a file to another owner, so this part is left out for other users.
    if (geteuid() == 0) {
        dir.MakeFile("d/" + own + "-5.tmp", "another user's");
        ASSERT_EQ(chown(dir.At("d/" + own + "-5.tmp").c_str(), 54321, 54321), 0);
    }
    // The journal holds no records at all: the run's folders and the process number in the names
    // must be enough to find the leftovers.
    CutJournal journal(dir.At("s"), dir.At("d"), false);
    const std::string path = journal.Close();

    const std::string told = RecoverInterruptedRuns();
    for (const std::string& name : removed) {
        EXPECT_FALSE(std::filesystem::exists(dir.At(name))) << name;
        EXPECT_TRUE(Contains(told, dir.At(name))) << told;
    }
    for (const std::string& name : kept) {
        EXPECT_EQ(test::ReadFile(dir.At(name)), "keep") << name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.At(staged)));
    EXPECT_TRUE(Contains(told, dir.At(staged))) << told;
    // is_symlink looks at the link itself, where exists would follow it to its target.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.At("d/" + own + "-4.tmp")));
    if (geteuid() == 0) {
        EXPECT_TRUE(std::filesystem::exists(dir.At("d/" + own + "-5.tmp")));
    }
    EXPECT_TRUE(ReadJournal(path).ended);
}

// A file renamed through a temporary name (a change of letter case only)
// when the run was killed is the run's file, not a half copy: it goes on to
// its new name, and undo takes it back.
TEST(Recovery, AFileCaughtBetweenItsTwoNamesGoesOnToItsNewName) {
    const test::StateHome state;
    TempFolder dir;
    // The name has the same form as the half copies removed in the test above. Only the identity
    // in the Done record shows that this is the picture itself, so deleting by name alone would
    // lose it.
    const std::string between = ".tessaly-" + std::to_string(getpid()) + "-3.tmp";
    dir.MakeFile("x/" + between, "the only picture");
    CutJournal journal(dir.At("x"), dir.At("x"), true);
    // Neither A.JPG nor a.jpg exists at this moment; the recorded identity is the one thing that
    // links the record to the file between them.
    journal->Done(
        {0, true, dir.At("x/A.JPG"), dir.At("x/a.jpg"), IdentityOf(dir.At("x/" + between))});
    const std::string path = journal.Close();

    const std::string told = RecoverInterruptedRuns();
    EXPECT_TRUE(Contains(told, dir.At("x/" + between) + " → " + dir.At("x/a.jpg"))) << told;
    EXPECT_EQ(FolderTree(dir.At("x")), (std::vector<std::string>{"a.jpg=the only picture"}));
    UndoPlan plan = PlanUndo(path);
    test::NoProgress progress;
    EXPECT_TRUE(UndoRun(plan, progress).failures.empty());
    EXPECT_EQ(FolderTree(dir.At("x")), (std::vector<std::string>{"A.JPG=the only picture"}));
}

// A file held by a run goes back to its place even where that place's path is
// longer than one system call takes.
TEST(Recovery, AHeldFileGoesBackToAPlaceDeeperThanOnePathHolds) {
    const test::StateHome state;
    TempFolder dir;
    dir.MakeFolder("s");
    dir.MakeFolder("d");
    constexpr int kDepth = 25;
    // 25 folders with names of 200 characters make 25 x 201 = 5025 characters with the slashes,
    // above the 4096 of PATH_MAX on Linux.
    const DeepChain chain(dir.At("s"), kDepth, std::string(200, 'd'), {kDepth});
    const std::vector<std::string> before = chain.Files();
    const std::string deep = chain.PathAt(kDepth) + "/" + DeepChain::FileName(kDepth);
    // Guards the point of the test: with a shorter path it would pass without trying the long way.
    ASSERT_GT(deep.size(), static_cast<std::size_t>(PATH_MAX));
    const std::string held = dir.At("d/" + NewHeldName());
    {
        const int bottom = chain.OpenLevel(kDepth);
        ASSERT_GE(bottom, 0);
        // The source is named relative to the open deepest folder, because its full path would be
        // refused as too long. The held name is absolute, so AT_FDCWD plays no part in finding it.
        ASSERT_EQ(renameat(bottom, DeepChain::FileName(kDepth).c_str(), AT_FDCWD, held.c_str()), 0);
        close(bottom);
    }
    CutJournal journal(dir.At("s"), dir.At("d"), true);
    journal->Hold({deep, held, dir.At("d/IMG1.jpg")});
    journal->Held(held, {false, IdentityOf(held), IdentityOf(held)});
    journal.Close();

    const std::string told = RecoverInterruptedRuns();
    // The report may contain the path of over 5000 characters, so a failure prints only its first
    // 300 bytes.
    EXPECT_TRUE(Contains(told, held)) << told.substr(0, 300);
    EXPECT_EQ(chain.Files(), before);
    EXPECT_EQ(FolderTree(dir.At("d")), std::vector<std::string>{});
}

// The report names paths as the caller writes them.
class BracketPaths : public test::RecordingSink {
public:
    // The brackets mark each path that went through this method, so a path written into the report
    // directly would show without them.
    std::string PathText(std::string_view path) const override {
        return "[" + std::string(path) + "]";
    }
};

TEST(Recovery, TheReportWritesPathsAsTheCallerDoes) {
    const test::StateHome state;
    TempFolder dir;
    dir.MakeFolder("s");
    // A half copy of the run's own gives the recovery something to remove and thus a path to
    // report.
    const std::string temporary = "d/.tessaly-" + std::to_string(getpid()) + "-1.tmp";
    dir.MakeFile(temporary, "half");
    CutJournal journal(dir.At("s"), dir.At("d"), false);
    static_cast<void>(journal.Close());
    const BracketPaths paths;
    const std::string told = RecoverInterruptedRuns(&paths);
    // The colon stands outside the brackets: only the path goes through the caller's PathText, not
    // the line around it.
    EXPECT_TRUE(Contains(told, "[" + dir.At(temporary) + "]: ")) << told;
}

}  // namespace
}  // namespace tessaly
