// Which run 元に戻す and `tessaly undo` offer, with the index beside the
// journals and without it.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "journal_folder.h"
#include "recovery.h"
#include "run_helpers.h"
#include "run_journal.h"
#include "run_undo.h"
#include "state_home.h"
#include "temp_folder.h"
#include "undo_index.h"
#include "undo_plan.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

using test::StateHome;
using test::TempFolder;

// The run offered as every journal's own plan tells it, newest first: what
// the offer must always be.
std::optional<std::string> OfferedByThePlans() {
    const std::vector<std::string> journals = ListJournals();
    for (auto it = journals.rbegin(); it != journals.rend(); ++it) {
        const UndoPlan plan = PlanUndo(*it);
        if (!plan.unreadable && (plan.refusal.empty() || plan.running)) {
            return *it;
        }
    }
    return std::nullopt;
}

std::string IndexPath() {
    return JournalFolder() + "/" + std::string(kUndoIndexName);
}

UndoIndex IndexNow() {
    const JournalFolderHandle folder = OpenJournalFolder(false);
    return folder.fd.Valid() ? ReadUndoIndex(folder.fd.Get()) : UndoIndex();
}

std::optional<std::string> PlannedJournal() {
    const std::optional<UndoPlan> plan = NewestUndoablePlan();
    return plan ? std::optional<std::string>(plan->journal) : std::nullopt;
}

// The offer is the plans' own: with the index as earlier looks left it
// (perhaps stale), with the one this look leaves, and with none.
void ExpectTheSameChoice(const std::optional<std::string>& expected, const std::string& where) {
    EXPECT_EQ(OfferedByThePlans(), expected) << where;
    EXPECT_EQ(NewestUndoableJournal(), expected) << where << ": the index as it was";
    EXPECT_EQ(NewestUndoableJournal(), expected) << where << ": the index as made now";
    EXPECT_EQ(PlannedJournal(), expected) << where << ": the plan";
    std::filesystem::remove(IndexPath());
    EXPECT_EQ(NewestUndoableJournal(), expected) << where << ": no index";
    EXPECT_TRUE(std::filesystem::exists(IndexPath())) << where;
}

class UndoChoice : public ::testing::Test {
protected:
    // A copy (or move) of two files from s<k> into d<k>, the journal's path.
    std::string Run(int k, bool move = false, bool newFolder = false) {
        const std::string source = "s" + std::to_string(k);
        const std::string dest = "d" + std::to_string(k);
        dir.MakeFile(source + "/a.jpg", "a" + std::to_string(k));
        dir.MakeFile(source + "/b.jpg", "b" + std::to_string(k));
        dir.MakeFolder(dest);
        RunOptions options = test::Renumbering(dir.At(source), dir.At(dest), move);
        options.newFolder = newFolder;
        options.newFolderName = "new";
        static_cast<void>(test::RunConfirmed(options));
        return test::NewestJournal();
    }
    void Rename(const std::string& from, const std::string& to) const {
        std::filesystem::create_directories(std::filesystem::path(dir.At(to)).parent_path());
        std::filesystem::rename(dir.At(from), dir.At(to));
    }

    StateHome state;
    TempFolder dir;
};

// A history of runs whose files move on, come back, and whose journals go:
// after each change the offer is the plans' own, also through the index the
// look before it left.
TEST_F(UndoChoice, FollowsTheHistoryWithAndWithoutTheIndex) {
    const std::string run0 = Run(0);
    const std::string run1 = Run(1, true);
    const std::string run2 = Run(2, false, true);
    const std::string run3 = Run(3);
    ExpectTheSameChoice(run3, "after four runs");

    struct Step {
        const char* what;
        std::function<void()> change;
        std::optional<std::string> offered;
    };
    const std::vector<Step> steps = {
        {"the newest run's copies deleted",
         [&] {
             std::filesystem::remove(dir.At("d3/p2.jpg"));
             std::filesystem::remove(dir.At("d3/p3.jpg"));
         },
         run2},
        {"its new folder emptied: the folder is left to remove",
         [&] {
             Rename("d2/new/p2.jpg", "away/2a.jpg");
             Rename("d2/new/p3.jpg", "away/2b.jpg");
         },
         run2},
        {"another file put into that folder", [&] { dir.MakeFile("d2/new/other.jpg", "o"); }, run1},
        {"one moved file taken elsewhere", [&] { Rename("d1/p2.jpg", "away/1a.jpg"); }, run1},
        {"the other one too", [&] { Rename("d1/p3.jpg", "away/1b.jpg"); }, run0},
        {"a moved file back in its place", [&] { Rename("away/1b.jpg", "d1/p3.jpg"); }, run1},
        {"the folder of a run removed whole", [&] { std::filesystem::remove_all(dir.At("d1")); },
         run0},
        {"an older journal removed", [&] { std::filesystem::remove(run1); }, run0},
        {"the offered run's journal removed", [&] { std::filesystem::remove(run0); }, std::nullopt},
    };
    for (const Step& step : steps) {
        step.change();
        ExpectTheSameChoice(step.offered, step.what);
    }
}

// Where the folders of a run's files are unchanged since a look found none of
// them there, the index answers from the folders; a file back changes its
// folder, and the run is offered again.
TEST_F(UndoChoice, AQuietFolderAnswersUntilItChanges) {
    const std::string older = Run(0);
    const std::string newer = Run(1);
    Rename("d1/p2.jpg", "away/p2.jpg");
    Rename("d1/p3.jpg", "away/p3.jpg");
    // A folder's times count only once they are older than a tick of the clock.
    std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    ExpectTheSameChoice(older, "the newer run's files taken away");
    const UndoIndex index = IndexNow();
    const auto entry = index.find(std::string(LastPathPart(newer)));
    ASSERT_NE(entry, index.end());
    EXPECT_TRUE(entry->second.quietKnown);
    ASSERT_EQ(entry->second.quiet.size(), 1u);
    EXPECT_EQ(entry->second.quiet[0].path, dir.At("d1"));
    EXPECT_FALSE(entry->second.quiet[0].absent);
    EXPECT_EQ(NewestUndoableJournal(), older);

    Rename("away/p3.jpg", "d1/p3.jpg");
    ExpectTheSameChoice(newer, "one file back");
}

// An index that is damaged, not the user's alone, or not an index at all is
// made anew, and the offer stays the plans' own.
TEST_F(UndoChoice, ADamagedIndexIsMadeAnew) {
    const std::string older = Run(0);
    const std::string newer = Run(1);
    std::filesystem::remove(dir.At("d1/p2.jpg"));
    std::filesystem::remove(dir.At("d1/p3.jpg"));
    ASSERT_EQ(NewestUndoableJournal(), older);
    const std::string sound = test::ReadFile(IndexPath());
    ASSERT_FALSE(sound.empty());

    // An index whose entries name the other journal: each is stale.
    UndoIndex swapped = IndexNow();
    ASSERT_EQ(swapped.size(), 2u);
    std::swap(swapped.begin()->second, std::next(swapped.begin())->second);

    struct Damage {
        const char* what;
        std::function<void(const std::string& path)> make;
    };
    const auto write = [](const std::string& path, const std::string& text) {
        std::filesystem::remove_all(path);
        std::ofstream(path, std::ios::binary) << text;
        chmod(path.c_str(), 0600);
    };
    const std::vector<Damage> damages = {
        {"cut short",
         [&](const std::string& path) { write(path, sound.substr(0, sound.size() / 2)); }},
        {"a byte changed",
         [&](const std::string& path) {
             std::string text = sound;
             text[text.size() / 2] = static_cast<char>(text[text.size() / 2] ^ 0x01);
             write(path, text);
         }},
        {"empty", [&](const std::string& path) { write(path, ""); }},
        {"not an index", [&](const std::string& path) { write(path, "tessaly-journal\t1\n"); }},
        {"writable by the group",
         [&](const std::string& path) {
             write(path, sound);
             chmod(path.c_str(), 0660);
         }},
        {"a link to an index",
         [&](const std::string& path) {
             write(dir.At("planted"), sound);
             std::filesystem::remove_all(path);
             std::filesystem::create_symlink(dir.At("planted"), path);
         }},
        {"a folder",
         [&](const std::string& path) {
             std::filesystem::remove_all(path);
             std::filesystem::create_directory(path);
         }},
        {"entries swapped between journals",
         [&](const std::string& path) { write(path, EncodeUndoIndex(swapped)); }},
    };
    for (const Damage& damage : damages) {
        damage.make(IndexPath());
        EXPECT_EQ(NewestUndoableJournal(), older) << damage.what;
        EXPECT_EQ(PlannedJournal(), older) << damage.what;
        std::filesystem::remove_all(IndexPath());
    }
    // The index made anew after the damage is whole again.
    ASSERT_EQ(NewestUndoableJournal(), older);
    EXPECT_TRUE(ParseUndoIndex(test::ReadFile(IndexPath())).has_value());
}

// A run killed midway leaves a journal without its end: the offer is the
// plans' own before its recovery and after it, and a journal still being
// written is offered (to say that it is still going).
TEST_F(UndoChoice, FollowsACrashAndARunStillGoing) {
    const std::string older = Run(0);
    ExpectTheSameChoice(older, "one run");
    for (int k = 0; k < 3; ++k) {
        dir.MakeFile("s1/f" + std::to_string(k) + ".jpg", "f");
    }
    dir.MakeFolder("d1");
    test::RunKilledAt(test::Renumbering(dir.At("s1"), dir.At("d1"), true), 2);
    const std::string killed = test::NewestJournal();
    ASSERT_NE(killed, older);
    ASSERT_FALSE(ReadJournal(killed).ended);
    ExpectTheSameChoice(OfferedByThePlans(), "a run killed midway");
    EXPECT_EQ(NewestUndoableJournal(), killed);

    static_cast<void>(RecoverInterruptedRuns());
    ASSERT_TRUE(ReadJournal(killed).ended);
    const std::optional<std::string> recovered = OfferedByThePlans();
    ExpectTheSameChoice(recovered, "recovered");

    JournalHeader header;
    header.time = 1;
    header.sourceFolder = dir.At("s2");
    header.destFolder = dir.At("d2");
    std::string problem;
    std::unique_ptr<JournalWriter> going = JournalWriter::Create(header, problem);
    ASSERT_NE(going, nullptr) << problem;
    ExpectTheSameChoice(going->Path(), "a run still going");
    going->End(false);
    going.reset();
    ExpectTheSameChoice(recovered, "that run ended with nothing done");
}

}  // namespace
}  // namespace tessaly
