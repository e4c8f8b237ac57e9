#include "list_file.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "catalog_helpers.h"
#include "temp_folder.h"

namespace tessaly {
namespace {

using test::ReadFile;
using test::RecordingSink;
using test::TempFolder;

FileCatalog TwoEntries() {
    return test::CatalogOf({
        {"/photos", "sea.jpg", "trip005.jpg", "2003/07/18 08:46:26"},
        {"/photos/写真", "山.JPG", "trip006.jpg", "2004/01/05 09:03:07"},
    });
}

TEST(WriteTransferList, WritesOneLinePerEntry) {
    TempFolder dir;
    dir.MakeFile("file.txt", "an older list that is longer than the new one ...........");
    const FileCatalog catalog = TwoEntries();
    RecordingSink sink;
    EXPECT_EQ(WriteTransferList(catalog, dir.Path(), catalog.count, sink), 0);
    EXPECT_TRUE(sink.shown.empty());
    EXPECT_EQ(ReadFile(dir.At("file.txt")), "1\t/photos\tsea.jpg\t" + dir.Path() +
                                                "\ttrip005.jpg\t2003/07/18 08:46:26\r\n" +
                                                "2\t/photos/写真\t山.JPG\t" + dir.Path() +
                                                "\ttrip006.jpg\t2004/01/05 09:03:07\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(WriteTransferList, ListsOnlyTheFirstCountEntriesAndAnEmptyRun) {
    TempFolder dir;
    const FileCatalog catalog = TwoEntries();
    RecordingSink sink;
    EXPECT_EQ(WriteTransferList(catalog, dir.Path(), 1, sink), 0);
    EXPECT_EQ(ReadFile(dir.At("file.txt")),
              "1\t/photos\tsea.jpg\t" + dir.Path() + "\ttrip005.jpg\t2003/07/18 08:46:26\r\n");
    EXPECT_EQ(WriteTransferList(catalog, dir.Path(), 0, sink), 0);
    EXPECT_EQ(ReadFile(dir.At("file.txt")), "");
    EXPECT_TRUE(std::filesystem::exists(dir.At("file.txt")));
}

TEST(WriteTransferList, NamesTheFileItCannotWrite) {
    TempFolder dir;
    const FileCatalog catalog = TwoEntries();
    RecordingSink sink;
    EXPECT_EQ(WriteTransferList(catalog, dir.At("missing"), catalog.count, sink), 1);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(sink.shown[0].text, "file.txt open err !\nファイルまたはフォルダが見つかりません");

    dir.MakeFolder("file.txt");  // a folder in the list's place
    RecordingSink again;
    EXPECT_EQ(WriteTransferList(catalog, dir.Path(), catalog.count, again), 1);
    ASSERT_EQ(again.shown.size(), 1u);
    EXPECT_EQ(again.shown[0].text.rfind("file.txt open err !\n", 0), 0u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(WriteTransferList, NeverReplacesAFileOfThisRun) {
    TempFolder dir;
    dir.MakeFile("file.txt", "the user's own file, just copied here");
    FileCatalog catalog = TwoEntries();
    catalog.At(1).destName = "file.txt";
    RecordingSink sink;
    EXPECT_EQ(WriteTransferList(catalog, dir.Path(), catalog.count, sink), 1);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(sink.shown[0].text,
              "file.txt open err !\nこの実行で転送したファイルに file.txt "
              "があるため、一覧を書き込みませんでした");
    EXPECT_EQ(ReadFile(dir.At("file.txt")), "the user's own file, just copied here");
}

TEST(WriteTransferList, FullDiskKeepsTheOlderListAndSaysSo) {
    TempFolder dir;
    dir.MakeFile("file.txt", "older list");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit cap{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &cap);
        FileCatalog catalog;
        for (int i = 0; i < 1000; ++i) {
            catalog.Append(
                {"/photos", "p" + std::to_string(i) + ".jpg", "x.jpg", "2003/07/18 08:46:26"});
            ++catalog.count;
        }
        RecordingSink sink;
        const int result = WriteTransferList(catalog, dir.Path(), catalog.count, sink);
        const bool told =
            sink.shown.size() == 1 &&
            sink.shown[0].text == std::string("file.txt open err !\n") + std::strerror(EFBIG);
        _exit(result == 1 && told ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(dir.At("file.txt")), "older list");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
}  // namespace tessaly
