// Runs and undos on a share whose inode numbers are made up at every look-up
// of a name, as sshfs's are: a small FUSE file system of the tests mirrors a
// backing folder that way. Nothing tells the engine; it has to find out.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include <memory>
#include <string>
#include <vector>

#include "batch_run.h"
#include "folder_scan.h"
#include "fuse_mount.h"
#include "inode_numbers.h"
#include "run_helpers.h"
#include "run_undo.h"
#include "state_home.h"
#include "temp_folder.h"

namespace tessaly {
namespace {

using test::FileSpec;
using test::FolderTree;
using test::TempFolder;

TEST(InodeNumbers, TheTypeOfAFileSystemTellsWhetherItKeepsThem) {
    struct Case {
        const char* type;
        const char* options;
        bool keeps;
    };
    const Case cases[] = {
        {"ext4", "rw,relatime", true},
        {"nfs4", "rw,vers=4.2", true},
        {"cifs", "rw,vers=3.1.1,serverino", true},
        {"cifs", "rw,vers=3.1.1,noserverino", false},
        {"smb3", "rw,noserverino,cache=strict", false},
        {"fuse.sshfs", "rw,user_id=1000", false},
        {"fuse", "rw", false},
        {"fuseblk", "rw", false},
        {"fuselike", "rw", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.options);
        EXPECT_EQ(TypeKeepsInodeNumbers(c.type, c.options), c.keeps);
    }
}

// A source folder "s" beside the share "share" over its backing folder.
class MadeUpInodes : public testing::Test {
protected:
    void SetUp() override {
        m_dir.MakeFolder("backing");
        m_dir.MakeFolder("share");
        m_mount = std::make_unique<test::FuseMount>(
            TESSALY_SHARE_FS, m_dir.At("share"), m_dir.At("share.log"),
            std::vector<std::string>{m_dir.At("backing"), m_dir.At("share"), "--made-up-inodes"});
        if (m_mount->unavailable) {
            GTEST_SKIP() << "no FUSE mount on this machine: " << m_mount->problem;
        }
        ASSERT_TRUE(m_mount->Mounted()) << m_mount->problem;
    }

    void TearDown() override { m_mount.reset(); }

    [[nodiscard]] std::string Share(const std::string& relative) const {
        return m_dir.At("share/" + relative);
    }

    static RunOptions Options(const std::string& source, const std::string& dest, bool move) {
        return test::Renumbering(source, dest, move);
    }

    const test::StateHome m_state;
    TempFolder m_dir;
    std::unique_ptr<test::FuseMount> m_mount;
};

TEST_F(MadeUpInodes, TheShareIsSeenToMakeThemUp) {
    m_dir.MakeFile("share/a.jpg", "a");
    struct stat first {};
    struct stat second {};
    ASSERT_EQ(lstat(Share("a.jpg").c_str(), &first), 0);
    ASSERT_EQ(lstat(Share("a.jpg").c_str(), &second), 0);
    EXPECT_NE(first.st_ino, second.st_ino) << "the share is to make up a number at each look";
    EXPECT_FALSE(KeepsInodeNumbers(first.st_dev));

    m_dir.MakeFile("plain.jpg", "a");
    struct stat plain {};
    ASSERT_EQ(lstat(m_dir.At("plain.jpg").c_str(), &plain), 0);
    EXPECT_TRUE(KeepsInodeNumbers(plain.st_dev));
}

// A folder on a share is looked up with many requests in flight: every file
// is listed once, in the order the share gives them, with its own time; a
// link to nowhere and a subfolder stay out.
TEST_F(MadeUpInodes, EveryFileOfAShareFolderIsListedOnce) {
    constexpr int kFiles = 300;
    std::vector<std::string> expected;
    for (int i = 0; i < kFiles; ++i) {
        const std::string name = "f" + std::to_string(i) + ".jpg";
        m_dir.MakeFile("share/many/" + name, name, test::kOlder + i);
    }
    m_dir.MakeFolder("share/many/sub.jpg");
    ASSERT_EQ(symlink("nowhere", Share("many/dangling.jpg").c_str()), 0);

    FileCatalog catalog;
    ASSERT_EQ(ScanFolder(catalog, Share("many"), "*.jpg", 0), kFiles);
    EXPECT_TRUE(catalog.problems.empty());
    std::vector<std::string> listed;
    for (std::int32_t i = 0; i < catalog.count; ++i) {
        const FileEntry& entry = catalog.At(i);
        const int number = std::stoi(entry.name.substr(1));
        EXPECT_EQ(entry.modifiedNs, (test::kOlder + number) * 1000000000LL) << entry.name;
        listed.push_back(entry.name);
    }
    std::vector<std::string> direct;
    for (const auto& item : std::filesystem::directory_iterator(Share("many"))) {
        if (item.is_regular_file()) {
            direct.push_back(item.path().filename());
        }
    }
    EXPECT_EQ(listed, direct);
}

// Every kind of run on the share is undone to the start: the files are
// known by their place, size and modification time.
TEST_F(MadeUpInodes, UndoRestoresTheStart) {
    struct Case {
        const char* name;
        const char* source;  // folders below the share, or "local" for one beside it
        const char* dest;
        bool move;
        std::vector<FileSpec> standing;  // in the destination before the run
    };
    const Case cases[] = {
        {"a renumbering in place by move", "chain", "chain", true, {}},
        {"a move from a local folder onto the share", "local", "in", true, {}},
        {"a copy from the share into another of its folders", "from", "to", false, {}},
        {"a copy that replaces a file", "src", "dst", false, {{"p2.jpg", "old"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string source =
            std::string(c.source) == "local" ? m_dir.At("local") : Share(c.source);
        const std::string dest = Share(c.dest);
        for (const char* name : {"p1.jpg", "p2.jpg", "p3.jpg"}) {
            m_dir.MakeFile(
                (source == m_dir.At("local") ? "local/" : "share/" + std::string(c.source) + "/") +
                    name,
                std::string("bytes of ") + name);
        }
        m_dir.MakeFolder("share/" + std::string(c.dest));
        for (const FileSpec& file : c.standing) {
            m_dir.MakeFile("share/" + std::string(c.dest) + "/" + file.name, file.bytes);
        }
        // The share's trash, made for a replaced file, stays; it is no part of the run.
        const auto tree = [&] { return std::vector{FolderTree(source), FolderTree(dest)}; };
        const std::vector<std::vector<std::string>> before = tree();

        const BatchReport report = test::RunConfirmed(Options(source, dest, c.move));
        for (const TransferFailure& failure : report.transfer.failures) {
            ADD_FAILURE() << failure.source << ": " << failure.reason;
        }
        EXPECT_EQ(report.transfer.done, 3);

        const TransferReport undone = test::UndoNewest();
        EXPECT_TRUE(undone.failures.empty()) << DescribeUndo(undone);
        EXPECT_EQ(tree(), before);
        EXPECT_FALSE(NewestUndoableJournal().has_value());
    }
}

// What a share cannot tell apart is not guessed at: a copy whose size or
// time changed since the run is another file there, which undo neither
// offers to remove nor touches.
TEST_F(MadeUpInodes, ACopyChangedSinceIsLeftAlone) {
    m_dir.MakeFile("share/s/a.jpg", "picture");
    m_dir.MakeFolder("share/d");
    const BatchReport report = test::RunConfirmed(Options(Share("s"), Share("d"), false));
    ASSERT_EQ(report.transfer.done, 1);
    m_dir.MakeFile("share/d/p2.jpg", "edited since");

    EXPECT_FALSE(NewestUndoableJournal().has_value());
    EXPECT_EQ(test::ReadFile(Share("d/p2.jpg")), "edited since");
}

// A share that refuses one request midway: that file is reported (with the
// file that was to take its name, which stays), every other one is recorded
// and undone.
TEST(RefusingShare, ARefusedRenameIsReportedAndTheRestUndone) {
    const test::StateHome state;
    TempFolder dir;
    dir.MakeFolder("backing");
    dir.MakeFolder("share");
    // The renames of a renumbering in place: p3 -> p4, p2 -> p3, p1 -> p2.
    const test::FuseMount mount(
        TESSALY_SHARE_FS, dir.At("share"), dir.At("share.log"),
        {dir.At("backing"), dir.At("share"), "--made-up-inodes", "--refuse-rename", "2"});
    if (mount.unavailable) {
        GTEST_SKIP() << "no FUSE mount on this machine: " << mount.problem;
    }
    ASSERT_TRUE(mount.Mounted()) << mount.problem;
    for (const char* name : {"p1.jpg", "p2.jpg", "p3.jpg"}) {
        dir.MakeFile(std::string("share/") + name, std::string("bytes of ") + name);
    }
    const std::vector<std::string> before = FolderTree(dir.At("backing"));

    const BatchReport report =
        test::RunConfirmed(test::Renumbering(dir.At("share"), dir.At("share"), true));
    EXPECT_EQ(report.transfer.failures.size(), 2U) << DescribeTransfer(report.transfer);
    EXPECT_EQ(test::ReadFile(dir.At("backing/p4.jpg")), "bytes of p3.jpg");
    for (const std::string& item : FolderTree(dir.At("backing"))) {
        EXPECT_EQ(item.find(".tessaly-"), std::string::npos) << item;
    }

    const std::optional<std::string> journal = NewestUndoableJournal();
    ASSERT_TRUE(journal.has_value());
    UndoPlan plan = PlanUndo(*journal);
    test::NoProgress progress;
    const TransferReport undone = UndoRun(plan, progress);
    EXPECT_TRUE(undone.failures.empty()) << DescribeUndo(undone);
    EXPECT_EQ(FolderTree(dir.At("backing")), before);
}

}  // namespace
}  // namespace tessaly
