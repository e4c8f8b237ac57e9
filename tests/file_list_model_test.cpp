// The list's own copy of the rows: each cell shows the exact bytes of its
// entry, however long the names, and wherever one row ends and the next begins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_catalog.h"
#include "file_list_model.h"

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

}  // namespace
}  // namespace tessaly
