#include "long_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <string>

#include "deep_tree.h"
#include "temp_folder.h"

namespace tessaly {
namespace {

using test::DeepChain;
using test::TempFolder;

// Folders of long names, so that a path passes the limit a few dozen deep.
constexpr int kDepth = 30;
const std::string kName(200, 'd');

TEST(PathAt, ReachesAFileAtAnyDepthAndNeverThroughALink) {
    TempFolder dir;
    dir.MakeFolder("chain");
    dir.MakeFile("elsewhere/" + DeepChain::FileName(kDepth), "not yours");
    const DeepChain chain(dir.At("chain"), kDepth, kName, {kDepth});
    const std::string deep = chain.PathAt(kDepth) + "/" + DeepChain::FileName(kDepth);
    ASSERT_GT(deep.size(), static_cast<std::size_t>(PATH_MAX));

    struct stat st {};
    EXPECT_EQ(StatPath(deep, st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    const int fd = OpenPath(deep, O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    char bytes[8] = {};
    EXPECT_GT(read(fd, bytes, sizeof bytes - 1), 0);
    EXPECT_EQ(std::string(bytes), std::to_string(kDepth));
    close(fd);
    const int folder = OpenFolderPath(chain.PathAt(kDepth - 1));
    EXPECT_GE(folder, 0);
    close(folder);
    EXPECT_EQ(StatPath(chain.PathAt(kDepth) + "/missing.jpg", st), ENOENT);

    // A link put in place of a folder deep down is not followed: nothing
    // outside the chain is looked at or removed through it.
    const int parent = chain.OpenLevel(kDepth - 4);
    ASSERT_GE(parent, 0);
    ASSERT_EQ(renameat(parent, kName.c_str(), parent, "moved"), 0);
    ASSERT_EQ(symlinkat(dir.At("elsewhere").c_str(), parent, kName.c_str()), 0);
    std::string throughLink = chain.PathAt(kDepth - 3) + "/" + DeepChain::FileName(kDepth);
    ASSERT_GT(throughLink.size(), static_cast<std::size_t>(PATH_MAX));
    EXPECT_NE(StatPath(throughLink, st), 0);
    EXPECT_NE(UnlinkPath(throughLink), 0);
    EXPECT_LT(OpenFolderPath(chain.PathAt(kDepth - 3)), 0);
    EXPECT_EQ(test::ReadFile(dir.At("elsewhere/" + DeepChain::FileName(kDepth))), "not yours");

    // Put back, the file is reached and removed.
    ASSERT_EQ(unlinkat(parent, kName.c_str(), 0), 0);
    ASSERT_EQ(renameat(parent, "moved", parent, kName.c_str()), 0);
    close(parent);
    EXPECT_EQ(UnlinkPath(deep), 0);
    EXPECT_EQ(StatPath(deep, st), ENOENT);
}

}  // namespace
}  // namespace tessaly
