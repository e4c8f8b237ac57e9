// A run killed at each record of its journal in turn: the next start
// recovers it, every source's content is under a real name, and an undo
// gives back the folders as they were.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "batch_run.h"
#include "fuse_mount.h"
#include "record_kill.h"
#include "recovery.h"
#include "run_helpers.h"
#include "run_undo.h"
#include "state_home.h"
#include "temp_folder.h"
#include "time_zone.h"
#include "trash.h"

namespace tessaly {
namespace {

using test::FileSpec;
using test::FolderTree;
using test::kOlder;
using test::TempFolder;

struct Case {
    const char* key;  // the test's name
    const char* name;
    std::vector<FileSpec> sources;   // in the source folder
    std::vector<FileSpec> standing;  // in the destination folder before the run
    bool sameFolder;                 // the destination is the source folder
    bool across;                     // the source is on another file system
    bool move;
    const char* prefix;
    std::int32_t start;
    SortMode sort;
    bool newFolder = false;  // into a new subfolder "new" of the destination
    bool listFile = false;
    // Both folders on a share that makes up its inode numbers and answers
    // each request after a round trip.
    bool onShare = false;
    bool verify = false;  // every copy read back from the disk
    // Each file into the folder this names for its date, or nullptr.
    const char* datePattern = nullptr;
    // The source folder is this folder below the destination, or nullptr.
    const char* sourceInDest = nullptr;
    bool backup = false;  // every file also copied into a second destination "b"
};

const Case kCases[] = {
    {"MoveChain",
     "a renumbering in place by move, each name taken by the next source",
     {{"p1.jpg", "one"}, {"p2.jpg", "two"}, {"p3.jpg", "three"}, {"p4.jpg", "four"}},
     {},
     true,
     false,
     true,
     "p",
     2,
     SortMode::SortByName},
    {"MoveSwapAndCycle",
     "a renumbering in place by move with a swap and a cycle",
     // By date: 2 and 1 swap their names, 4 -> 3 -> 5 -> 4 go round.
     {{"2.jpg", "two", kOlder},
      {"1.jpg", "one", kOlder + 1},
      {"4.jpg", "four", kOlder + 2},
      {"5.jpg", "five", kOlder + 3},
      {"3.jpg", "three", kOlder + 4}},
     {},
     true,
     false,
     true,
     "",
     1,
     SortMode::SortByDate},
    {"CopyInPlace",
     "a renumbering in place by copy",
     {{"p1.jpg", "one"}, {"p2.jpg", "two"}, {"p3.jpg", "three"}, {"p4.jpg", "four"}},
     {},
     true,
     false,
     false,
     "p",
     2,
     SortMode::SortByName},
    {"MoveAcrossFileSystems",
     "a move across file systems",
     {{"f1.jpg", "one"}, {"f2.jpg", "two"}, {"f3.jpg", "three"}},
     {},
     false,
     true,
     true,
     "IMG",
     1,
     SortMode::SortByName},
    {"CopyVerified",
     "a copy read back from the disk",
     {{"f1.jpg", "one"}, {"f2.jpg", "two"}, {"f3.jpg", "three"}},
     {{"IMG1.jpg", "old one"}},
     false,
     false,
     false,
     "IMG",
     1,
     SortMode::SortByName,
     false,
     false,
     false,
     true},
    {"CopyReplacing",
     "a copy that replaces files",
     {{"f1.jpg", "one"}, {"f2.jpg", "two"}, {"f3.jpg", "three"}},
     {{"IMG1.jpg", "old one"}, {"IMG2.jpg", "old two"}},
     false,
     false,
     false,
     "IMG",
     1,
     SortMode::SortByName},
    {"CopyIntoNewFolderWithList",
     "a copy into a new subfolder with a list file",
     {{"f1.jpg", "one"}, {"f2.jpg", "two"}},
     {},
     false,
     false,
     false,
     "IMG",
     1,
     SortMode::SortByName,
     true,
     true},
    {"MoveIntoNewFolderWithList",
     "a move into a new subfolder with a list file",
     {{"f1.jpg", "one"}, {"f2.jpg", "two"}},
     {},
     false,
     false,
     true,
     "IMG",
     1,
     SortMode::SortByName,
     true,
     true},
    {"CopyWithListReplacingOne",
     "a copy whose list file replaces an older one",
     {{"f1.jpg", "one"}},
     {{"file.txt", "an older list"}},
     false,
     false,
     false,
     "IMG",
     1,
     SortMode::SortByName,
     false,
     true},
    {"MoveChainOnShare",
     "a renumbering in place by move on a share that makes up inode numbers",
     {{"p1.jpg", "one"}, {"p2.jpg", "two"}, {"p3.jpg", "three"}},
     {},
     true,
     false,
     true,
     "p",
     2,
     SortMode::SortByName,
     false,
     false,
     true},
    {"MoveIntoNewFolderWithListOnShare",
     "a move into a new subfolder with a list file on a share that makes up inode numbers",
     {{"f1.jpg", "one"}, {"f2.jpg", "two"}},
     {},
     false,
     false,
     true,
     "IMG",
     1,
     SortMode::SortByName,
     true,
     true,
     true},
    {"CopyOnShare",
     "a copy into another folder of a share that makes up inode numbers",
     {{"f1.jpg", "one"}, {"f2.jpg", "two"}},
     {{"IMG1.jpg", "old one"}},
     false,
     false,
     false,
     "IMG",
     1,
     SortMode::SortByName,
     false,
     false,
     true},
    {"CopiesSideBySideOnShare",
     "a copy of several files into a free folder of a share, made side by side",
     {{"f1.jpg", "one"}, {"f2.jpg", "two"}, {"f3.jpg", "three"}},
     {},
     false,
     false,
     false,
     "IMG",
     1,
     SortMode::SortByName,
     false,
     false,
     true},
    {"CopyIntoDateFoldersWithList",
     "a copy into nested folders by date, one of them there before, with a list file",
     {{"f1.jpg", "one", kOlder}, {"f2.jpg", "two", kOlder + 86400}, {"f3.jpg", "three", kOlder}},
     {{"2003/07-18/IMG9.jpg", "there before"}},
     false,
     false,
     false,
     "IMG",
     1,
     SortMode::SortByName,
     false,
     true,
     false,
     false,
     "%Y/%m-%d"},
    {"CopyIntoDateFoldersOnShare",
     "a copy into folders by date on a share that makes up inode numbers",
     {{"f1.jpg", "one", kOlder}, {"f2.jpg", "two", kOlder + 86400}},
     {{"2003-07-18/IMG9.jpg", "there before"}},
     false,
     false,
     false,
     "IMG",
     1,
     SortMode::SortByName,
     false,
     false,
     true,
     false,
     "%Y-%m-%d"},
    {"MoveRenumberingInADateFolder",
     "a renumbering by move inside a folder by date, one file going on to the next day's",
     // p2 waits for its name in the folder of the next day, which the run makes.
     {{"p1.jpg", "one", kOlder}, {"p2.jpg", "two", kOlder + 86400}, {"p3.jpg", "three", kOlder}},
     {},
     false,
     false,
     true,
     "p",
     2,
     SortMode::SortByName,
     false,
     false,
     false,
     false,
     "%Y-%m-%d",
     "2003-07-18"},
    {"MoveIntoNewFolderByDate",
     "a move into folders by date inside a new subfolder",
     {{"f1.jpg", "one", kOlder}, {"f2.jpg", "two", kOlder + 86400}},
     {},
     false,
     false,
     true,
     "IMG",
     1,
     SortMode::SortByName,
     true,
     false,
     false,
     false,
     "%Y/%m-%d"},
    {"MoveAcrossWithBackup",
     "a move across file systems with a second destination",
     {{"f1.jpg", "one"}, {"f2.jpg", "two"}, {"f3.jpg", "three"}},
     {},
     false,
     true,
     true,
     "IMG",
     1,
     SortMode::SortByName,
     false,
     false,
     false,
     false,
     nullptr,
     nullptr,
     true},
    {"CopyInPlaceWithBackup",
     "a renumbering in place by copy with a second destination",
     {{"p1.jpg", "one"}, {"p2.jpg", "two"}, {"p3.jpg", "three"}},
     {},
     true,
     false,
     false,
     "p",
     2,
     SortMode::SortByName,
     false,
     false,
     false,
     false,
     nullptr,
     nullptr,
     true},
    {"MoveIntoNewFoldersWithBackup",
     "a move into a new subfolder of both destinations with a list file",
     {{"f1.jpg", "one"}, {"f2.jpg", "two"}},
     {},
     false,
     false,
     true,
     "IMG",
     1,
     SortMode::SortByName,
     true,
     true,
     false,
     false,
     nullptr,
     nullptr,
     true},
    {"MoveAcrossIntoDateFoldersWithBackup",
     "a move across file systems into nested folders by date of both destinations",
     {{"f1.jpg", "one", kOlder}, {"f2.jpg", "two", kOlder + 86400}, {"f3.jpg", "three", kOlder}},
     {{"2003/07-18/IMG9.jpg", "there before"}},
     false,
     true,
     true,
     "IMG",
     1,
     SortMode::SortByName,
     false,
     true,
     false,
     false,
     "%Y/%m-%d",
     nullptr,
     true},
};

// A case is named by what it runs in gtest's messages.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Everything below the folders, as FolderTree shows it, with the folder's path.
std::vector<std::string> TreeOf(const std::vector<std::string>& folders) {
    std::vector<std::string> tree;
    for (const std::string& folder : folders) {
        if (!std::filesystem::exists(folder)) {
            continue;
        }
        for (const std::string& item : FolderTree(folder)) {
            tree.push_back(folder + "/" + item);
        }
    }
    return tree;
}

// What a later start finds: no file left under one of the program's own
// names, and the content of every source under a real name.
void ExpectEverySourceUnderARealName(const std::vector<std::string>& folders,
                                     const std::vector<FileSpec>& sources,
                                     const std::string& told) {
    const std::vector<std::string> tree = TreeOf(folders);
    for (const std::string& item : tree) {
        EXPECT_EQ(item.find("/.tessaly-"), std::string::npos) << item << "\n" << told;
    }
    for (const FileSpec& source : sources) {
        const bool found = std::any_of(tree.begin(), tree.end(), [&](const std::string& item) {
            const std::size_t mark = item.find('=');
            return mark != std::string::npos && item.substr(mark + 1) == source.bytes;
        });
        EXPECT_TRUE(found) << source.name << " (" << source.bytes << ") is lost\n" << told;
    }
}

// Writes the files into folder.
void MakeFilesIn(const std::string& folder, const std::vector<FileSpec>& files) {
    std::filesystem::create_directories(folder);
    for (const FileSpec& file : files) {
        const std::string path = folder + "/" + file.name;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << file.bytes;
        const timespec times[2] = {{file.mtime, 0}, {file.mtime, 0}};
        EXPECT_TRUE(file.mtime == 0 || utimensat(AT_FDCWD, path.c_str(), times, 0) == 0) << path;
    }
}

class RecordCrash : public testing::TestWithParam<Case> {};

// Kills the run just before and right after each record of its journal in
// turn (before: the step the record describes may be done or not; after:
// the step after that record not yet begun), up to the run that ends by
// itself.
TEST_P(RecordCrash, ARunKilledAtEveryRecordRecoversAndUndoes) {
    const Case& c = GetParam();
    // The share stays mounted for every kill; each one works in a folder of its own.
    TempFolder shared;
    std::unique_ptr<test::FuseMount> share;
    if (c.onShare) {
        shared.MakeFolder("backing");
        shared.MakeFolder("share");
        share = std::make_unique<test::FuseMount>(
            TESSALY_SHARE_FS, shared.At("share"), shared.At("share.log"),
            // Each request a round trip, so that a run keeps several in flight.
            std::vector<std::string>{shared.At("backing"), shared.At("share"), "--made-up-inodes",
                                     "--delay-us", "500"});
        if (share->unavailable) {
            GTEST_SKIP() << "no FUSE mount on this machine: " << share->problem;
        }
        ASSERT_TRUE(share->Mounted()) << share->problem;
    }
    // Folders by date are named in UTC here, as the cases name them.
    const test::ScopedTimeZone utc("UTC0");
    bool finished = false;
    for (std::int32_t kill = 2; !finished; ++kill) {
        const std::int32_t record = kill / 2;
        const test::KillPoint point =
            kill % 2 == 0 ? test::KillPoint::BeforeRecord : test::KillPoint::AfterRecord;
        SCOPED_TRACE(std::string(c.name) + ", killed " +
                     (point == test::KillPoint::BeforeRecord ? "before" : "after") + " record " +
                     std::to_string(record));
        const test::StateHome state;
        TempFolder dir;
        const std::unique_ptr<TempFolder> across =
            c.across ? test::FolderAcross(dir.Path()) : nullptr;
        if (c.across && across == nullptr) {
            GTEST_SKIP() << "no second file system at /dev/shm";
        }
        const std::string top = c.onShare ? shared.At("share/" + std::to_string(kill)) : dir.Path();
        const std::string source = c.across                    ? across->Path()
                                   : c.sourceInDest != nullptr ? top + "/d/" + c.sourceInDest
                                                               : top + "/x";
        const std::string dest = c.sameFolder ? source : top + "/d";
        MakeFilesIn(source, c.sources);
        MakeFilesIn(dest, c.standing);
        if (c.backup) {
            MakeFilesIn(top + "/b", {});
        }
        std::vector<std::string> folders = {top};
        if (c.across) {
            folders.push_back(source);
        }
        const std::vector<std::string> before = TreeOf(folders);

        RunOptions options;
        options.sourceFolder = source;
        options.destFolder = dest;
        options.pattern = "*";
        options.prefix = c.prefix;
        options.digits = 1;
        options.start = c.start;
        options.sortMode = c.sort;
        options.mode = c.move ? RunMode::Move : RunMode::Copy;
        options.newFolder = c.newFolder;
        options.newFolderName = "new";
        options.writeList = c.listFile;
        options.verify = c.verify;
        options.dateFolders = c.datePattern != nullptr;
        options.datePattern = c.datePattern != nullptr ? c.datePattern : "";
        options.backup = c.backup;
        options.backupFolder = c.backup ? top + "/b" : std::string();
        const test::TracedEnd end = test::RunKilledAtRecord(options, record, point, state.Path());
        ASSERT_NE(end, test::TracedEnd::Failed);
        finished = end == test::TracedEnd::Finished;

        const std::string told = RecoverInterruptedRuns();
        if (finished) {
            EXPECT_EQ(told, "") << "a run that came to its end leaves nothing to recover";
        }
        ExpectEverySourceUnderARealName(folders, c.sources, told);
        EXPECT_EQ(RecoverInterruptedRuns(), "") << "once is enough";

        if (const std::optional<std::string> journal = NewestUndoableJournal()) {
            UndoPlan plan = PlanUndo(*journal);
            EXPECT_EQ(plan.refusal, "");
            test::NoProgress progress;
            const TransferReport undone = UndoBatch(plan, progress);
            EXPECT_TRUE(undone.failures.empty()) << DescribeUndo(undone) << "\n" << told;
        }
        std::vector<std::string> after = TreeOf(folders);
        {
            // Killed after a folder (the new one, one by date) was made but
            // before its record, a run leaves a folder that nothing tells
            // for the run's, so that folder, still empty, stays.
            // A folder the run recorded stays too while such a folder is
            // in it: they go from the deepest up.
            for (std::size_t count = 0; count != after.size();) {
                count = after.size();
                const std::vector<std::string> left = after;
                std::erase_if(after, [&](const std::string& item) {
                    const bool empty =
                        std::none_of(left.begin(), left.end(), [&](const auto& other) {
                            return other != item && other.starts_with(item);
                        });
                    return item.ends_with('/') && empty &&
                           std::find(before.begin(), before.end(), item) == before.end();
                });
            }
        }
        EXPECT_EQ(after, before) << told;
        // What went to the trash came back from it.
        for (const std::string& item : TreeOf({HomeTrash()})) {
            EXPECT_TRUE(item.ends_with('/')) << item << "\n" << told;
        }
        EXPECT_FALSE(NewestUndoableJournal().has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, RecordCrash, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.key; });

}  // namespace
}  // namespace tessaly
