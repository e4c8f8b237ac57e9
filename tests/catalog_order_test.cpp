/*
 * Checks SortCatalog: the order by name, by natural name and by time, what happens to entries
 * beyond the count, the largest catalog it takes and the refusal when memory runs out. Most tests
 * build a catalog in memory through Entry, At or Descending, sort it in place and compare the
 * names or paths left in it. One scans real files instead, after setting their times. The memory
 * test runs in child processes, which hand their result back as an exit status.
 */
#include "catalog_order.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "catalog_helpers.h"
#include "folder_scan.h"
#include "temp_folder.h"
#include "time_zone.h"

namespace tessaly {
namespace {

using test::CatalogOf;

// The refusals are compared whole, so a new wording in the sort has to be repeated here.
constexpr std::string_view kTooMany = "１０万件を超えるソート出来ません";
constexpr std::string_view kNoMemory = "ソート用メモリを確保できません";
// Nanoseconds in a second: modifiedNs counts nanoseconds, while timegm and time_t count seconds.
constexpr std::int64_t kSecond = 1000000000;

// The instant of a time text "YYYY/MM/DD hh:mm:ss" read as UTC, with `nanos` added.
std::int64_t InstantOf(std::string_view text, std::int64_t nanos = 0) {
    // Zeroed first, because strptime sets only the fields its format names.
    struct tm fields {};
    // Text shorter than the 19 characters of a full time, or text strptime cannot read, counts as
    // the epoch, so nanos alone is the result.
    if (text.size() < 19 ||
        strptime(std::string(text).c_str(), "%Y/%m/%d %H:%M:%S", &fields) == nullptr) {
        return nanos;
    }
    // timegm takes the fields as UTC whatever the local zone is; mktime would make the instants
    // depend on the machine.
    return std::int64_t{timegm(&fields)} * kSecond + nanos;
}

// The instant is derived from the time text, so the two agree. Entries made with the default time
// tie when sorted by date.
FileEntry Entry(std::string name, std::string modified = "2003/07/18 08:46:26",
                std::string folder = "/photos") {
    FileEntry entry{folder, name, name + ".planned", modified};
    entry.modifiedNs = InstantOf(modified);
    return entry;
}

// An entry modified at an instant given in nanoseconds.
FileEntry At(std::string folder, std::string name, std::int64_t modifiedNs) {
    // The time text is the same whatever the instant, so an order taken from the text would see
    // only ties.
    FileEntry entry{folder, name, name, "2003/07/18 08:46:26"};
    entry.modifiedNs = modifiedNs;
    return entry;
}

// Gives the folder with each name, for orders where the folder decides between equal times.
std::vector<std::string> PathsOf(const FileCatalog& catalog) {
    std::vector<std::string> paths;
    for (std::int32_t i = 0; i < catalog.count; ++i) {
        paths.push_back(catalog.At(i).folder.str() + "/" + catalog.At(i).name);
    }
    return paths;
}

TEST(SortCatalog, OrdersByNameOrTime) {
    struct Case {
        const char* what;
        std::vector<FileEntry> entries;
        SortMode mode;
        std::vector<std::string> expected;
    };
    // Some cases turn on single bytes. The underscore (0x5F) lies between 'Z' (0x5A) and 'a'
    // (0x61), so _c.jpg before B.jpg shows that letters compare as lower case. In UTF-8 あ, 写 and Ｚ
    // begin with E3, E5 and EF, hence their order. A space (0x20) sorts before a dot (0x2E), so
    // plain text order would put "photo (1).jpg" ahead of "photo.jpg"; natural order compares
    // "photo" with "photo (1)" first. Between a007.jpg and a7.jpg, equal as numbers, '0' before
    // '7' decides.
    const Case cases[] = {
        {"letters ignore case, underscore first",
         {Entry("B.jpg"), Entry("a.jpg"), Entry("_c.jpg")},
         SortMode::SortByName,
         {"_c.jpg", "a.jpg", "B.jpg"}},
        {"names compare as text, not as numbers",
         {Entry("img_9.jpg"), Entry("img_10.jpg"), Entry("img_1.jpg")},
         SortMode::SortByName,
         {"img_1.jpg", "img_10.jpg", "img_9.jpg"}},
        {"a prefix comes first; long common beginnings",
         {Entry("photograph_0002.jpg"), Entry("photo"), Entry("photograph_0001.jpg"),
          Entry("photograph")},
         SortMode::SortByName,
         {"photo", "photograph", "photograph_0001.jpg", "photograph_0002.jpg"}},
        {"bytes above 0x7F after ASCII, by their codes",
         {Entry("写真.jpg"), Entry("z.jpg"), Entry("Ｚ.jpg"), Entry("あ.jpg")},
         SortMode::SortByName,
         {"z.jpg", "あ.jpg", "写真.jpg", "Ｚ.jpg"}},
        {"equal keys keep the order of the scan",
         {Entry("a.JPG"), Entry("A.jpg"), Entry("0.jpg"), Entry("a.jpg")},
         SortMode::SortByName,
         {"0.jpg", "a.JPG", "A.jpg", "a.jpg"}},
        {"only the name counts, never the folder",
         {Entry("b", "", "/a"), Entry("a", "", "/z")},
         SortMode::SortByName,
         {"a", "b"}},
        {"by time, oldest first",
         {Entry("late", "2003/07/18 10:00:00"), Entry("early", "2003/07/18 08:46:26"),
          Entry("older", "1999/12/31 23:59:59"), Entry("same", "2003/07/18 08:46:26")},
         SortMode::SortByDate,
         {"older", "early", "same", "late"}},
        {"by time, equal times by folder, then by name, both with numbers read as numbers",
         {Entry("img10.jpg", "2003/07/18 08:46:26", "/card/dcim2"),
          Entry("img2.jpg", "2003/07/18 08:46:26", "/card/dcim10"),
          Entry("img10.jpg", "2003/07/18 08:46:26", "/card/dcim10"),
          Entry("img2.jpg", "2003/07/18 08:46:26", "/card/dcim2")},
         SortMode::SortByDate,
         {"img2.jpg", "img10.jpg", "img2.jpg", "img10.jpg"}},
        {"natural: numbers as numbers, the name before its extension",
         {Entry("photo (10).jpg"), Entry("photo (2).jpg"), Entry("photo (11).jpg"),
          Entry("photo.jpg"), Entry("photo (1).jpg")},
         SortMode::SortNatural,
         {"photo.jpg", "photo (1).jpg", "photo (2).jpg", "photo (10).jpg", "photo (11).jpg"}},
        {"natural: names equal but for case or zeros by their bytes",
         {Entry("a.jpg"), Entry("a7.jpg"), Entry("A.jpg"), Entry("a007.jpg")},
         SortMode::SortNatural,
         {"A.jpg", "a.jpg", "a007.jpg", "a7.jpg"}},
        {"no order leaves the scan order",
         {Entry("b"), Entry("c"), Entry("a")},
         SortMode::SortNone,
         {"b", "c", "a"}},
        {"an unknown mode leaves the scan order",
         {Entry("b"), Entry("a")},
         static_cast<SortMode>(7),
         {"b", "a"}},
    };
    for (const Case& c : cases) {
        FileCatalog catalog = CatalogOf(c.entries);
        EXPECT_EQ(SortCatalog(catalog, c.mode, catalog.count), "") << c.what;
        EXPECT_EQ(test::NamesOf(catalog), c.expected) << c.what;
    }
}

// The order of equal times is by folder first, then name: a camera's counter
// that wrapped into the next folder stays behind the folder before.
TEST(SortCatalog, TimeOrderComparesInstantsWithTheirNanoseconds) {
    // early.jpg lies at t - 1 ns, since a whole second is taken off and 999999999 ns are added.
    // Two files share t, and folder 100CANON puts IMG_9996 before IMG_0001, against their names.
    // IMG_9995 at t + 1 follows both although its folder sorts first: the instant counts before
    // the folder.
    const std::int64_t t = InstantOf("2024/05/01 10:00:00");
    FileCatalog catalog =
        CatalogOf({At("/card/101CANON", "IMG_0001.JPG", t), At("/card/100CANON", "IMG_9996.JPG", t),
                   At("/card/100CANON", "IMG_9995.JPG", t + 1), At("/card", "late.jpg", t + 2),
                   At("/card", "early.jpg", t - kSecond + 999999999)});
    ASSERT_EQ(SortCatalog(catalog, SortMode::SortByDate, catalog.count), "");
    EXPECT_EQ(PathsOf(catalog),
              (std::vector<std::string>{"/card/early.jpg", "/card/100CANON/IMG_9996.JPG",
                                        "/card/101CANON/IMG_0001.JPG",
                                        "/card/100CANON/IMG_9995.JPG", "/card/late.jpg"}));
}

// Returns void because ASSERT_EQ needs that; a failure leaves only this helper, not the test that
// called it. utimensat takes the access time first and the modification time second.
void SetModified(const std::string& path, time_t seconds) {
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// The night the clocks go back, 02:00 to 03:00 comes twice: the time texts
// of the list read out of order, the instants do not.
TEST(SortCatalog, DateOrderHoldsAcrossTheClockChange) {
    // The zone has to be in force before the scan and until the end, because the time texts
    // expected below are local times.
    const test::ScopedTimeZone zone(test::kCentralEurope);
    test::TempFolder folder;
    // 2023-10-29: 02:30 and 02:50 CEST (UTC+2), then 02:10 CET (UTC+1).
    const time_t utc0030 = InstantOf("2023/10/29 00:30:00") / kSecond;
    folder.MakeFile("a.jpg");
    folder.MakeFile("b.jpg");
    folder.MakeFile("c.jpg");
    SetModified(folder.At("c.jpg"), utc0030);         // 02:30 CEST
    SetModified(folder.At("a.jpg"), utc0030 + 1200);  // 02:50 CEST
    SetModified(folder.At("b.jpg"), utc0030 + 2400);  // 02:10 CET, the latest

    FileCatalog catalog;
    ASSERT_EQ(ScanFolder(catalog, folder.Path(), "*.jpg", 0), 3);
    ASSERT_EQ(SortCatalog(catalog, SortMode::SortByDate, catalog.count), "");
    // By name the order would be a, b, c, and by the time texts b, c, a, so only the instants give
    // c, a, b.
    EXPECT_EQ(test::NamesOf(catalog), (std::vector<std::string>{"c.jpg", "a.jpg", "b.jpg"}));
    std::vector<std::string> shown;
    for (const FileEntry& entry : catalog.entries) {
        shown.emplace_back(entry.modified);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"2023/10/29 02:30:00", "2023/10/29 02:50:00",
                                               "2023/10/29 02:10:00"}));
}

TEST(SortCatalog, MovesWholeEntries) {
    FileCatalog catalog = CatalogOf({{"/x", "B.jpg", "planB", "2001/01/01 00:00:00"},
                                     {"/y", "a.jpg", "planA", "2002/01/01 00:00:00"}});
    // The catalog is not rebuilt between the modes: the natural sort starts from the order the
    // name sort left and has to keep it.
    for (const SortMode mode : {SortMode::SortByName, SortMode::SortNatural}) {
        ASSERT_EQ(SortCatalog(catalog, mode, 2), "");
        const FileEntry& first = catalog.At(0);
        EXPECT_EQ(first.folder, "/y");
        EXPECT_EQ(first.name, "a.jpg");
        EXPECT_EQ(first.destName, "planA");
        EXPECT_EQ(first.modified, "2002/01/01 00:00:00");
        EXPECT_EQ(catalog.At(1).name, "B.jpg");  // names keep their capitals
    }
}

TEST(SortCatalog, SortsOnlyTheFirstCountEntries) {
    // With a count of 2 only "c" and "b" change places; "a" stays last although it sorts before
    // both.
    FileCatalog catalog = CatalogOf({Entry("c"), Entry("b"), Entry("a")});
    ASSERT_EQ(SortCatalog(catalog, SortMode::SortByName, 2), "");
    EXPECT_EQ(test::NamesOf(catalog), (std::vector<std::string>{"b", "c", "a"}));
}

TEST(SortCatalog, EmptyCatalogIsInOrder) {
    FileCatalog catalog;
    EXPECT_EQ(SortCatalog(catalog, SortMode::SortByName, 0), "");
    EXPECT_EQ(SortCatalog(catalog, SortMode::SortByTaken, 0), "");
}

// Names run from the highest number down, so a sort by name has to reverse the whole catalog.
FileCatalog Descending(std::int32_t count) {
    FileCatalog catalog;
    for (std::int32_t i = count; i > 0; --i) {
        char name[32];
        // Six padded digits make text order the same as number order, also for the 100001 used
        // below.
        std::snprintf(name, sizeof name, "IMG_%06d.jpg", i);
        catalog.Append(Entry(name));
        ++catalog.count;
    }
    return catalog;
}

TEST(SortCatalog, TakesAtMostOneHundredThousandEntries) {
    // The limit itself is still accepted: 100000 entries are sorted, and the name with the highest
    // number ends up last.
    FileCatalog fits = Descending(kMaxSortEntries);
    ASSERT_EQ(SortCatalog(fits, SortMode::SortByName, fits.count), "");
    EXPECT_EQ(fits.At(0).name, "IMG_000001.jpg");
    EXPECT_EQ(fits.At(kMaxSortEntries - 1).name, "IMG_100000.jpg");

    // One entry more is refused in each of these modes, even in SortNone, which would have nothing
    // to move. The catalog is built anew for each mode, so one refusal cannot affect the next
    // check.
    for (SortMode mode : {SortMode::SortNone, SortMode::SortByName, SortMode::SortNatural,
                          SortMode::SortByDate, SortMode::SortByTaken}) {
        FileCatalog tooMany = Descending(kMaxSortEntries + 1);
        EXPECT_EQ(SortCatalog(tooMany, mode, tooMany.count), kTooMany);
        EXPECT_EQ(tooMany.At(0).name, "IMG_100001.jpg");  // unchanged, in scan order
        EXPECT_TRUE(tooMany.taken.empty());               // no file was read
    }
}

// The size of this process's address space in kB, the quantity RLIMIT_AS limits, or -1 when the
// line is not found. stol skips the blanks after the label and stops at the unit.
long VirtualMemoryKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmSize:", 0) == 0) {
            return std::stol(line.substr(7));
        }
    }
    return -1;
}

// AddressSanitizer and ThreadSanitizer map shadow memory of their own, which
// an address space limit leaves them no room for.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kShadowMemory = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// The __has_feature test has an #if of its own, because a preprocessor without that feature could
// not parse the call even behind a defined() check.
constexpr bool kShadowMemory = true;
#else
constexpr bool kShadowMemory = false;
#endif
#else
constexpr bool kShadowMemory = false;
#endif

TEST(SortCatalog, ReportsWhenMemoryRunsOut) {
    if (kShadowMemory) {
        GTEST_SKIP() << "an address space limit conflicts with a sanitizer's shadow memory";
    }
    // The limit below counts on a heap without room to spare: memory that
    // tests before freed would serve the sort. So the test runs alone in a
    // process of its own, started afresh.
    constexpr const char* kAlone = "TESSALY_SORT_MEMORY_TEST_ALONE";
    // The variable tells two roles apart. Without it, this process only starts a fresh one and
    // checks how it ended; with it, the process carries out the test below.
    if (std::getenv(kAlone) == nullptr) {
        const pid_t alone = fork();
        ASSERT_GE(alone, 0);
        if (alone == 0) {
            // Set before execl, which passes the environment on; without it the new process would
            // start yet another one, and so on.
            setenv(kAlone, "1", 1);
            execl("/proc/self/exe", "tessaly_core_tests",
                  "--gtest_filter=SortCatalog.ReportsWhenMemoryRunsOut",
                  static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit ends the copy at once, so it does not go on
            // running tests as a second test runner, and 127 fails the parent's check.
            _exit(127);
        }
        int status = 0;
        ASSERT_EQ(waitpid(alone, &status, 0), alone);
        // A child killed by a signal has no exit status to read, so that is ruled out first.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        return;
    }
    // The sort's records for the largest catalog need megabytes; the limit
    // leaves far less free.
    FileCatalog catalog = Descending(kMaxSortEntries);
    // The limit is set in a child, so the test runner itself keeps its full address space. The
    // catalog is built before the fork and needs no memory under the limit.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Gives free heap memory back before the size is measured; otherwise the sort could be
        // served from it without meeting the limit.
        malloc_trim(0);
        // Leaves 256 kB above the present size. At a size of 40000 kB the limit would be 40256 *
        // 1024 = 41222144 bytes.
        const rlim_t limit = static_cast<rlim_t>(VirtualMemoryKb() + 256) * 1024;
        const rlimit cap{limit, limit};
        const bool limited = setrlimit(RLIMIT_AS, &cap) == 0;
        const std::string refusal = SortCatalog(catalog, SortMode::SortByName, catalog.count);
        const bool unchanged = catalog.At(0).name == "IMG_100000.jpg";
        // Expectations failing in the child would not reach the parent, so all three results are
        // folded into the exit status: 0 only if the limit was set, the sort gave the memory
        // refusal and the first entry is still in place.
        _exit(limited && refusal == kNoMemory && unchanged ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace tessaly
