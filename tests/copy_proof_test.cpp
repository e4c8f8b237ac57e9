// Copies proven by reading them back from their disk: a destination that
// damages what is written to it (the tests' FUSE file system, inverting one
// byte of every file on its way to the backing folder, as a failing card
// reader would), and a copy changed after it was written and before it was
// read back. A move never removes a source whose copy is not proven.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch_run.h"
#include "error_text.h"
#include "file_copy.h"
#include "file_move.h"
#include "fuse_mount.h"
#include "recovery.h"
#include "run_helpers.h"
#include "run_undo.h"
#include "state_home.h"
#include "temp_folder.h"
#include "transfer.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

using test::FolderTree;
using test::TempFolder;

// The byte the faulty destination inverts.
constexpr off_t kFlipped = 1;

// A picture of whole pages: the kernel keeps what was written of it as it
// was written, so that only a read from the disk sees the damage.
std::string Photo() {
    std::string photo(8192, 'p');
    photo.replace(0, 9, "photo one");
    return photo;
}

std::string Damaged() {
    std::string damaged = Photo();
    damaged[kFlipped] = static_cast<char>(damaged[kFlipped] ^ 0xff);
    return damaged;
}

constexpr const char* kSourceKept =
    "コピーを読み返した内容が元ファイルと違うため元ファイルを残します";
constexpr const char* kCopyRemoved =
    "コピーを読み返した内容が元ファイルと違うためコピーを削除しました";

RunOptions Options(const std::string& source, const std::string& dest, bool move, bool verify) {
    RunOptions options;
    options.sourceFolder = source;
    options.destFolder = dest;
    options.pattern = "*";
    options.renameEnabled = false;
    options.extCase = ExtensionCase::ExtKeep;
    options.mode = move ? RunMode::Move : RunMode::Copy;
    options.verify = verify;
    return options;
}

// A source folder "s", and the destination "d" mounted over its backing
// folder "backing", where the test sees what really reached the disk.
class FaultyDestination : public testing::Test {
protected:
    void SetUp() override {
        m_dir.MakeFolder("s");
        m_dir.MakeFolder("backing");
        m_dir.MakeFolder("d");
        m_mount = std::make_unique<test::FuseMount>(
            TESSALY_CASEFOLD_FS, m_dir.At("d"), m_dir.At("mount.log"),
            test::FoldingArguments(m_dir.At("backing"), m_dir.At("d"), kFlipped));
        if (m_mount->unavailable) {
            GTEST_SKIP() << "no FUSE mount on this machine: " << m_mount->problem;
        }
        ASSERT_TRUE(m_mount->Mounted()) << m_mount->problem;
    }

    void TearDown() override { m_mount.reset(); }

    // What reached the disk, the picture's bytes told by name: "photo" as
    // it was, "damaged" with its byte inverted.
    [[nodiscard]] std::vector<std::string> Stored() const {
        std::vector<std::string> stored;
        for (std::string item : FolderTree(m_dir.At("backing"))) {
            const std::size_t mark = item.find('=') + 1;
            const std::string bytes = item.substr(mark);
            item.replace(mark, std::string::npos,
                         bytes == Photo()     ? "photo"
                         : bytes == Damaged() ? "damaged"
                                              : bytes);
            stored.push_back(item);
        }
        return stored;
    }

    const test::StateHome m_state;
    TempFolder m_dir;
    std::unique_ptr<test::FuseMount> m_mount;
};

// The copy itself reports no error: only reading it back finds the damage.
TEST_F(FaultyDestination, ACopyReadBackBeforeItIsNamedIsNeverNamed) {
    struct Case {
        const char* name;
        bool move;
        bool readBack;
        int error;
        std::vector<std::string> stored;
    };
    const Case cases[] = {
        {"a plain copy", false, false, 0, {"a.jpg=damaged"}},
        {"a copy read back", false, true, kCopyDiffers, {}},
        {"a move to another file system", true, false, kCopyDiffers, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_dir.MakeFile("s/a.jpg", Photo());
        const UniqueFd dest(open(m_dir.At("d").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        ASSERT_TRUE(dest.Valid());
        int error = 0;
        if (c.move) {
            error = MoveFile(m_dir.At("s/a.jpg"), dest.Get(), "a.jpg").error;
        } else {
            struct stat source {};
            CopyCheck check;
            check.readBack = c.readBack;
            error = CopyIntoPlace(m_dir.At("s/a.jpg"), dest.Get(), "a.jpg", false, source, nullptr,
                                  {}, &check);
        }
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(Stored(), c.stored);
        EXPECT_TRUE(test::ReadFile(m_dir.At("s/a.jpg")) == Photo()) << "the source changed";
        std::filesystem::remove(m_dir.At("backing/a.jpg"));
    }
}

// Whole runs: the damaged copy is removed, its row fails with why, and a
// moved file's source stays; the journal leaves nothing to recover or undo.
TEST_F(FaultyDestination, ARunReportsTheDamagedCopyAndKeepsItsSource) {
    struct Case {
        const char* name;
        bool move;
        bool verify;
        const char* reason;  // of the damaged file, or nullptr: it was taken as it is
        std::vector<std::string> stored;
    };
    const Case cases[] = {
        {"a move, proven without being asked", true, false, kSourceKept, {}},
        {"a move with verification", true, true, kSourceKept, {}},
        {"a verified copy", false, true, kCopyRemoved, {}},
        {"a copy without verification", false, false, nullptr, {"a.jpg=damaged"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_dir.MakeFile("s/a.jpg", Photo());
        RunPlan plan;
        const BatchReport report =
            test::RunConfirmed(Options(m_dir.At("s"), m_dir.At("d"), c.move, c.verify), &plan);
        EXPECT_TRUE(test::ReadFile(m_dir.At("s/a.jpg")) == Photo()) << "the source changed";
        EXPECT_EQ(Stored(), c.stored);
        EXPECT_EQ(report.transfer.proven, 0);
        if (c.reason != nullptr) {
            ASSERT_EQ(report.transfer.failures.size(), 1u);
            EXPECT_EQ(report.transfer.failures[0].reason, c.reason);
            EXPECT_EQ(plan.Row(0).outcome, Outcome::Failed);
            EXPECT_FALSE(NewestUndoableJournal().has_value());
        } else {
            EXPECT_TRUE(report.transfer.failures.empty());
        }
        EXPECT_EQ(RecoverInterruptedRuns(), "");
        std::filesystem::remove(m_dir.At("backing/a.jpg"));
    }
}

// A verified renumbering in place on the faulty disk: the copies that wait
// under held names are proven before they are named, so none that differs
// ever takes a name, and every source stays as it was.
TEST_F(FaultyDestination, AVerifiedRenumberingInPlaceKeepsEverySource) {
    m_dir.MakeFile("backing/p1.jpg", Photo());
    m_dir.MakeFile("backing/p2.jpg", Photo());
    RunOptions options = Options(m_dir.At("d"), m_dir.At("d"), false, true);
    options.renameEnabled = true;
    options.prefix = "p";
    options.digits = 1;
    options.start = 2;
    RunPlan plan;
    const BatchReport report = test::RunConfirmed(options, &plan);
    EXPECT_EQ(report.transfer.done, 0);
    EXPECT_EQ(report.transfer.failures.size(), 2u);
    EXPECT_EQ(Stored(), (std::vector<std::string>{"p1.jpg=photo", "p2.jpg=photo"}));
    EXPECT_EQ(RecoverInterruptedRuns(), "");
}

// Makes the files as sources: in the folder "s" of dir, or with across in
// a folder of their own on another file system (kept in across). Their
// folder, or nothing when this machine has no other file system.
std::optional<std::string> MakeSources(const TempFolder& dir, bool across,
                                       std::unique_ptr<TempFolder>& elsewhere,
                                       const std::vector<test::FileSpec>& files) {
    if (across) {
        elsewhere = test::FolderAcross(dir.Path());
        if (elsewhere == nullptr) {
            return std::nullopt;
        }
    }
    const TempFolder& folder = across ? *elsewhere : dir;
    for (const test::FileSpec& file : files) {
        folder.MakeFile((across ? "" : "s/") + file.name, file.bytes);
    }
    return across ? elsewhere->Path() : dir.At("s");
}

// Changes the copy of the first file in place (its size and modification
// time kept) while the run goes on to the second: the copy differs from its
// source by the time it is read back.
class ChangeFirstCopy : public ProgressSink {
public:
    explicit ChangeFirstCopy(std::string copy) : m_copy(std::move(copy)) {}
    void SetRange(std::int32_t) override {}
    void SetPosition(std::int32_t position) override {
        if (position != 2) {
            return;
        }
        struct stat st {};
        const UniqueFd fd(open(m_copy.c_str(), O_WRONLY | O_CLOEXEC));
        changed = fd.Valid() && fstat(fd.Get(), &st) == 0 && pwrite(fd.Get(), "X", 1, 0) == 1 &&
                  futimens(fd.Get(), std::array{st.st_atim, st.st_mtim}.data()) == 0;
    }
    bool changed = false;

private:
    std::string m_copy;
};

TEST(CopyProof, ACopyChangedBeforeItIsReadBackFails) {
    struct Case {
        const char* name;
        bool move;
        const char* reason;
        std::vector<std::string> dest;
        std::vector<std::string> sources;
    };
    const Case cases[] = {
        {"a verified copy",
         false,
         kCopyRemoved,
         {"b.jpg=photo two"},
         {"a.jpg=photo one", "b.jpg=photo two"}},
        {"a move to another file system",
         true,
         kSourceKept,
         {"b.jpg=photo two"},
         {"a.jpg=photo one"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::StateHome state;
        TempFolder dir;
        std::unique_ptr<TempFolder> across;
        const std::optional<std::string> made =
            MakeSources(dir, c.move, across, {{"a.jpg", "photo one"}, {"b.jpg", "photo two"}});
        if (!made) {
            GTEST_SKIP() << "no second file system at /dev/shm";
        }
        const std::string& source = *made;
        dir.MakeFolder("d");

        FileCatalog catalog;
        PreparedRun prepared =
            PrepareRun(catalog, Options(source, dir.At("d"), c.move, true), Purpose::Run);
        ASSERT_EQ(prepared.refusal, "");
        ChangeFirstCopy progress(dir.At("d/a.jpg"));
        const BatchReport report = RunBatch(catalog, prepared, progress);
        EXPECT_TRUE(progress.changed);
        ASSERT_EQ(report.transfer.failures.size(), 1u);
        EXPECT_EQ(report.transfer.failures[0].source, source + "/a.jpg");
        EXPECT_EQ(report.transfer.failures[0].reason, c.reason);
        EXPECT_EQ(report.transfer.proven, 1);
        EXPECT_EQ(FolderTree(dir.At("d")), c.dest);
        EXPECT_EQ(FolderTree(source), c.sources);
        EXPECT_EQ(RecoverInterruptedRuns(), "");
    }
}

// Runs whose copies are all good: the report counts the copies proven, and
// says so; a move within one file system is a rename, with nothing to prove.
TEST(CopyProof, TheReportCountsTheCopiesProven) {
    struct Case {
        const char* name;
        bool move;
        bool across;
        bool verify;
        bool inPlace;      // renumbered in its own folder, each name taken by the next file
        const char* dest;  // a file standing at the first planned name, or nullptr
        std::int32_t proven;
    };
    const Case cases[] = {
        {"a verified copy", false, false, true, false, nullptr, 3},
        {"a copy without verification", false, false, false, false, nullptr, 0},
        {"a verified copy that replaces a file", false, false, true, false, "old", 3},
        {"a verified copy renumbered in place", false, false, true, true, nullptr, 3},
        {"a move to another file system", true, true, false, false, nullptr, 3},
        {"a move within one file system", true, false, true, false, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::StateHome state;
        TempFolder dir;
        std::unique_ptr<TempFolder> across;
        const std::optional<std::string> made = MakeSources(
            dir, c.across, across, {{"p1.jpg", "one"}, {"p2.jpg", "two"}, {"p3.jpg", "three"}});
        if (!made) {
            GTEST_SKIP() << "no second file system at /dev/shm";
        }
        const std::string& source = *made;
        const std::string dest = c.inPlace ? source : dir.At("d");
        std::filesystem::create_directories(dest);
        RunOptions options = Options(source, dest, c.move, c.verify);
        options.renameEnabled = true;
        options.prefix = "p";
        options.digits = 1;
        options.start = c.inPlace ? 2 : 1;
        if (c.dest != nullptr) {
            dir.MakeFile("d/p1.jpg", c.dest);
        }
        const BatchReport report = test::RunConfirmed(options);
        EXPECT_TRUE(report.transfer.failures.empty()) << DescribeTransfer(report.transfer);
        EXPECT_EQ(report.transfer.done, 3);
        EXPECT_EQ(report.transfer.proven, c.proven);
        const std::string told = "3個のコピーを読み返して元ファイルと同じことを確かめました。";
        EXPECT_EQ(DescribeTransfer(report.transfer).find(told) != std::string::npos, c.proven > 0);
        EXPECT_EQ(test::ReadFile(JoinPath(dest, c.inPlace ? "p4.jpg" : "p3.jpg")), "three");
    }
}

}  // namespace
}  // namespace tessaly
