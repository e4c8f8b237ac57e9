// Nothing a run replaces is lost: a replaced file goes to the desktop's
// trash with its .trashinfo, and undo puts it back.

#include "trash.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "batch_run.h"
#include "permission_guard.h"
#include "run_helpers.h"
#include "run_undo.h"
#include "state_home.h"
#include "temp_folder.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

using test::FolderTree;
using test::ReadFile;
using test::TempFolder;

RunOptions CopyInto(const TempFolder& dir, bool listFile) {
    RunOptions options;
    options.sourceFolder = dir.At("s");
    options.destFolder = dir.At("d");
    options.pattern = "*";
    options.prefix = "IMG";
    options.digits = 1;
    options.writeList = listFile;
    return options;
}

TEST(ReplacedFiles, GoToTheTrashAndComeBackWithUndo) {
    struct Case {
        const char* what;
        std::vector<test::FileSpec> files;
        bool listFile;
        std::vector<std::string> trashed;  // files/ of the trash after the run
        std::string question;
    };
    const Case cases[] = {
        {"a copy replaces a file",
         {{"s/a.jpg", "new a"}, {"s/b.jpg", "new b"}, {"d/IMG1.jpg", "old"}},
         false,
         {"IMG1.jpg=old"},
         "2個のコピーを削除します\n1個の置き換えたファイルを元に戻し"
         "ます"},
        {"the list replaces the user's file.txt",
         {{"s/a.jpg", "new a"}, {"d/file.txt", "the user's notes"}},
         true,
         {"file.txt=the user's notes"},
         "1個のコピーを削除します\n1個の置き換えたファイルを元に戻し"
         "ます"},
        {"a name already in the trash",
         {{"s/a.jpg", "new a"}, {"d/IMG1.jpg", "old"}, {"t/IMG1.jpg", "trashed before"}},
         false,
         {"IMG1.2.jpg=old", "IMG1.jpg=trashed before"},
         "1個のコピーを削除します\n1個の置き換えたファイルを元に戻し"
         "ます"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::StateHome state;
        TempFolder dir;
        test::MakeFiles(dir, c.files);
        const std::string trash = HomeTrash();
        ASSERT_TRUE(trash.starts_with(state.Path())) << trash;
        if (std::filesystem::exists(dir.At("t"))) {
            std::filesystem::create_directories(trash + "/files");
            std::filesystem::rename(dir.At("t/IMG1.jpg"), trash + "/files/IMG1.jpg");
        }
        const std::vector<std::string> before = FolderTree(dir.Path());

        const BatchReport report = test::RunConfirmed(CopyInto(dir, c.listFile));
        EXPECT_TRUE(report.transfer.failures.empty());
        EXPECT_TRUE(report.listError.empty()) << report.listError;
        EXPECT_EQ(FolderTree(trash + "/files"), c.trashed);
        // The trash knows where the old file came from, as a file manager reads it.
        const std::string name = c.trashed.front().substr(0, c.trashed.front().find('='));
        const std::string info = ReadFile(trash + "/info/" + name + ".trashinfo");
        EXPECT_TRUE(info.starts_with("[Trash Info]\nPath=" + dir.Path() + "/d/")) << info;
        EXPECT_NE(info.find("\nDeletionDate="), std::string::npos) << info;

        // The question names the run, then what it will do.
        const std::string question = UndoQuestion(PlanUndo(NewestUndoableJournal().value_or("")));
        EXPECT_EQ(question.substr(question.find('\n') + 1),
                  dir.At("s") + " → " + dir.At("d") + "\n" + c.question);
        const TransferReport undone = test::UndoNewest();
        EXPECT_TRUE(undone.failures.empty()) << DescribeUndo(undone);
        EXPECT_EQ(DescribeUndo(undone), "元に戻しました");
        EXPECT_EQ(FolderTree(dir.Path()), before);
        EXPECT_EQ(FolderTree(trash + "/info"), std::vector<std::string>{})
            << "the .trashinfo goes with the file";
    }
}

// A path is written into the .trashinfo with every byte outside the plain
// characters as %XX, so that any name can be found again.
TEST(ReplacedFiles, TheTrashInfoEscapesThePath) {
    const test::StateHome state;
    TempFolder dir;
    dir.MakeFile("d/a b%\xff.jpg", "old");
    const UniqueFd folder(open(dir.At("d").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    KeptFile kept;
    ASSERT_EQ(KeepReplacedFile(folder.Get(), dir.At("d"), "a b%\xff.jpg", kept), 0);
    EXPECT_EQ(kept.path, HomeTrash() + "/files/a b%\xff.jpg");
    EXPECT_TRUE(ReadFile(kept.info).starts_with("[Trash Info]\nPath=" + dir.Path() +
                                                "/d/a%20b%25%FF.jpg\n"));
    ASSERT_EQ(PutKeptFileBack(kept, dir.At("d/a b%\xff.jpg")), 0);
    EXPECT_EQ(ReadFile(dir.At("d/a b%\xff.jpg")), "old");
    EXPECT_FALSE(std::filesystem::exists(kept.info));
}

// Whether any page of the file at path is in the page cache; nullopt when
// that cannot be told.
std::optional<bool> AnyPageCached(const std::string& path) {
    const UniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (!fd.Valid() || fstat(fd.Get(), &st) != 0 || st.st_size == 0) {
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    void* map = mmap(nullptr, size, PROT_READ, MAP_SHARED, fd.Get(), 0);
    if (map == MAP_FAILED) {
        return std::nullopt;
    }
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> resident((size + page - 1) / page);
    const bool told = mincore(map, size, resident.data()) == 0;
    munmap(map, size);
    if (!told) {
        return std::nullopt;
    }
    for (const unsigned char pageState : resident) {
        if ((pageState & 1) != 0) {
            return true;
        }
    }
    return false;
}

// Writes the file at path to the disk and reads it back, so that all of it is
// cached and none of it is waiting to be written.
void WrittenOutAndCached(const std::string& path) {
    const UniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(fd.Valid());
    ASSERT_EQ(fsync(fd.Get()), 0);
    ReadFile(path);
    ASSERT_EQ(AnyPageCached(path), true) << path;
}

// A file that goes to the trash gives its cached pages back at once, so that
// the copy taking its name reuses them, as a copy over the file would,
// instead of taking as much memory again.
TEST(ReplacedFiles, LeaveTheirCachedPagesToTheCopyThatTakesTheirName) {
    const test::StateHome state;
    TempFolder dir;
    const std::string content(1 << 20, 'x');
    // Files in memory only (tmpfs) keep their pages whatever is asked.
    dir.MakeFile("probe", content);
    WrittenOutAndCached(dir.At("probe"));
    {
        const UniqueFd probe(open(dir.At("probe").c_str(), O_RDONLY | O_CLOEXEC));
        ASSERT_EQ(posix_fadvise(probe.Get(), 0, 0, POSIX_FADV_DONTNEED), 0);
    }
    if (AnyPageCached(dir.At("probe")) != false) {
        GTEST_SKIP() << "the file system of " << dir.Path() << " keeps the pages of its files";
    }

    dir.MakeFile("d/IMG1.jpg", content);
    WrittenOutAndCached(dir.At("d/IMG1.jpg"));
    const UniqueFd folder(open(dir.At("d").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    KeptFile kept;
    ASSERT_EQ(KeepReplacedFile(folder.Get(), dir.At("d"), "IMG1.jpg", kept), 0);
    EXPECT_EQ(kept.path, HomeTrash() + "/files/IMG1.jpg");
    EXPECT_EQ(AnyPageCached(kept.path), false);
    EXPECT_EQ(ReadFile(kept.path), content);
}

// Whatever stands at a replaced name goes to the trash whole, and nothing
// there can stop the run: not a file whose content is not on the disk yet,
// not a named pipe (which an opening for reading would wait on for a
// writer), not a file nobody may read.
TEST(ReplacedFiles, GoToTheTrashWhateverTheyAre) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        bool readable;  // whether the run may read it
        std::string content;
    };
    const std::string unwritten(256 << 10, 'u');
    const Case cases[] = {
        {"a file not yet on the disk",
         [&](const std::string& path) {
             const UniqueFd fd(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
             ASSERT_EQ(write(fd.Get(), unwritten.data(), unwritten.size()),
                       static_cast<ssize_t>(unwritten.size()));
         },
         true, unwritten},
        {"a named pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         true, ""},
        {"a file nobody may read",
         [](const std::string& path) {
             const UniqueFd fd(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
             ASSERT_EQ(write(fd.Get(), "secret", 6), 6);
             ASSERT_EQ(fchmod(fd.Get(), 0), 0);
         },
         false, "secret"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::StateHome state;
        TempFolder dir;
        dir.MakeFolder("d");
        c.make(dir.At("d/IMG1.jpg"));
        struct stat before {};
        ASSERT_EQ(lstat(dir.At("d/IMG1.jpg").c_str(), &before), 0);
        const UniqueFd folder(open(dir.At("d").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        KeptFile kept;
        int error = -1;
        const auto keep = [&] {
            alarm(60);  // a wait for a writer ends the test rather than hanging it
            error = KeepReplacedFile(folder.Get(), dir.At("d"), "IMG1.jpg", kept);
            alarm(0);
        };
        if (c.readable) {
            keep();
        } else if (!test::RunWherePermissionsBind(keep)) {
            keep();  // the capabilities stay: the file is readable after all
        }
        ASSERT_EQ(error, 0);
        EXPECT_FALSE(std::filesystem::exists(dir.At("d/IMG1.jpg")));
        struct stat after {};
        ASSERT_EQ(lstat(kept.path.c_str(), &after), 0) << kept.path;
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        if (S_ISREG(after.st_mode)) {
            ASSERT_EQ(chmod(kept.path.c_str(), 0600), 0);
            EXPECT_EQ(ReadFile(kept.path), c.content);
        }
    }
}

}  // namespace
}  // namespace tessaly
