// The list's own copy of the rows: each cell shows the exact bytes of its
// entry, however long the names, and wherever one row ends and the next begins.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "file_catalog.h"
#include "file_list_model.h"
#include "folder_scan.h"
#include "temp_folder.h"

namespace tessaly {
namespace {

TEST(FileListModel, ShowsEachRowsOwnTexts) {
    struct Row {
        std::string folder;
        std::string name;
        std::string destName;
        const char* modified;
    };
    const std::vector<Row> rows = {
        {"/a", "IMG_0001.JPG", "IMG00001.jpg", "2003/07/18 08:46:26"},
        {"/a", "", "", "0000/00/00 00:00:00"},
        {"/a", std::string(23, 'n') + ".jpg", "x", "10000/01/01 00:00:00"},
        // Longer than any file system allows, as long as the length kept per row tells.
        {"/b", std::string(0xFFFF, 'l'), std::string(300, 'd'), "1999/12/31 23:59:59"},
        {"/b", std::string(70000, 'm'), "", "2020/02/29 12:00:00"},
        {"/c", "last.jpg", "IMG00006.jpg", "2024/03/31 03:00:00"},
    };
    FileCatalog catalog;
    for (const Row& row : rows) {
        catalog.Append({row.folder, row.name, row.destName, row.modified});
    }
    catalog.count = static_cast<std::int32_t>(rows.size());

    CFileListModel model;
    model.Fill(catalog, catalog.count);
    catalog.Clear();
    ASSERT_EQ(model.rowCount(), static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const int row = static_cast<int>(i);
        EXPECT_EQ(model.Text(row, 0), rows[i].folder);
        EXPECT_EQ(model.Text(row, 1), rows[i].name);
        EXPECT_EQ(model.Text(row, 2), rows[i].destName);
        EXPECT_EQ(model.Text(row, 3), rows[i].modified);
    }
    EXPECT_EQ(model.Text(static_cast<int>(rows.size()), 1), "");
    EXPECT_EQ(model.Text(0, CFileListModel::kColumnCount), "");
}

// A row whose time the scan left for later shows the file's time as it is
// when the row is first shown, and keeps it; a file gone by then shows none.
TEST(FileListModel, LooksUpATimeLeftForLaterWhenItsRowIsShown) {
    test::TempFolder dir;
    dir.MakeFile("a.jpg", "", 1600000000);
    dir.MakeFile("b.jpg", "", 1600000000);
    dir.MakeFile("c.jpg", "", 1600000000);
    FileCatalog catalog;
    catalog.Append({dir.Path(), "a.jpg", "1.jpg", {}});
    catalog.Append({dir.Path(), "b.jpg", "2.jpg", {}});
    catalog.Append({dir.Path(), "c.jpg", "3.jpg", "2001/02/03 04:05:06"});
    catalog.count = 3;

    CFileListModel model;
    model.Fill(catalog, catalog.count);
    dir.MakeFile("a.jpg", "", 1700000000);
    ASSERT_EQ(std::remove(dir.At("b.jpg").c_str()), 0);
    EXPECT_EQ(model.Text(0, CFileListModel::kTimeColumn), FormatModifiedTime(1700000000).Text());
    EXPECT_EQ(model.Text(1, CFileListModel::kTimeColumn), "");
    EXPECT_EQ(model.Text(2, CFileListModel::kTimeColumn), "2001/02/03 04:05:06");
    dir.MakeFile("a.jpg", "", 1800000000);
    dir.MakeFile("b.jpg", "", 1800000000);
    EXPECT_EQ(model.Text(0, CFileListModel::kTimeColumn), FormatModifiedTime(1700000000).Text());
    EXPECT_EQ(model.Text(1, CFileListModel::kTimeColumn), "");
}

}  // namespace
}  // namespace tessaly
