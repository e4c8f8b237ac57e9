#include "list_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "catalog_helpers.h"
#include "temp_folder.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

using test::ReadFile;
using test::TempFolder;

FileCatalog TwoEntries() {
    return test::CatalogOf({
        {"/photos", "sea.jpg", "trip005.jpg", "2003/07/18 08:46:26"},
        {"/photos/写真", "山.JPG", "trip006.jpg", "2004/01/05 09:03:07"},
    });
}

// Writes the list into folder as a run does that put its first `done` rows
// under their planned names; returns the message for the user, if any.
std::string WriteList(const FileCatalog& catalog, const std::string& folder, std::int32_t done) {
    RunPlan plan;
    plan.rows.resize(static_cast<std::size_t>(catalog.count));
    for (std::int32_t i = 0; i < done; ++i) {
        plan.Row(i).outcome = Outcome::Done;
    }
    const UniqueFd dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.Valid() ? WriteListFile(catalog, plan, dir.Get(), folder) : ListFileRefusal(errno);
}

TEST(WriteListFile, WritesOneLinePerEntry) {
    TempFolder dir;
    dir.MakeFile("file.txt", "an older list that is longer than the new one ...........");
    const FileCatalog catalog = TwoEntries();
    EXPECT_EQ(WriteList(catalog, dir.Path(), catalog.count), "");
    EXPECT_EQ(ReadFile(dir.At("file.txt")), "1\t/photos\tsea.jpg\t" + dir.Path() +
                                                "\ttrip005.jpg\t2003/07/18 08:46:26\r\n" +
                                                "2\t/photos/写真\t山.JPG\t" + dir.Path() +
                                                "\ttrip006.jpg\t2004/01/05 09:03:07\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(WriteListFile, ListsOnlyTheFirstCountEntriesAndAnEmptyRun) {
    TempFolder dir;
    const FileCatalog catalog = TwoEntries();
    EXPECT_EQ(WriteList(catalog, dir.Path(), 1), "");
    EXPECT_EQ(ReadFile(dir.At("file.txt")),
              "1\t/photos\tsea.jpg\t" + dir.Path() + "\ttrip005.jpg\t2003/07/18 08:46:26\r\n");
    EXPECT_EQ(WriteList(catalog, dir.Path(), 0), "");
    EXPECT_EQ(ReadFile(dir.At("file.txt")), "");
    EXPECT_TRUE(std::filesystem::exists(dir.At("file.txt")));
}

TEST(WriteListFile, NamesTheFileItCannotWrite) {
    TempFolder dir;
    const FileCatalog catalog = TwoEntries();
    EXPECT_EQ(WriteList(catalog, dir.At("missing"), catalog.count),
              "file.txt open err !\nファイルまたはフォルダが見つかりません");

    dir.MakeFolder("file.txt");  // a folder in the list's place
    EXPECT_EQ(WriteList(catalog, dir.Path(), catalog.count).rfind("file.txt open err !\n", 0), 0u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(WriteListFile, NeverReplacesAFileOfThisRun) {
    TempFolder dir;
    dir.MakeFile("file.txt", "the user's own file, just copied here");
    FileCatalog catalog = TwoEntries();
    catalog.At(1).destName = "file.txt";
    EXPECT_EQ(WriteList(catalog, dir.Path(), catalog.count),
              "file.txt open err !\nこの実行で転送したファイルに file.txt "
              "があるため、一覧を書き込みませんでした");
    EXPECT_EQ(ReadFile(dir.At("file.txt")), "the user's own file, just copied here");
}

TEST(WriteListFile, FullDiskKeepsTheOlderListAndSaysSo) {
    TempFolder dir;
    dir.MakeFile("file.txt", "older list");
    const int status = test::WithFileSizeLimit(4096, [&] {
        FileCatalog catalog;
        for (int i = 0; i < 1000; ++i) {
            catalog.Append(
                {"/photos", "p" + std::to_string(i) + ".jpg", "x.jpg", "2003/07/18 08:46:26"});
            ++catalog.count;
        }
        const bool told = WriteList(catalog, dir.Path(), catalog.count) ==
                          std::string("file.txt open err !\n") + std::strerror(EFBIG);
        return told ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadFile(dir.At("file.txt")), "older list");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
}  // namespace tessaly
