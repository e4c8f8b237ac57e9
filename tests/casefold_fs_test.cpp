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
constexpr auto kMountWait = std::chrono::seconds(10);
constexpr auto kPoll = std::chrono::milliseconds(10);

// Waits for a child to end, at most until deadline; true once it has ended.
bool Reap(pid_t pid, std::chrono::steady_clock::time_point deadline) {
    while (true) {
        const pid_t done = waitpid(pid, nullptr, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR)) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPoll);
    }
}

// The case-folding file system over backing, mounted on mountPoint for as
// long as this lives. problem tells why it is not mounted; unavailable says
// that the machine does not allow a FUSE mount at all.
class FoldingMount {
public:
    FoldingMount(std::string backing, std::string mountPoint, const std::string& log)
        : m_backing(std::move(backing)), m_mountPoint(std::move(mountPoint)) {
        if (access("/dev/fuse", R_OK | W_OK) != 0) {
            problem = std::string("/dev/fuse: ") + std::strerror(errno);
            unavailable = true;
            return;
        }
        struct stat before {};
        if (stat(m_mountPoint.c_str(), &before) != 0) {
            problem = m_mountPoint + ": " + std::strerror(errno);
            return;
        }
        Start(log);
        const auto deadline = std::chrono::steady_clock::now() + kMountWait;
        while (m_pid > 0) {
            struct stat now {};
            if (stat(m_mountPoint.c_str(), &now) == 0 && now.st_dev != before.st_dev) {
                m_mounted = true;
                return;
            }
            if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                m_pid = -1;
                problem = "the file system ended before it was mounted: " + test::ReadFile(log);
                unavailable = problem.find("Operation not permitted") != std::string::npos ||
                              problem.find("Permission denied") != std::string::npos ||
                              problem.find("device not found") != std::string::npos;
                return;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                problem = "not mounted after 10 seconds: " + test::ReadFile(log);
                return;
            }
            std::this_thread::sleep_for(kPoll);
        }
    }

    ~FoldingMount() {
        if (m_mounted && !Unmount()) {
            ADD_FAILURE() << "cannot unmount " << m_mountPoint;
        }
        if (m_pid > 0 && !m_mounted) {
            kill(m_pid, SIGTERM);  // it unmounts itself if it got that far
        }
        if (m_pid > 0 && !Reap(m_pid, std::chrono::steady_clock::now() + kMountWait)) {
            kill(m_pid, SIGKILL);
            Reap(m_pid, std::chrono::steady_clock::now() + kMountWait);
            ADD_FAILURE() << "the file system did not end after its unmount";
        }
    }

    FoldingMount(const FoldingMount&) = delete;
    FoldingMount& operator=(const FoldingMount&) = delete;

    [[nodiscard]] bool Mounted() const { return m_mounted; }

    std::string problem;
    bool unavailable = false;

private:
    void Start(const std::string& log) {
        const UniqueFd output(open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        const pid_t parent = getpid();
        m_pid = fork();
        if (m_pid == 0) {
            // Ends with the test process, which unmounts it then.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent) {
                _exit(1);
            }
            dup2(output.Get(), STDOUT_FILENO);
            dup2(output.Get(), STDERR_FILENO);
            execl(TESSALY_CASEFOLD_FS, TESSALY_CASEFOLD_FS, m_backing.c_str(), m_mountPoint.c_str(),
                  "-f", "-s", "-o", "fsname=tessaly-casefold", static_cast<char*>(nullptr));
            _exit(127);
        }
        if (m_pid < 0) {
            problem = std::string("fork: ") + std::strerror(errno);
        }
    }

    // As root the mount is undone directly, otherwise through fusermount3.
    bool Unmount() {
        if (geteuid() == 0) {
            return umount2(m_mountPoint.c_str(), 0) == 0 ||
                   umount2(m_mountPoint.c_str(), MNT_DETACH) == 0;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            execlp("fusermount3", "fusermount3", "-u", "-z", m_mountPoint.c_str(),
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    }

    std::string m_backing;
    std::string m_mountPoint;
    pid_t m_pid = -1;
    bool m_mounted = false;
};

// A source folder, and the mounted destination "d" over its backing folder
// "backing", where the test sees what was really stored.
class CaseFoldingDestination : public testing::Test {
protected:
    void SetUp() override {
        m_dir.MakeFolder("s");
        m_dir.MakeFolder("backing");
        m_dir.MakeFolder("d");
        m_mount = std::make_unique<FoldingMount>(m_dir.At("backing"), m_dir.At("d"),
                                                 m_dir.At("mount.log"));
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
    std::unique_ptr<FoldingMount> m_mount;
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

// A moved "FILE.TXT" is "file.txt" there: the list never takes its place.
TEST_F(CaseFoldingDestination, TheListNeverReplacesAMovedFileOfItsName) {
    for (const bool destHoldsFile : {false, true}) {
        SCOPED_TRACE(destHoldsFile ? "a folder holding another file" : "an empty folder");
        if (destHoldsFile) {
            m_dir.MakeFile("d/other.png", "other");
        }
        m_dir.MakeFile("s/FILE.TXT", "moved");
        RunOptions options = Options(true);
        options.writeList = true;
        RunPlan plan;
        const BatchReport report = test::RunConfirmed(options, &plan);
        EXPECT_TRUE(report.transfer.failures.empty());
        EXPECT_FALSE(report.listWritten);
        EXPECT_FALSE(report.listError.empty());
        std::vector<std::string> stored = {"FILE.TXT=moved"};
        if (destHoldsFile) {
            stored.push_back("other.png=other");
        }
        EXPECT_EQ(Stored(), stored);
        EXPECT_EQ(FolderTree(m_dir.At("s")), std::vector<std::string>{});
        EmptyDestination();
    }
}

}  // namespace
}  // namespace tessaly
