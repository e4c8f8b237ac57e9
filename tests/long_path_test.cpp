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

constexpr int kDepth = 1500;

TEST(PathAt, ReachesAFileAtAnyDepthAndNeverThroughALink) {
    TempFolder dir;
    dir.MakeFolder("chain");
    dir.MakeFile("elsewhere/" + DeepChain::FileName(kDepth), "not yours");
    const DeepChain chain(dir.At("chain"), kDepth, "dd", {kDepth});
    const std::string deep = chain.PathAt(kDepth) + "/" + DeepChain::FileName(kDepth);
    ASSERT_GT(deep.size(), static_cast<std::size_t>(PATH_MAX));

    struct stat st {};
    EXPECT_EQ(StatPath(deep, st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    const int fd = OpenPath(deep, O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    char byte[8] = {};
    EXPECT_EQ(read(fd, byte, sizeof byte), 4);
    EXPECT_EQ(std::string(byte), std::to_string(kDepth));
    close(fd);
    const int folder = OpenFolderPath(chain.PathAt(kDepth - 1));
    EXPECT_GE(folder, 0);
    close(folder);
    EXPECT_EQ(StatPath(chain.PathAt(kDepth) + "/missing.jpg", st), ENOENT);

    // A link put in place of a folder deep down is not followed: nothing
    // outside the chain is looked at or removed through it.
    const int parent = chain.OpenLevel(kDepth - 10);
    ASSERT_GE(parent, 0);
    ASSERT_EQ(renameat(parent, "dd", parent, "moved"), 0);
    ASSERT_EQ(symlinkat(dir.At("elsewhere").c_str(), parent, "dd"), 0);
    std::string throughLink = chain.PathAt(kDepth - 9) + "/" + DeepChain::FileName(kDepth);
    ASSERT_GT(throughLink.size(), static_cast<std::size_t>(PATH_MAX));
    EXPECT_NE(StatPath(throughLink, st), 0);
    EXPECT_NE(UnlinkPath(throughLink), 0);
    EXPECT_LT(OpenFolderPath(chain.PathAt(kDepth - 9)), 0);
    EXPECT_EQ(test::ReadFile(dir.At("elsewhere/" + DeepChain::FileName(kDepth))), "not yours");

    // Put back, the file is reached and removed.
    ASSERT_EQ(unlinkat(parent, "dd", 0), 0);
    ASSERT_EQ(renameat(parent, "moved", parent, "dd"), 0);
    close(parent);
    EXPECT_EQ(UnlinkPath(deep), 0);
    EXPECT_EQ(StatPath(deep, st), ENOENT);
}

}  // namespace
}  // namespace tessaly
