#include "file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "temp_folder.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

using test::FolderTree;
using test::TempFolder;

// A copy takes its name in one step: a free name, a taken one it may replace,
// and a taken one it may not, where the older file stays as it was. Nothing
// else is left in the folder either way, and the copy keeps its source's
// permission bits and modification time.
TEST(CopyIntoPlace, TakesItsNameInOneStep) {
    const std::string bytes = "the source's bytes";
    struct Case {
        const char* name;
        bool taken;
        bool replace;
        int error;
        std::vector<std::string> tree;
    };
    const Case cases[] = {
        {"free name", false, false, 0, {"IMG1.jpg=" + bytes}},
        {"free name, replacing allowed", false, true, 0, {"IMG1.jpg=" + bytes}},
        {"taken name, replaced", true, true, 0, {"IMG1.jpg=" + bytes}},
        {"taken name, kept", true, false, EEXIST, {"IMG1.jpg=older"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder source;
        TempFolder dest;
        source.MakeFile("a.jpg", bytes, 1600000000);
        ASSERT_EQ(chmod(source.At("a.jpg").c_str(), 0640), 0);
        if (c.taken) {
            dest.MakeFile("IMG1.jpg", "older");
        }
        const UniqueFd dir(open(dest.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        ASSERT_TRUE(dir.Valid());
        struct stat sourceStat {};
        EXPECT_EQ(CopyIntoPlace(source.At("a.jpg"), dir.Get(), "IMG1.jpg", c.replace, sourceStat),
                  c.error);
        EXPECT_EQ(FolderTree(dest.Path()), c.tree);
        if (c.error == 0) {
            struct stat copy {};
            ASSERT_EQ(stat(dest.At("IMG1.jpg").c_str(), &copy), 0);
            EXPECT_EQ(copy.st_mode & 0777, 0640U);
            EXPECT_EQ(copy.st_mtim.tv_sec, 1600000000);
            EXPECT_EQ(copy.st_nlink, 1U);
        }
    }
}

}  // namespace
}  // namespace tessaly
