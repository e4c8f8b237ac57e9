// Where journals are kept, and which folders and files the program takes for
// its own: only what the user owns and nobody else can write.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "run_journal.h"
#include "temp_folder.h"

namespace tessaly {
namespace {

using test::TempFolder;

// Sets (or unsets, with nullopt) an environment variable while it lives.
class ScopedVariable {
public:
    // Keeps the pointer to the name rather than a copy, so the name must outlive the object; the
    // tests pass string literals.
    ScopedVariable(const char* name, const std::optional<std::string>& value) : m_name(name) {
        // The old value is copied into a string before the variable changes, because setenv and
        // unsetenv may invalidate what getenv returned.
        if (const char* previous = std::getenv(name)) {
            m_previous = previous;
        }
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedVariable() {
        // An old value that was set but empty is put back as empty; only a variable that had not
        // been set at all is unset again.
        if (m_previous) {
            setenv(m_name, m_previous->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }
    // A copy would put the old value back a second time, at whatever later moment it was
    // destroyed.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_previous;
};

JournalHeader SomeHeader() {
    JournalHeader header;
    header.sourceFolder = "/src";
    header.destFolder = "/dst";
    return header;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The permission bits of the path itself, with set-id and sticky bits. lstat does not follow a
// link, and a path that cannot be looked up gives 0, which matches neither 0700 nor 0600.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Another user's id for files made to belong to someone else (as root).
constexpr uid_t kOtherUser = 54321;

// Each row sets both variables and asks for the folder; where that folder lies below the temporary
// one, a journal is also created there to check the modes of all that was made.
TEST(JournalStorage, TheStateHomeDecidesTheFolder) {
    struct Case {
        const char* what;
        // An empty string sets the variable to nothing, while nullopt unsets it; the two are
        // separate cases.
        std::optional<std::string> state;  // "@" stands for the temporary folder
        std::optional<std::string> home;
        const char* folder;  // below the temporary folder; nullptr: the account's home
    };
    const Case cases[] = {
        {"XDG_STATE_HOME", "@/state", "@/home", "state/tessaly/runs"},
        {"a relative XDG_STATE_HOME is ignored", "state", "@/home",
         "home/.local/state/tessaly/runs"},
        {"an empty XDG_STATE_HOME is ignored", "", "@/home", "home/.local/state/tessaly/runs"},
        {"HOME unset", std::nullopt, std::nullopt, nullptr},
        {"HOME relative", "state", "home", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder dir;
        const auto fill = [&](const std::optional<std::string>& value) {
            std::optional<std::string> filled = value;
            // Only a leading "@" is replaced, so "@/state" becomes a path in the temporary folder,
            // while "state", "" and nullopt pass through as they are.
            if (filled && filled->starts_with("@")) {
                filled->replace(0, 1, dir.Path());
            }
            return filled;
        };
        dir.MakeFolder("home");
        // Both variables are declared after the temporary folder, so they are restored before it
        // is destroyed.
        const ScopedVariable state("XDG_STATE_HOME", fill(c.state));
        const ScopedVariable home("HOME", fill(c.home));
        if (c.folder == nullptr) {
            // The account's own home, never a shared or relative folder.
            const std::string folder = JournalFolder();
            // This case stops at the folder's name: creating a journal here would write into the
            // real home of the account that runs the tests.
            ASSERT_FALSE(folder.empty());
            EXPECT_EQ(folder.front(), '/');
            EXPECT_TRUE(folder.ends_with("/.local/state/tessaly/runs")) << folder;
            EXPECT_FALSE(folder.starts_with("/tmp")) << folder;
            continue;
        }
        EXPECT_EQ(JournalFolder(), dir.At(c.folder));
        std::string problem;
        const std::unique_ptr<JournalWriter> writer = JournalWriter::Create(SomeHeader(), problem);
        ASSERT_NE(writer, nullptr) << problem;
        // rfind with position 0 matches only at the start, so this checks the prefix of the path.
        EXPECT_EQ(writer->Path().rfind(dir.At(c.folder) + "/run-", 0), 0u) << writer->Path();
        // Every folder the program made is private.
        for (std::string made = c.folder; !made.empty() && made != "home";
             made = std::filesystem::path(made).parent_path().string()) {
            // From "state/tessaly/runs" the walk checks runs, tessaly and state, then ends as the
            // parent of "state" is empty. Under "home" it ends before that folder, which the test
            // made itself and whose mode says nothing about the program.
            EXPECT_EQ(ModeOf(dir.At(made)), 0700u) << made;
        }
        EXPECT_EQ(ModeOf(writer->Path()), 0600u);
    }
}

// A run needs a journal: without a home there is nowhere to keep one.
TEST(JournalStorage, NoHomeAtAllRefusesTheJournal) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to become a user without an account";
    }
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    // The check runs in a child because giving up root by setting all three user ids cannot be
    // taken back, and the later tests still need the parent's id and environment.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        unsetenv("HOME");
        unsetenv("XDG_STATE_HOME");
        // A user id without an account: no home folder to be found.
        if (setresuid(kOtherUser, kOtherUser, kOtherUser) != 0) {
            // Status 2 tells a failed change of user from 1, a journal that was created after all.
            // _exit leaves without running the exit handlers and flushing the stdio buffers
            // inherited from the test program.
            _exit(2);
        }
        std::string problem;
        const bool created = JournalWriter::Create(SomeHeader(), problem) != nullptr;
        // The folder comes first, so an answer that starts with the line break means that
        // JournalFolder gave an empty string.
        const std::string answer = JournalFolder() + "\n" + problem;
        static_cast<void>(write(pipeFds[1], answer.data(), answer.size()));
        _exit(created ? 1 : 0);
    }
    // The parent's own writing end must be closed first, or the read loop below would never see
    // the end of the pipe.
    close(pipeFds[1]);
    std::string answer;
    char buffer[4096];
    // Reads until the child has closed its end, and only then waits for it, so a child blocked on
    // a full pipe cannot hold up both.
    for (ssize_t got = 0; (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << answer;
    EXPECT_TRUE(answer.starts_with("\n")) << "no folder at all: " << answer;
    EXPECT_TRUE(Contains(answer, "HOME か XDG_STATE_HOME")) << answer;
}

// Read permission for others is taken away and the folder used (0755 becomes 0700), but write
// permission for others, a link or a file in its place refuses the journal.
TEST(JournalStorage, OnlyAFolderOfTheUsersOwnThatNobodyElseCanWriteIsUsed) {
    struct Case {
        const char* what;
        std::function<void(const TempFolder&)> make;  // prepares state/tessaly/runs
        const char* problem;                          // nullptr: used
        mode_t modeAfter;                             // of the runs folder, when used
    };
    // The cases capture this lambda by reference, so it has to be declared before them and outlive
    // them.
    const auto runs = [](const TempFolder& dir) { return dir.At("state/tessaly/runs"); };
    const std::vector<Case> cases = {
        {"missing folders are made", [](const TempFolder&) {}, nullptr, 0700},
        {"a folder others may read becomes private",
         [&](const TempFolder& dir) {
             dir.MakeFolder("state/tessaly/runs");
             // The mode is set by chmod after the folder is made, as the umask does not affect
             // chmod.
             chmod(runs(dir).c_str(), 0755);
         },
         nullptr, 0700},
        {"a link to a folder",
         [&](const TempFolder& dir) {
             dir.MakeFolder("elsewhere");
             dir.MakeFolder("state/tessaly");
             symlink(dir.At("elsewhere").c_str(), runs(dir).c_str());
         },
         "シンボリックリンク", 0},
        {"a folder the group may write",
         [&](const TempFolder& dir) {
             dir.MakeFolder("state/tessaly/runs");
             chmod(runs(dir).c_str(), 0770);
         },
         "別のユーザーも書き込めます", 0},
        {"a folder anyone may write",
         [&](const TempFolder& dir) {
             dir.MakeFolder("state/tessaly/runs");
             // The sticky bit only limits who may delete or rename entries; anyone could still add
             // files, so the folder is refused like the one above.
             chmod(runs(dir).c_str(), 01777);
         },
         "別のユーザーも書き込めます", 0},
        {"a file in the folder's place",
         [](const TempFolder& dir) { dir.MakeFile("state/tessaly/runs", "x"); },
         "フォルダではありません", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder dir;
        const ScopedVariable state("XDG_STATE_HOME", dir.At("state"));
        c.make(dir);
        std::string problem;
        const std::unique_ptr<JournalWriter> writer = JournalWriter::Create(SomeHeader(), problem);
        if (c.problem == nullptr) {
            ASSERT_NE(writer, nullptr) << problem;
            EXPECT_EQ(ModeOf(runs(dir)), c.modeAfter);
            continue;
        }
        EXPECT_EQ(writer, nullptr);
        EXPECT_TRUE(Contains(problem, c.problem)) << problem;
        EXPECT_TRUE(Contains(problem, runs(dir))) << "names the folder: " << problem;
        EXPECT_TRUE(Contains(problem, "元に戻せません")) << problem;
        // A refused folder is not read either: the list stays empty instead of following the link
        // or failing on the file.
        EXPECT_TRUE(ListJournals().empty());
        // Nothing written anywhere, and no mode changed through the link.
        EXPECT_TRUE(!std::filesystem::exists(dir.At("elsewhere")) ||
                    std::filesystem::is_empty(dir.At("elsewhere")));
    }
}

TEST(JournalStorage, AFolderOfAnotherUserIsRefused) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to give a folder to another user";
    }
    const TempFolder dir;
    const ScopedVariable state("XDG_STATE_HOME", dir.At("state"));
    dir.MakeFolder("state/tessaly/runs");
    // Only the runs folder is given away; its parents stay with root, so the owner named in the
    // problem is that of the last folder.
    ASSERT_EQ(chown(dir.At("state/tessaly/runs").c_str(), kOtherUser, kOtherUser), 0);
    std::string problem;
    EXPECT_EQ(JournalWriter::Create(SomeHeader(), problem), nullptr);
    EXPECT_TRUE(Contains(problem, "所有者が別のユーザー")) << problem;
}

// Journal files: whatever lies in the folder or is named on the command
// line, only a regular file of the user's own of a sane size is read, and
// nothing waits for a FIFO or reads a device without end.
TEST(JournalStorage, OnlyRegularFilesOfTheUsersOwnAreRead) {
    const TempFolder dir;
    const ScopedVariable state("XDG_STATE_HOME", dir.At("state"));
    std::string problem;
    std::unique_ptr<JournalWriter> writer = JournalWriter::Create(SomeHeader(), problem);
    ASSERT_NE(writer, nullptr) << problem;
    writer->End(false);
    // The path is taken while the writer still exists. This valid journal serves as the link's
    // target and as the source of the copy below, so its content cannot be why those are refused.
    const std::string good = writer->Path();
    writer.reset();
    const std::string runs = JournalFolder();
    // A name in the program's own form, so that the kind of file and not its name decides. Three
    // cases use it in turn.
    const std::string name = "run-00000000000000000001-1.journal";

    struct Case {
        const char* what;
        std::function<std::string()> make;  // gives the path to read
        const char* problem;
    };
    const std::vector<Case> cases = {
        {"a FIFO",
         [&] {
             const std::string path = runs + "/" + name;
             // Opening a FIFO for reading normally blocks until a writer comes, and none does
             // here: a reader that opened it plainly would hang the test.
             mkfifo(path.c_str(), 0600);
             return path;
         },
         "通常のファイルではありません"},
        {"a link to a journal",
         [&] {
             const std::string path = runs + "/" + name;
             symlink(good.c_str(), path.c_str());
             return path;
         },
         "シンボリックリンク"},
        {"a device that reads without end",
         [] {
             // /dev/full reads as /dev/zero does; either may be missing in a sandbox.
             for (const char* device : {"/dev/zero", "/dev/full"}) {
                 if (access(device, R_OK) == 0) {
                     return std::string(device);
                 }
             }
             return std::string();
         },
         "通常のファイルではありません"},
        {"a file too large to be a journal",
         [&] {
             const std::string path = runs + "/" + name;
             const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
             // One byte over the limit. Extending by ftruncate writes no data, so the size is
             // reached without filling the disk on file systems with sparse files.
             static_cast<void>(ftruncate(fd, kMaxJournalBytes + 1));
             close(fd);
             return path;
         },
         "大きすぎます"},
        {"a file of another user",
         [&] {
             if (geteuid() != 0) {
                 return std::string();
             }
             // Lies outside the runs folder, as a journal named on the command line may, and
             // differs from the good one in its owner.
             const std::string path = dir.At("planted.journal");
             std::filesystem::copy_file(good, path);
             static_cast<void>(chown(path.c_str(), kOtherUser, kOtherUser));
             return path;
         },
         "所有者が別のユーザー"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = c.make();
        if (path.empty()) {
            continue;  // only root can give a file away; no such device here
        }
        const Journal journal = ReadJournal(path);
        EXPECT_FALSE(journal.headerOk);
        EXPECT_TRUE(Contains(journal.problem, c.problem)) << journal.problem;
        EXPECT_FALSE(JournalInUse(path));
        EXPECT_EQ(JournalWriter::Append(path), nullptr);
        // Removes the file so that the next case can make its own under the same name; mkfifo,
        // symlink and O_EXCL all fail on an existing one. The check on the path keeps a run as
        // root from deleting the device node.
        if (path.starts_with(dir.Path())) {
            unlink(path.c_str());
        }
    }
    // The control: the link's removal left its target alone, and a proper journal is still read.
    EXPECT_TRUE(ReadJournal(good).headerOk);
}

TEST(JournalStorage, OnlyTheProgramsOwnNamesAreListedAndPruned) {
    const TempFolder dir;
    const ScopedVariable state("XDG_STATE_HOME", dir.At("state"));
    // Each name misses the form in one way: no "run-" at the start, a leading dot, a number
    // without its zeros, nothing after the second dash, or something after ".journal".
    const std::vector<std::string> strangers = {
        "zzz.journal", ".run-00000000000000000001-1.journal", "run-1-1.journal",
        "run-00000000000000000001-.journal", "run-00000000000000000001-1.journal.bak"};
    dir.MakeFolder("state/tessaly/runs");
    // Sets the mode whatever the umask, since a folder that others may write would be refused
    // before any name was looked at.
    chmod(dir.At("state/tessaly/runs").c_str(), 0700);
    for (const std::string& name : strangers) {
        dir.MakeFile("state/tessaly/runs/" + name, "not ours");
    }
    std::string last;
    // Two journals more than are kept, so the two surplus ones must be pruned along the way.
    for (int k = 0; k < JournalWriter::kKeptJournals + 2; ++k) {
        std::string problem;
        std::unique_ptr<JournalWriter> writer = JournalWriter::Create(SomeHeader(), problem);
        ASSERT_NE(writer, nullptr) << problem;
        writer->End(false);
        last = writer->Path();
    }
    const std::vector<std::string> listed = ListJournals();
    // The exact count shows both that pruning happened and that none of the five strangers is
    // listed.
    EXPECT_EQ(listed.size(), static_cast<std::size_t>(JournalWriter::kKeptJournals));
    // The newest journal comes last in the list, and pruning has not taken it.
    EXPECT_EQ(listed.back(), last);
    for (const std::string& name : strangers) {
        EXPECT_TRUE(std::filesystem::exists(dir.At("state/tessaly/runs/" + name))) << name;
    }
}

}  // namespace
}  // namespace tessaly
