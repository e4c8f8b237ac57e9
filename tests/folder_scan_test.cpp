#include "folder_scan.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalog_helpers.h"
#include "deep_tree.h"
#include "permission_guard.h"
#include "temp_folder.h"

namespace tessaly {
namespace {

using test::DeepChain;
using test::NamesOf;
using test::RunWherePermissionsBind;
using test::TempFolder;

std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// The subfolder names of a folder in the order the file system delivers them.
std::vector<std::string> SubfoldersInSearchOrder(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_type == DT_DIR && std::strcmp(entry->d_name, ".") != 0 &&
            std::strcmp(entry->d_name, "..") != 0) {
            names.emplace_back(entry->d_name);
        }
    }
    closedir(dir);
    return names;
}

// Sets TZ for one test and puts the old value back.
class TimeZoneGuard {
public:
    explicit TimeZoneGuard(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            m_saved = old;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZoneGuard() {
        if (m_saved) {
            setenv("TZ", m_saved->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> m_saved;
};

TEST(ListFolder, TakesOnlyRegularFilesThatMatch) {
    TempFolder dir;
    dir.MakeFile("a.jpg", "x");
    dir.MakeFile("B.JPG");
    dir.MakeFile(".hidden.jpg");
    dir.MakeFile("c.txt");
    dir.MakeFile("x.jpg/inside.jpg");  // a folder whose name matches
    ASSERT_EQ(mkfifo(dir.At("fifo.jpg").c_str(), 0600), 0);
    ASSERT_EQ(symlink("a.jpg", dir.At("link.jpg").c_str()), 0);
    ASSERT_EQ(symlink("missing.jpg", dir.At("dangling.jpg").c_str()), 0);
    ASSERT_EQ(symlink("x.jpg", dir.At("folderlink.jpg").c_str()), 0);
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = dir.At("socket.jpg");
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    // Times left for later take the same files: only the link is looked up then.
    for (const FileTimes times : {FileTimes::Now, FileTimes::Later}) {
        SCOPED_TRACE(times == FileTimes::Now ? "times now" : "times later");
        FileCatalog catalog;
        EXPECT_EQ(ScanFolder(catalog, dir.Path(), "*.jpg", 0, false, times), 3);
        EXPECT_EQ(Sorted(NamesOf(catalog)),
                  (std::vector<std::string>{"B.JPG", "a.jpg", "link.jpg"}));
        EXPECT_EQ(catalog.entries.size(), 3u);
        EXPECT_TRUE(catalog.problems.empty());  // a dangling link is nothing left behind
        for (const FileEntry& entry : catalog.entries) {
            EXPECT_EQ(entry.folder, dir.Path());
            EXPECT_EQ(entry.destName, entry.name);
            const bool looked = times == FileTimes::Now || entry.name == "link.jpg";
            EXPECT_EQ(entry.modified.size(), looked ? 19u : 0u) << entry.name;
            EXPECT_EQ(entry.identity != 0, looked) << entry.name;
        }
    }
    close(sock);
}

TEST(ListFolder, PatternsSelectFiles) {
    TempFolder dir;
    test::MakeFiles(
        dir,
        {{"a.jpg"}, {"b.JPG"}, {"c.jpeg"}, {"d.png"}, {"e"}, {".profile"}, {"._a.jpg"}, {"x.mp4"}});
    struct Case {
        ScanPatterns pattern;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // Hidden files only where the pattern itself begins with a dot.
        {"*", {"a.jpg", "b.JPG", "c.jpeg", "d.png", "e", "x.mp4"}},
        {"*.jpg", {"a.jpg", "b.JPG"}},
        {"*.", {}},
        {"?", {"e"}},
        {"*.p*", {"d.png"}},
        {".*", {"._a.jpg", ".profile"}},
        {".p*", {".profile"}},
        {"", {}},
        {"../*", {}},
        {"*/a.jpg", {}},
        // Several patterns: a file matching any of them, once.
        {ScanPatterns({"*.jpg", "*.JPEG", "*.mp4", "*.jpg"}),
         {"a.jpg", "b.JPG", "c.jpeg", "x.mp4"}},
        {ScanPatterns({"*.png", ".*"}), {"._a.jpg", ".profile", "d.png"}},
        {ScanPatterns({"", "a/b", "e"}), {"e"}},
        {ScanPatterns(std::vector<std::string>{}), {}},
    };
    for (const Case& c : cases) {
        FileCatalog catalog;
        EXPECT_EQ(ScanFolder(catalog, dir.Path(), c.pattern, 0),
                  static_cast<std::int32_t>(c.expected.size()))
            << c.pattern;
        EXPECT_EQ(Sorted(NamesOf(catalog)), c.expected) << c.pattern;
    }
}

TEST(ScanFolder, WalksSubfoldersFirstInSearchOrder) {
    // R holds r1 and the folders A and B; A holds a1 and C with c1; B holds b1.
    TempFolder dir;
    dir.MakeFile("R/r1");
    dir.MakeFile("R/A/a1");
    dir.MakeFile("R/A/C/c1");
    dir.MakeFile("R/B/b1");
    const std::string root = dir.At("R");

    FileCatalog catalog;
    ASSERT_EQ(ScanFolder(catalog, root, "*", 1), 4);
    const std::vector<std::string> order = SubfoldersInSearchOrder(root);
    const std::vector<std::string> expected =
        order.front() == "A" ? std::vector<std::string>{"c1", "a1", "b1", "r1"}
                             : std::vector<std::string>{"b1", "c1", "a1", "r1"};
    EXPECT_EQ(NamesOf(catalog), expected);
    for (const FileEntry& entry : catalog.entries) {
        const std::string expectedFolder = entry.name == "r1"   ? root
                                           : entry.name == "a1" ? root + "/A"
                                           : entry.name == "c1" ? root + "/A/C"
                                                                : root + "/B";
        EXPECT_EQ(entry.folder, expectedFolder) << entry.name;
    }
}

TEST(ScanFolder, KeepsTheFolderTextAsGiven) {
    TempFolder dir;
    dir.MakeFile("top.jpg");
    dir.MakeFile("sub/low.jpg");
    FileCatalog catalog;
    ASSERT_EQ(ScanFolder(catalog, dir.Path() + "/", "*.jpg", 1), 2);
    EXPECT_EQ(catalog.At(0).folder, dir.Path() + "/sub");
    EXPECT_EQ(catalog.At(1).folder, dir.Path() + "/");
}

TEST(ScanFolder, EntersMatchingFoldersButNoFolderLinks) {
    TempFolder dir;
    dir.MakeFile("x.jpg/inner.jpg");
    dir.MakeFile("own.jpg");
    // A link back to the folder itself would make an endless walk if followed.
    ASSERT_EQ(symlink(dir.Path().c_str(), dir.At("loop").c_str()), 0);
    ASSERT_EQ(symlink(dir.At("x.jpg").c_str(), dir.At("again.jpg").c_str()), 0);
    FileCatalog catalog;
    ASSERT_EQ(ScanFolder(catalog, dir.Path(), "*.jpg", 1), 2);
    EXPECT_EQ(NamesOf(catalog), (std::vector<std::string>{"inner.jpg", "own.jpg"}));
}

TEST(ScanFolder, LeavesCardClutterOutUnlessThePatternAsksForHiddenNames) {
    // What cameras, phones and other systems leave on a card beside the pictures.
    TempFolder dir;
    test::MakeFiles(dir, {{"DCIM/100CANON/IMG_0001.JPG"},
                          {"DCIM/100CANON/._IMG_0001.JPG"},
                          {"DCIM/.thumbnails/IMG_0001.jpg"},
                          {".Trashes/501/old.jpg"},
                          {".Spotlight-V100/Store-V2/x"},
                          {"phone/.hidden.jpg"},
                          {"phone/PXL_1.jpg"}});
    struct Case {
        ScanPatterns pattern;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"*", {"IMG_0001.JPG", "PXL_1.jpg"}},
        {"*.jpg", {"IMG_0001.JPG", "PXL_1.jpg"}},
        // A pattern that begins with a dot asks for hidden files and folders.
        {".*", {"._IMG_0001.JPG", ".hidden.jpg"}},
        {ScanPatterns({"*.jpg", ".*"}),
         {"._IMG_0001.JPG", ".hidden.jpg", "IMG_0001.JPG", "IMG_0001.jpg", "PXL_1.jpg", "old.jpg"}},
    };
    for (const Case& c : cases) {
        FileCatalog catalog;
        ScanFolder(catalog, dir.Path(), c.pattern, 1);
        EXPECT_EQ(Sorted(NamesOf(catalog)), c.expected) << c.pattern;
        EXPECT_TRUE(catalog.problems.empty()) << c.pattern;
    }
}

TEST(ScanFolder, FindsNothingWhereThereIsNothingToRead) {
    TempFolder dir;
    dir.MakeFile("a.jpg");
    struct Case {
        std::string folder;
        const char* pattern;
        int recursive;
    };
    const Case cases[] = {
        {dir.At("missing"), "*", 0},
        {dir.At("missing"), "*", 1},
        {dir.At("a.jpg"), "*", 0},  // a file is no folder
        {"", "*", 0},
        {dir.Path(), "", 0},
        {dir.Path(), "", 1},
        {dir.Path(), "*", 2},
        {dir.Path(), "*", -1},
    };
    for (const Case& c : cases) {
        FileCatalog catalog;
        ScanFolder(catalog, dir.Path(), "*", 0);  // something to clear first
        EXPECT_EQ(ScanFolder(catalog, c.folder, c.pattern, c.recursive), 0)
            << c.folder << " " << c.pattern << " " << c.recursive;
        EXPECT_EQ(catalog.count, 0);
        EXPECT_TRUE(catalog.entries.empty());
    }
}

// The paths of the problems a scan recorded, with their errors.
std::vector<std::pair<std::string, int>> ProblemsOf(const FileCatalog& catalog) {
    std::vector<std::pair<std::string, int>> problems;
    for (const ScanProblem& problem : catalog.problems) {
        problems.emplace_back(problem.path, problem.error);
    }
    std::sort(problems.begin(), problems.end());
    return problems;
}

TEST(ScanFolder, RecordsFoldersAndFilesThatMayNotBeRead) {
    TempFolder dir;
    dir.MakeFile("open/a.jpg");
    dir.MakeFile("closed/b.jpg");
    dir.MakeFile("noenter/c.jpg");
    dir.MakeFile("noenter/d.txt");
    ASSERT_EQ(chmod(dir.At("closed").c_str(), 0), 0);
    ASSERT_EQ(chmod(dir.At("noenter").c_str(), 0600), 0);  // listable, not enterable
    // With times left for later too: a folder whose files cannot be looked
    // up lists none of them.
    const bool ran = RunWherePermissionsBind([&] {
        FileCatalog catalog;
        EXPECT_EQ(ScanFolder(catalog, dir.Path(), "*.jpg", 1, false, FileTimes::Later), 1);
        EXPECT_EQ(ProblemsOf(catalog),
                  (std::vector<std::pair<std::string, int>>{{dir.At("closed"), EACCES},
                                                            {dir.At("noenter/c.jpg"), EACCES}}));
        EXPECT_EQ(ScanFolder(catalog, dir.Path(), "*.jpg", 1), 1);
        EXPECT_EQ(catalog.At(0).name, "a.jpg");
        // Only what the pattern would have taken is missed.
        EXPECT_EQ(ProblemsOf(catalog),
                  (std::vector<std::pair<std::string, int>>{{dir.At("closed"), EACCES},
                                                            {dir.At("noenter/c.jpg"), EACCES}}));
        EXPECT_EQ(ScanFolder(catalog, dir.At("closed"), "*", 0), 0);
        EXPECT_EQ(ProblemsOf(catalog),
                  (std::vector<std::pair<std::string, int>>{{dir.At("closed"), EACCES}}));
        EXPECT_EQ(ScanFolder(catalog, dir.At("noenter"), "*", 0), 0);
        EXPECT_EQ(catalog.problems.size(), 2u);
        // A later scan starts without them.
        EXPECT_EQ(ScanFolder(catalog, dir.At("open"), "*", 0), 1);
        EXPECT_TRUE(catalog.problems.empty());
    });
    if (!ran) {
        GTEST_SKIP() << "the kernel does not let a thread give up reading every folder";
    }
}

// Files at twenty depths of a chain of folders 2,000 deep, the deepest far
// past what one path may hold, and a second subfolder deep down that the walk
// comes back up to.
TEST(ScanFolder, ListsEveryFileOfATreeDeeperThanOnePathHolds) {
    TempFolder dir;
    std::vector<int> levels;
    for (int level = 0; level < 2000; level += 105) {
        levels.push_back(level);
    }
    const DeepChain chain(dir.Path(), 2000, "dd", levels);
    ASSERT_GT(chain.PathAt(levels.back()).size(), static_cast<std::size_t>(PATH_MAX));
    {
        const int side = chain.OpenLevel(1500);
        ASSERT_GE(side, 0);
        ASSERT_EQ(mkdirat(side, "side", 0755), 0);
        const int file = openat(side, "side/s.jpg", O_WRONLY | O_CREAT, 0600);
        EXPECT_GE(file, 0);
        close(file);
        close(side);
    }

    FileCatalog catalog;
    ASSERT_EQ(ScanFolder(catalog, dir.Path(), "*.jpg", 1), 21);
    EXPECT_TRUE(catalog.problems.empty()) << catalog.problems[0].path.size();
    std::vector<std::string> expected;
    std::vector<std::string> found;
    for (const int level : levels) {
        expected.push_back(chain.PathAt(level) + "/" + DeepChain::FileName(level));
    }
    expected.push_back(chain.PathAt(1500) + "/side/s.jpg");
    for (std::int32_t i = 0; i < catalog.count; ++i) {
        found.push_back(std::string(catalog.At(i).folder) + "/" + catalog.At(i).name);
    }
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);
    // Subfolders first: the deepest file leads, the top's own comes last.
    EXPECT_EQ(catalog.At(0).name, DeepChain::FileName(levels.back()));
    EXPECT_EQ(catalog.At(catalog.count - 1).name, DeepChain::FileName(0));

    // A folder that deep is a start of its own, with and without its subfolders.
    EXPECT_EQ(ScanFolder(catalog, chain.PathAt(levels.back()), "*.jpg", 0), 1);
    EXPECT_EQ(ScanFolder(catalog, chain.PathAt(1400), "*.jpg", 1), 7);
    EXPECT_TRUE(catalog.problems.empty());
}

TEST(ScanFolder, RecordsTheModificationTime) {
    TimeZoneGuard zone("UTC0");
    TempFolder dir;
    dir.MakeFile("old.jpg", "", 1073293387);  // 2004-01-05 09:03:07 UTC
    FileCatalog catalog;
    ASSERT_EQ(ScanFolder(catalog, dir.Path(), "*", 0), 1);
    EXPECT_EQ(catalog.At(0).modified, "2004/01/05 09:03:07");
    // A time left for later is the same once looked up; nothing else has one.
    dir.MakeFile("sub/x.jpg");
    ASSERT_EQ(symlink("old.jpg", dir.At("link").c_str()), 0);
    EXPECT_EQ(ModifiedTimeIn(dir.Path(), "old.jpg"), "2004/01/05 09:03:07");
    EXPECT_EQ(ModifiedTimeIn(dir.Path(), "link"), "2004/01/05 09:03:07");
    EXPECT_TRUE(ModifiedTimeIn(dir.Path(), "sub").empty());
    EXPECT_TRUE(ModifiedTimeIn(dir.Path(), "missing.jpg").empty());
    EXPECT_TRUE(ModifiedTimeIn(dir.At("missing"), "old.jpg").empty());
}

TEST(ScanFolder, TwoScansOfAnUnchangedFolderAgree) {
    TempFolder dir;
    for (int i = 0; i < 50; ++i) {
        dir.MakeFile("f" + std::to_string(i) + ".jpg", "", 1000000000 + i * 3600);
        dir.MakeFile("sub/g" + std::to_string(i) + ".JPG");
    }
    FileCatalog first;
    FileCatalog second;
    ASSERT_EQ(ScanFolder(first, dir.Path(), "*.jpg", 1), 100);
    ASSERT_EQ(ScanFolder(second, dir.Path(), "*.jpg", 1), 100);
    for (std::int32_t i = 0; i < 100; ++i) {
        EXPECT_EQ(first.At(i).folder, second.At(i).folder);
        EXPECT_EQ(first.At(i).name, second.At(i).name);
        EXPECT_EQ(first.At(i).modified, second.At(i).modified);
    }
}

TEST(ScanFolder, LargeFolderKeepsSearchOrderTimesStampsAndProblems) {
    // Enough files that the lookups go to a second thread in several batches
    // while the folder is read; the reading thread may take some of them.
    TempFolder dir;
    constexpr int kFiles = 30000;
    for (int i = 0; i < kFiles; ++i) {
        dir.MakeFile("f" + std::to_string(i) + (i % 3 == 0 ? ".txt" : ".jpg"), "",
                     1000000000 + i * 977);
    }
    dir.MakeFolder("folder.jpg");
    ASSERT_EQ(symlink("missing", dir.At("dangling.jpg").c_str()), 0);
    // Links that cannot be followed, for a name in them is too long, spread
    // over the folder: each is a file the scan could not look at.
    const std::string tooLong(NAME_MAX + 1, 'x');
    for (int i = 0; i < 40; ++i) {
        ASSERT_EQ(symlink(tooLong.c_str(), dir.At("bad" + std::to_string(i) + ".jpg").c_str()), 0);
    }
    std::vector<std::string> expected;
    std::vector<std::pair<std::string, int>> expectedProblems;
    DIR* search = opendir(dir.Path().c_str());
    while (const dirent* entry = readdir(search)) {
        const std::string name = entry->d_name;
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0 && name[0] == 'f' &&
            entry->d_type == DT_REG) {
            expected.push_back(name);
        } else if (name.starts_with("bad")) {
            expectedProblems.emplace_back(dir.At(name), ENAMETOOLONG);
        }
    }
    closedir(search);

    FileCatalog catalog;
    ASSERT_EQ(ScanFolder(catalog, dir.Path(), "*.jpg", 0, true),
              static_cast<std::int32_t>(expected.size()));
    EXPECT_EQ(NamesOf(catalog), expected);
    ASSERT_EQ(catalog.stamps.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const FileEntry& entry = catalog.entries[k];
        const int i = std::stoi(entry.name.substr(1));
        EXPECT_EQ(entry.modified, FormatModifiedTime(1000000000 + i * 977)) << entry.name;
        struct stat st {};
        ASSERT_EQ(stat(dir.At(entry.name).c_str(), &st), 0);
        EXPECT_EQ(catalog.stamps[k], FileIdentity::Of(st)) << entry.name;
        EXPECT_EQ(entry.identity, FileIdentityOf(st)) << entry.name;
    }
    std::vector<std::pair<std::string, int>> problems;
    for (const ScanProblem& problem : catalog.problems) {
        problems.emplace_back(problem.path, problem.error);
    }
    EXPECT_EQ(problems, expectedProblems);  // in the order the folder lists them
}

TEST(ScanFolder, ShowsEachFilesLocalTimeAsFormatModifiedTimeDoesAroundEveryChangeOfTheClocks) {
    // Zones without a zone database: an hour, a half-hour and a 45-minute
    // offset, north and south of the equator, and one without changes.
    const char* const zones[] = {"CET-1CEST,M3.5.0,M10.5.0/3", "EST5EDT,M3.2.0,M11.1.0",
                                 "ACST-9:30ACDT,M10.1.0,M4.1.0/3",
                                 "<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45", "UTC0"};
    for (const char* zone : zones) {
        SCOPED_TRACE(zone);
        const TimeZoneGuard guard(zone);
        // The instants of 2024 at which the offset changes, found hour by hour.
        std::vector<time_t> instants = {-31537234, -1, 0, 86399, 86400, 951782400, 1709251199};
        const auto offsetAt = [](time_t t) {
            struct tm local {};
            localtime_r(&t, &local);
            return local.tm_gmtoff;
        };
        for (time_t hour = 1704067200; hour < 1735689600; hour += 3600) {
            if (offsetAt(hour) == offsetAt(hour + 3600)) {
                continue;
            }
            time_t change = hour;  // the first second of the new offset
            while (offsetAt(change) == offsetAt(hour)) {
                ++change;
            }
            for (const time_t around : {-86400, -3601, -3600, -1, 0, 1, 3599, 3600, 86399}) {
                instants.push_back(change + around);
            }
        }
        // And times all over the weeks around each change, a few minutes apart.
        for (time_t t = 1710720000; t < 1712534400; t += 7919) {
            instants.push_back(t);
            instants.push_back(t + 1728000 * 11);
        }
        TempFolder dir;
        for (std::size_t i = 0; i < instants.size(); ++i) {
            const std::string name = "f" + std::to_string(i) + ".jpg";
            dir.MakeFile(name);
            const timespec times[2] = {{instants[i], 0}, {instants[i], 0}};
            ASSERT_EQ(utimensat(AT_FDCWD, dir.At(name).c_str(), times, 0), 0) << instants[i];
        }
        FileCatalog catalog;
        ASSERT_EQ(ScanFolder(catalog, dir.Path(), "*.jpg", 0),
                  static_cast<std::int32_t>(instants.size()));
        for (const FileEntry& entry : catalog.entries) {
            const time_t t = instants[std::stoul(entry.name.substr(1))];
            ASSERT_EQ(entry.modified, FormatModifiedTime(t)) << t;
        }
    }
}

TEST(FormatModifiedTime, ShowsTheTrueLocalTimeOfEachInstant) {
    // Central European time without a zone database: +1 in winter, +2 in summer.
    // Each file shows the offset of its own date, not the offset of today.
    TimeZoneGuard zone("CET-1CEST,M3.5.0,M10.5.0/3");
    struct Case {
        time_t seconds;
        const char* expected;
    };
    const Case cases[] = {
        {1073289787, "2004/01/05 09:03:07"},  // 08:03:07 UTC, winter
        {1058510786, "2003/07/18 08:46:26"},  // 06:46:26 UTC, summer
        {1058514400, "2003/07/18 09:46:40"},
        {0, "1970/01/01 01:00:00"},
        {1711846799, "2024/03/31 01:59:59"},  // the last second before the change
        {1711846800, "2024/03/31 03:00:00"},
        {253402297200, "10000/01/01 00:00:00"},  // the year no longer has four digits
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatModifiedTime(c.seconds), c.expected) << c.seconds;
    }
}

}  // namespace
}  // namespace tessaly
