// What a run learns before it writes anything, so that its dry run tells the
// truth: folders it cannot make or write into, the list file's place, the
// free space of its destinations; and a run that stops before its first
// file leaves the destinations as they were.

#include "foresee_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "batch_run.h"
#include "permission_guard.h"
#include "run_helpers.h"
#include "run_journal.h"
#include "state_home.h"
#include "temp_folder.h"

namespace tessaly {
namespace {

using test::FolderTree;
using test::TempFolder;

// Both moments lie in the middle of their year, so "%Y" gives 2023 and 2024 in whatever time zone
// the tests run.
constexpr time_t k2023 = 1690000000;  // 2023-07-22
constexpr time_t k2024 = 1720000000;  // 2024-07-03

// A copy of s/ (one picture of 2023, one of 2024) into d/.
RunOptions Copying(const TempFolder& dir) {
    // Source and destination share one temporary folder, hence one disk; the case that moves the
    // huge file relies on that.
    RunOptions options;
    options.sourceFolder = dir.At("s");
    options.destFolder = dir.At("d");
    options.pattern = "*";
    options.prefix = "IMG";
    options.digits = 2;
    options.sortMode = SortMode::SortByDate;
    return options;
}

// The two pictures then need d/2023 and d/2024, so a case can block one folder and leave the other
// free.
RunOptions ByYear(const TempFolder& dir) {
    RunOptions options = Copying(dir);
    options.dateFolders = true;
    options.datePattern = "%Y";
    return options;
}

// A file as large as the free space of its disk and more, that takes no
// room (its bytes are a hole).
void MakeHugeFile(const std::string& path) {
    struct statvfs vfs {};
    ASSERT_EQ(statvfs(ParentFolder(path).value_or("/").c_str(), &vfs), 0);
    // The extra GiB keeps the file too large even if some space is freed before the check. With
    // 1000 free blocks of 4096 bytes the size is 4096000 + 1073741824 = 1077837824 bytes.
    const auto size = static_cast<off_t>(vfs.f_bavail * vfs.f_frsize + (off_t{1} << 30));
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    // Lengthening the file writes no data, so this succeeds on a disk that could not hold that
    // many bytes, given a file system with sparse files.
    ASSERT_EQ(ftruncate(fd, size), 0);
    close(fd);
}

// Each case gets a new folder tree, puts its obstacle there with setUp and calls PrepareRun
// without RunBatch. The refusal must match word for word, and an empty one means that the run may
// start. The trees of d/ and b/ are compared before and after, so a check that tries a folder out
// and leaves it behind fails here.
TEST(ForeseeRun, TheDryRunRefusesWhatTheRunWouldMeet) {
    struct Case {
        const char* what;
        std::function<void(const TempFolder&)> setUp;
        std::function<RunOptions(const TempFolder&)> options;
        // The refusal expected, with "<name>" standing for the temporary folder.
        std::string refusal;
        bool readOnly = false;  // ... with the permission bits binding, also for root
    };
    // The usual Linux file systems allow 255 bytes in one name, so 300 is too long by itself,
    // before a year makes it 304.
    const std::string tooLong(300, 'x');
    const std::string inTheWay = "同じ名前のファイルまたはフォルダが既にあります";
    const std::string denied = "アクセスが拒否されました";
    const Case cases[] = {
        {"a file where a folder by date goes",
         [](const TempFolder& dir) { dir.MakeFile("d/2024", "not a folder"); }, ByYear,
         "日付ごとのフォルダ <>/d/2024 を作成できません: " + inTheWay},
        {"a destination reached through a link",
         [](const TempFolder& dir) {
             dir.MakeFile("d/2024", "not a folder");
             // The destination itself may be a link: the refusal is about the folder 2024 below
             // it, and it names the path as the options give it, link/2024 and not d/2024.
             std::filesystem::create_directory_symlink(dir.At("d"), dir.At("link"));
         },
         [](const TempFolder& dir) {
             RunOptions options = ByYear(dir);
             options.destFolder = dir.At("link");
             return options;
         },
         "日付ごとのフォルダ <>/link/2024 を作成できません: " + inTheWay},
        {"a link where a folder by date goes",
         [](const TempFolder& dir) {
             dir.MakeFolder("elsewhere");
             // Unlike the destination, a folder by date may not be a link, even one that leads to
             // an existing folder: the pictures of 2023 would land in elsewhere/, outside d/.
             std::filesystem::create_directory_symlink(dir.At("elsewhere"), dir.At("d/2023"));
         },
         ByYear, "日付ごとのフォルダ <>/d/2023 を作成できません: " + inTheWay},
        {"a folder by date whose name is too long", [](const TempFolder&) {},
         [tooLong](const TempFolder& dir) {
             RunOptions options = ByYear(dir);
             // Both years give a name that is too long; the refusal expected names the one of
             // 2023.
             options.datePattern = tooLong + "%Y";
             return options;
         },
         "日付ごとのフォルダ <>/d/" + tooLong + "2023 を作成できません: ファイル名が長すぎます"},
        {"a new folder whose name is too long", [](const TempFolder&) {},
         [tooLong](const TempFolder& dir) {
             RunOptions options = Copying(dir);
             options.newFolder = true;
             options.newFolderName = tooLong;
             return options;
         },
         "新規フォルダを作成できません\nファイル名が長すぎます"},
        {"folders by date below a new folder, one name too long", [](const TempFolder&) {},
         [tooLong](const TempFolder& dir) {
             RunOptions options = ByYear(dir);
             options.newFolder = true;
             options.newFolderName = "new";
             // Neither d/new nor d/new/2023 exists at this point, and the dry run must not leave
             // them behind, yet the name that is too long is in the third level.
             options.datePattern = "%Y/" + tooLong;
             return options;
         },
         "日付ごとのフォルダ <>/d/new/2023/" + tooLong +
             " を作成できません: ファイル名が長すぎます"},
        {"a destination that may not be written",
         [](const TempFolder& dir) { chmod(dir.At("d").c_str(), 0555); }, Copying,
         "フォルダ <>/d に書き込めません: " + denied, true},
        {"a folder by date made in a destination that may not be written",
         [](const TempFolder& dir) { chmod(dir.At("d").c_str(), 0555); }, ByYear,
         "日付ごとのフォルダ <>/d/2023 を作成できません: " + denied, true},
        {"a second destination that may not be written",
         [](const TempFolder& dir) {
             dir.MakeFolder("b");
             chmod(dir.At("b").c_str(), 0555);
         },
         [](const TempFolder& dir) {
             RunOptions options = Copying(dir);
             options.backup = true;
             options.backupFolder = dir.At("b");
             return options;
         },
         "フォルダ <>/b に書き込めません: " + denied, true},
        {"a folder where the list file goes",
         [](const TempFolder& dir) { dir.MakeFolder("d/file.txt"); },
         [](const TempFolder& dir) {
             RunOptions options = Copying(dir);
             options.writeList = true;
             return options;
         },
         "file.txt open err !\n" + inTheWay},
        {"a file of the run named as the list",
         [](const TempFolder& dir) { dir.MakeFile("s/file.txt", "t"); },
         [](const TempFolder& dir) {
             RunOptions options = Copying(dir);
             // Without renaming, the file would arrive as d/file.txt, the very place of the list.
             // The pattern leaves it as the one file of the run, so nothing else can cause the
             // refusal.
             options.renameEnabled = false;
             options.pattern = "file.txt";
             options.writeList = true;
             return options;
         },
         "この実行で転送するファイルに file.txt があるため、一覧を書き込めません"},
        {"a copy larger than the free space of its disk",
         [](const TempFolder& dir) { MakeHugeFile(dir.At("s/huge.jpg")); },
         [](const TempFolder& dir) {
             // A clone shares its blocks with the source and needs hardly any room, so a run free
             // to clone could rightly accept this file. Verifying rules that out and makes the
             // free space count.
             RunOptions options = Copying(dir);
             options.verify = true;  // read back, never a clone
             return options;
         },
         "<>/d の空き容量が足りません"},
        // Moved within its disk, a file takes no more room.
        {"a move of that file within its disk",
         [](const TempFolder& dir) { MakeHugeFile(dir.At("s/huge.jpg")); },
         [](const TempFolder& dir) {
             RunOptions options = Copying(dir);
             options.mode = RunMode::Move;
             return options;
         },
         ""},
        {"folders by date that are there already",
         [](const TempFolder& dir) { dir.MakeFolder("d/2024"); }, ByYear, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::StateHome state;
        TempFolder dir;
        dir.MakeFile("s/a.jpg", "a", k2023);
        dir.MakeFile("s/b.jpg", "b", k2024);
        dir.MakeFolder("d");
        dir.MakeFolder("b");
        // The obstacle comes after the common tree, because some cases take the write permission
        // from d/ or b/, which must exist by then.
        c.setUp(dir);
        // The destinations only: a huge file is not read.
        const auto destinations = [&] {
            return std::vector<std::vector<std::string>>{FolderTree(dir.At("d")),
                                                         FolderTree(dir.At("b"))};
        };
        const auto before = destinations();
        std::string refusal;
        // Kept as a callable so that it can run directly or under RunWherePermissionsBind; the
        // refusal comes out through the captured reference. Purpose::Run is also what the next
        // test passes before its RunBatch, so these are the refusals of a real run.
        const auto prepare = [&] {
            FileCatalog catalog;
            refusal = PrepareRun(catalog, c.options(dir), Purpose::Run).refusal;
        };
        // Root passes over the permission bits, so without this a folder with mode 0555 would
        // still be writable and no refusal would come.
        if (c.readOnly) {
            if (!test::RunWherePermissionsBind(prepare)) {
                GTEST_SKIP() << "permission bits cannot be made to bind here";
            }
        } else {
            prepare();
        }
        std::string expected = c.refusal;
        // Puts the temporary folder's path, new for each case, in place of every "<>". The search
        // starts from the front each time, so that path must not contain "<>" itself.
        for (std::size_t at; (at = expected.find("<>")) != std::string::npos;) {
            expected.replace(at, 2, dir.Path());
        }
        if (c.refusal.ends_with("の空き容量が足りません")) {
            // rfind from position 0 can match at the very start and nowhere else, so this asks
            // whether the refusal begins with the expected text; what follows it is left open.
            EXPECT_EQ(refusal.rfind(expected, 0), 0u) << refusal;
        } else {
            EXPECT_EQ(refusal, expected);
        }
        EXPECT_EQ(destinations(), before) << "a dry run writes nothing";
        // Gives d/ its write permission back while the temporary folder still exists, for the
        // cases that took it away.
        chmod(dir.At("d").c_str(), 0755);
    }
}

// What changed between the preparation and the run can still stop it
// before its first file: the folders it made go again, and it says so.
TEST(ForeseeRun, ARunStoppedBeforeItsFirstFileTakesItsFoldersBack) {
    struct Case {
        const char* what;
        bool backup;          // the second destination b/ meets the file in the way
        const char* refusal;  // after "日付ごとのフォルダ <in the way> を作成できません: "
    };
    // With d/2024 blocked, d/2023 is the folder to take back. With b/2024 blocked, d/2023 and
    // d/2024 were made before the failure, so the cleanup has to reach across both destinations.
    const Case cases[] = {
        {"in the destination", false, "フォルダではありません\n作成したフォルダは削除しました。"},
        {"in the second destination, after the destination's folders", true,
         "フォルダではありません\n作成したフォルダは削除しました。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::StateHome state;
        TempFolder dir;
        dir.MakeFile("s/a.jpg", "a", k2023);
        dir.MakeFile("s/b.jpg", "b", k2024);
        dir.MakeFolder("d");
        dir.MakeFolder("b");
        RunOptions options = ByYear(dir);
        options.backup = c.backup;
        options.backupFolder = dir.At("b");
        FileCatalog catalog;
        PreparedRun prepared = PrepareRun(catalog, options, Purpose::Run);
        // The preparation has to succeed, or the test would show a refusal of the dry run instead
        // of a stop in RunBatch.
        ASSERT_EQ(prepared.refusal, "");
        const char* inTheWay = c.backup ? "b/2024" : "d/2024";
        // Placed after PrepareRun has found the way free, so RunBatch is the first to meet it. Its
        // message says that this is not a folder, where the dry run reports a name already taken.
        dir.MakeFile(inTheWay, "came meanwhile");

        test::NoProgress progress;
        const BatchReport report = RunBatch(catalog, prepared, progress);
        EXPECT_EQ(report.refusal,
                  "日付ごとのフォルダ " + dir.At(inTheWay) + " を作成できません: " + c.refusal);
        // The whole tree, with folders ending in "/" and files as path=content: both sources are
        // untouched, the file in the way keeps its bytes, and no folder of 2023 is left.
        std::vector<std::string> expected = {
            "b/", "d/", "s/", "s/a.jpg=a", "s/b.jpg=b", std::string(inTheWay) + "=came meanwhile"};
        // The file in the way belongs right after its folder, "d/2024=..." between "d/" and "s/",
        // so the list is sorted to match the order of FolderTree.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(FolderTree(dir.Path()), expected);
        EXPECT_EQ(report.journal, "");
        EXPECT_TRUE(ListJournals().empty()) << "a run that could not start keeps no journal";
    }
}

}  // namespace
}  // namespace tessaly
