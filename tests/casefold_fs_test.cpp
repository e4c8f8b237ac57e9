// Runs into a destination that really compares names without letter case:
// a small FUSE file system mounted on a temp folder stands for a memory card
// or a network share. Nothing here tells the engine that the folder folds
// case; it has to find out.

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "batch_run.h"
#include "fuse_mount.h"
#include "run_helpers.h"
#include "run_plan.h"
#include "state_home.h"
#include "temp_folder.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

using test::FolderTree;
using test::TempFolder;

using test::kNewer;
using test::kOlder;
// A source folder, and the mounted destination "d" over its backing folder
// "backing", where the test sees what was really stored.
class CaseFoldingDestination : public testing::Test {
protected:
    void SetUp() override {
        m_dir.MakeFolder("s");
        m_dir.MakeFolder("backing");
        m_dir.MakeFolder("d");
        m_mount = std::make_unique<test::FuseMount>(
            TESSALY_CASEFOLD_FS, m_dir.At("d"), m_dir.At("mount.log"),
            test::FoldingArguments(m_dir.At("backing"), m_dir.At("d")));
        if (m_mount->unavailable) {
            GTEST_SKIP() << "no FUSE mount on this machine: " << m_mount->problem;
        }
        ASSERT_TRUE(m_mount->Mounted()) << m_mount->problem;
    }

    void TearDown() override { m_mount.reset(); }

    [[nodiscard]] std::string Dest() const { return m_dir.At("d"); }
    [[nodiscard]] std::vector<std::string> Stored() const {
        return FolderTree(m_dir.At("backing"));
    }

    // Removes everything stored, behind the file system's back: it keeps no
    // cache of names.
    void EmptyDestination() const {
        for (const auto& item : std::filesystem::directory_iterator(m_dir.At("backing"))) {
            std::filesystem::remove_all(item.path());
        }
    }

    RunOptions Options(bool move) const {
        RunOptions options;
        options.sourceFolder = m_dir.At("s");
        options.destFolder = Dest();
        options.pattern = "*";
        options.sortMode = SortMode::SortByDate;
        options.renameEnabled = false;
        options.extCase = ExtensionCase::ExtKeep;
        options.mode = move ? RunMode::Move : RunMode::Copy;
        return options;
    }

    const test::StateHome m_state;
    TempFolder m_dir;
    std::unique_ptr<test::FuseMount> m_mount;
};

TEST_F(CaseFoldingDestination, TheFolderIsSeenToFoldCase) {
    struct Case {
        const char* name;
        const char* file;  // made in the folder first, or nullptr
    };
    const Case cases[] = {
        {"an empty folder", nullptr},
        {"a folder whose names have no letter", "0001"},
        {"a folder with a name that has a letter", "Photo.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.file != nullptr) {
            m_dir.MakeFile(std::string("d/") + c.file, "x");
        }
        const UniqueFd dir(open(Dest().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        ASSERT_TRUE(dir.Valid());
        EXPECT_TRUE(FoldsCase(dir.Get()));
    }
    // An ordinary temp folder beside it, with a name that has a letter.
    m_dir.MakeFile("s/Photo.jpg", "x");
    const UniqueFd plain(open(m_dir.At("s").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(plain.Valid());
    EXPECT_FALSE(FoldsCase(plain.Get()));
}

// Two sources whose names differ by letter case only: the earlier one takes
// the name, the other is reported, and nothing is lost.
TEST_F(CaseFoldingDestination, TwoSpellingsOfOneNameNeverBecomeOneFile) {
    struct Case {
        const char* name;
        bool move;
        bool destHoldsFile;  // the destination already holds an unrelated file
        std::vector<std::string> stored;
        std::vector<std::string> sources;  // the source folder afterwards
    };
    const Case cases[] = {
        {"copied into an empty folder",
         false,
         false,
         {"A.jpg=capital"},
         {"A.jpg=capital", "a.jpg=small"}},
        {"copied into a folder holding another file",
         false,
         true,
         {"A.jpg=capital", "other.png=other"},
         {"A.jpg=capital", "a.jpg=small"}},
        {"moved into an empty folder", true, false, {"A.jpg=capital"}, {"a.jpg=small"}},
        {"moved into a folder holding another file",
         true,
         true,
         {"A.jpg=capital", "other.png=other"},
         {"a.jpg=small"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder source;
        source.MakeFile("A.jpg", "capital", kOlder);
        source.MakeFile("a.jpg", "small", kNewer);
        if (c.destHoldsFile) {
            m_dir.MakeFile("d/other.png", "other");
        }
        RunOptions options = Options(c.move);
        options.sourceFolder = source.Path();
        RunPlan plan;
        const BatchReport report = test::RunConfirmed(options, &plan);
        EXPECT_TRUE(plan.foldsCase);
        EXPECT_EQ(plan.duplicates, 1);
        ASSERT_EQ(report.transfer.failures.size(), 1u);
        EXPECT_EQ(report.transfer.failures[0].source, source.At("a.jpg"));
        EXPECT_FALSE(report.transfer.failures[0].reason.empty());
        EXPECT_EQ(Stored(), c.stored);
        EXPECT_EQ(FolderTree(source.Path()), c.sources);
        EXPECT_EQ(test::ReadFile(source.At("a.jpg")), "small");

        EmptyDestination();
    }
}

// A moved "FILE.TXT" is "file.txt" there: the list never takes its place,
// and the run is refused before anything moves.
TEST_F(CaseFoldingDestination, TheListNeverReplacesAMovedFileOfItsName) {
    for (const bool destHoldsFile : {false, true}) {
        SCOPED_TRACE(destHoldsFile ? "a folder holding another file" : "an empty folder");
        if (destHoldsFile) {
            m_dir.MakeFile("d/other.png", "other");
        }
        m_dir.MakeFile("s/FILE.TXT", "moved");
        RunOptions options = Options(true);
        options.writeList = true;
        FileCatalog catalog;
        EXPECT_EQ(PrepareRun(catalog, options, Purpose::Run).refusal,
                  "この実行で転送するファイルに file.txt があるため、一覧を書き込めません");
        std::vector<std::string> stored;
        if (destHoldsFile) {
            stored.push_back("other.png=other");
        }
        EXPECT_EQ(Stored(), stored);
        EXPECT_EQ(FolderTree(m_dir.At("s")), std::vector<std::string>{"FILE.TXT=moved"});
        std::filesystem::remove(m_dir.At("s/FILE.TXT"));
        EmptyDestination();
    }
}

}  // namespace
}  // namespace tessaly
