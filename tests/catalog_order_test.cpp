#include "catalog_order.h"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "catalog_helpers.h"
#include "temp_folder.h"

namespace tessaly {
namespace {

using test::CatalogOf;

constexpr std::string_view kTooMany = "１０万件を超えるソート出来ません";
constexpr std::string_view kNoMemory = "ソート用メモリを確保できません";

FileEntry Entry(std::string name, std::string modified = "2003/07/18 08:46:26",
                std::string folder = "/photos") {
    return {folder, name, name + ".planned", std::move(modified)};
}

TEST(SortCatalog, OrdersByNameOrTime) {
    struct Case {
        const char* what;
        std::vector<FileEntry> entries;
        SortMode mode;
        std::vector<std::string> expected;
    };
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

TEST(SortCatalog, MovesWholeEntries) {
    FileCatalog catalog = CatalogOf({{"/x", "B.jpg", "planB", "2001/01/01 00:00:00"},
                                     {"/y", "a.jpg", "planA", "2002/01/01 00:00:00"}});
    ASSERT_EQ(SortCatalog(catalog, SortMode::SortByName, 2), "");
    const FileEntry& first = catalog.At(0);
    EXPECT_EQ(first.folder, "/y");
    EXPECT_EQ(first.name, "a.jpg");
    EXPECT_EQ(first.destName, "planA");
    EXPECT_EQ(first.modified, "2002/01/01 00:00:00");
    EXPECT_EQ(catalog.At(1).name, "B.jpg");  // names keep their capitals
}

TEST(SortCatalog, SortsOnlyTheFirstCountEntries) {
    FileCatalog catalog = CatalogOf({Entry("c"), Entry("b"), Entry("a")});
    ASSERT_EQ(SortCatalog(catalog, SortMode::SortByName, 2), "");
    EXPECT_EQ(test::NamesOf(catalog), (std::vector<std::string>{"b", "c", "a"}));
}

TEST(SortCatalog, EmptyCatalogIsInOrder) {
    FileCatalog catalog;
    EXPECT_EQ(SortCatalog(catalog, SortMode::SortByName, 0), "");
}

FileCatalog Descending(std::int32_t count) {
    FileCatalog catalog;
    for (std::int32_t i = count; i > 0; --i) {
        char name[32];
        std::snprintf(name, sizeof name, "IMG_%06d.jpg", i);
        catalog.Append(Entry(name));
        ++catalog.count;
    }
    return catalog;
}

TEST(SortCatalog, TakesAtMostOneHundredThousandEntries) {
    FileCatalog fits = Descending(kMaxSortEntries);
    ASSERT_EQ(SortCatalog(fits, SortMode::SortByName, fits.count), "");
    EXPECT_EQ(fits.At(0).name, "IMG_000001.jpg");
    EXPECT_EQ(fits.At(kMaxSortEntries - 1).name, "IMG_100000.jpg");

    for (SortMode mode : {SortMode::SortNone, SortMode::SortByName, SortMode::SortByDate}) {
        FileCatalog tooMany = Descending(kMaxSortEntries + 1);
        EXPECT_EQ(SortCatalog(tooMany, mode, tooMany.count), kTooMany);
        EXPECT_EQ(tooMany.At(0).name, "IMG_100001.jpg");  // unchanged, in scan order
    }
}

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

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

TEST(SortCatalog, ReportsWhenMemoryRunsOut) {
    if (kAddressSanitizer) {
        GTEST_SKIP() << "an address space limit conflicts with AddressSanitizer's shadow memory";
    }
    // The sort's records for the largest catalog need megabytes; the limit
    // leaves far less free.
    FileCatalog catalog = Descending(kMaxSortEntries);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        malloc_trim(0);
        const rlim_t limit = static_cast<rlim_t>(VirtualMemoryKb() + 256) * 1024;
        const rlimit cap{limit, limit};
        const bool limited = setrlimit(RLIMIT_AS, &cap) == 0;
        const bool reported =
            SortCatalog(catalog, SortMode::SortByName, catalog.count) == kNoMemory;
        const bool unchanged = catalog.At(0).name == "IMG_100000.jpg";
        _exit(limited && reported && unchanged ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace tessaly
