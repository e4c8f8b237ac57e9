// Nothing a run replaces is lost: a replaced file goes to the desktop's
// trash with its .trashinfo, and undo puts it back.

#include "trash.h"

#include <fcntl.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "batch_run.h"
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

UndoReport UndoNewest() {
    UndoPlan plan = PlanUndo(NewestUndoableJournal().value_or(""));
    EXPECT_EQ(plan.refusal, "");
    test::NoProgress progress;
    return UndoRun(plan, progress);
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
         "直前の実行を元に戻しますか？\n2個のコピーを削除します\n1個の置き換えたファイルを元に戻し"
         "ます"},
        {"the list replaces the user's file.txt",
         {{"s/a.jpg", "new a"}, {"d/file.txt", "the user's notes"}},
         true,
         {"file.txt=the user's notes"},
         "直前の実行を元に戻しますか？\n1個のコピーを削除します\n1個の置き換えたファイルを元に戻し"
         "ます"},
        {"a name already in the trash",
         {{"s/a.jpg", "new a"}, {"d/IMG1.jpg", "old"}, {"t/IMG1.jpg", "trashed before"}},
         false,
         {"IMG1.2.jpg=old", "IMG1.jpg=trashed before"},
         "直前の実行を元に戻しますか？\n1個のコピーを削除します\n1個の置き換えたファイルを元に戻し"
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

        EXPECT_EQ(UndoQuestion(PlanUndo(NewestUndoableJournal().value_or(""))), c.question);
        const UndoReport undone = UndoNewest();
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

}  // namespace
}  // namespace tessaly
