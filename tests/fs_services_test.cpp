/*
 * Checks the small folder and file services against a real temporary folder. The services that
 * change something return 0 or the errno value of the failure, and the tests compare that value as
 * well as what is on the disk afterwards.
 */
#include "fs_services.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>

#include "permission_guard.h"
#include "temp_folder.h"

namespace tessaly {
namespace {

using test::RunWherePermissionsBind;
using test::TempFolder;

TEST(IsEnterableFolder, OnlyFoldersThatExist) {
    TempFolder dir;
    dir.MakeFolder("sub");
    dir.MakeFile("file.jpg");
    ASSERT_EQ(symlink(dir.At("sub").c_str(), dir.At("link").c_str()), 0);
    // symlink does not look at its target, so this succeeds although "gone" does not exist.
    ASSERT_EQ(symlink(dir.At("gone").c_str(), dir.At("dangling").c_str()), 0);
    struct Case {
        std::string path;
        bool expected;
    };
    const Case cases[] = {
        {dir.Path(), true},
        {dir.At("sub"), true},
        {dir.At("sub/"), true},
        {dir.At("link"), true},
        {"/", true},
        {dir.At("file.jpg"), false},
        {dir.At("gone"), false},
        {dir.At("dangling"), false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsEnterableFolder(c.path), c.expected) << c.path;
    }
}

TEST(IsEnterableFolder, RefusesAFolderThatMayNotBeEntered) {
    TempFolder dir;
    dir.MakeFolder("locked");
    // Mode 0600 leaves the owner reading and writing but takes the execute bit, which is the one
    // needed to enter a folder.
    ASSERT_EQ(chmod(dir.At("locked").c_str(), 0600), 0);
    const bool ran =
        RunWherePermissionsBind([&] { EXPECT_FALSE(IsEnterableFolder(dir.At("locked"))); });
    if (!ran) {
        GTEST_SKIP() << "the kernel does not let a thread give up entering every folder";
    }
}

TEST(FolderServices, CreateAndRemove) {
    TempFolder dir;
    EXPECT_EQ(CreateFolder(dir.At("new")), 0);
    EXPECT_TRUE(IsEnterableFolder(dir.At("new")));
    // Needs the folder made above: an existing folder is an error here, not a success. The next
    // line shows that missing parents are not created.
    EXPECT_EQ(CreateFolder(dir.At("new")), EEXIST);
    EXPECT_EQ(CreateFolder(dir.At("missing/new")), ENOENT);

    dir.MakeFile("full/a.jpg");
    EXPECT_EQ(RemoveFolder(dir.At("full")), ENOTEMPTY);
    EXPECT_TRUE(IsEnterableFolder(dir.At("full")));
    EXPECT_EQ(RemoveFolder(dir.At("new")), 0);
    EXPECT_FALSE(IsEnterableFolder(dir.At("new")));
}

TEST(DeleteFile, RemovesALinkNotItsTarget) {
    TempFolder dir;
    dir.MakeFile("target.jpg", "keep");
    ASSERT_EQ(symlink(dir.At("target.jpg").c_str(), dir.At("link.jpg").c_str()), 0);
    EXPECT_EQ(DeleteFile(dir.At("link.jpg")), 0);
    EXPECT_EQ(test::ReadFile(dir.At("target.jpg")), "keep");
    // The link went with the first call, so a second one reports ENOENT, while the target has to
    // survive until its own deletion below.
    EXPECT_EQ(DeleteFile(dir.At("link.jpg")), ENOENT);
    EXPECT_EQ(DeleteFile(dir.At("target.jpg")), 0);
    EXPECT_NE(access(dir.At("target.jpg").c_str(), F_OK), 0);
}

}  // namespace
}  // namespace tessaly
