#include "file_move.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "temp_folder.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

using test::ReadFile;
using test::TempFolder;
using MoveWay = MoveResult (*)(const std::string&, int, const std::string&);

struct Way {
    const char* name;
    MoveWay move;
};

// Every way of moving keeps the same promises, whichever one the file system
// lets us take.
const Way kWays[] = {
    {"MoveFile", MoveFile},
    {"MoveByLink", move_detail::MoveByLink},
    {"MoveAfterCheck", move_detail::MoveAfterCheck},
    {"MoveAcrossFileSystems", move_detail::MoveAcrossFileSystems},
};

TEST(MoveFile, EveryWayMovesWithoutReplacing) {
    for (const Way& way : kWays) {
        TempFolder dir;
        dir.MakeFile("src/a.jpg", "a");
        dir.MakeFile("src/b.jpg", "b");
        dir.MakeFile("dst/taken.jpg", "taken");
        const UniqueFd dest(open(dir.At("dst").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));

        const MoveResult moved = way.move(dir.At("src/a.jpg"), dest.Get(), "new.jpg");
        EXPECT_EQ(moved.error, 0) << way.name;
        EXPECT_EQ(ReadFile(dir.At("dst/new.jpg")), "a") << way.name;
        EXPECT_FALSE(std::filesystem::exists(dir.At("src/a.jpg"))) << way.name;

        const MoveResult refused = way.move(dir.At("src/b.jpg"), dest.Get(), "taken.jpg");
        EXPECT_EQ(refused.error, EEXIST) << way.name;
        EXPECT_FALSE(refused.sourceLeft) << way.name;
        EXPECT_EQ(ReadFile(dir.At("dst/taken.jpg")), "taken") << way.name;
        EXPECT_EQ(ReadFile(dir.At("src/b.jpg")), "b") << way.name;

        const MoveResult missing = way.move(dir.At("src/none.jpg"), dest.Get(), "none.jpg");
        EXPECT_EQ(missing.error, ENOENT) << way.name;
        for (const auto& item : std::filesystem::directory_iterator(dir.At("dst"))) {
            const std::string name = item.path().filename().string();
            EXPECT_TRUE(name == "new.jpg" || name == "taken.jpg") << way.name << ": " << name;
        }
    }
}

TEST(MoveFile, AnotherLinkOfTheSameFileIsNotReplaced) {
    // Two names of one file are two entries: the move must fail like any
    // taken name and leave both names as they were.
    for (const Way& way : kWays) {
        if (way.move == static_cast<MoveWay>(move_detail::MoveAcrossFileSystems)) {
            continue;  // two file systems never share a file
        }
        TempFolder dir;
        dir.MakeFile("a.jpg", "shared");
        ASSERT_EQ(link(dir.At("a.jpg").c_str(), dir.At("b.jpg").c_str()), 0);
        const UniqueFd folder(open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        EXPECT_EQ(way.move(dir.At("a.jpg"), folder.Get(), "b.jpg").error, EEXIST) << way.name;
        EXPECT_EQ(ReadFile(dir.At("a.jpg")), "shared") << way.name;
        EXPECT_EQ(ReadFile(dir.At("b.jpg")), "shared") << way.name;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                                std::filesystem::directory_iterator()),
                  2)
            << way.name;
    }
}

TEST(MoveFile, OntoItsOwnNameChangesNothing) {
    TempFolder dir;
    dir.MakeFile("a.jpg", "a");
    const UniqueFd folder(open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    EXPECT_EQ(MoveFile(dir.At("a.jpg"), folder.Get(), "a.jpg").error, 0);
    EXPECT_EQ(move_detail::RenameThroughTemporary(dir.At("a.jpg"), folder.Get(), "a.jpg").error, 0);
    EXPECT_EQ(ReadFile(dir.At("a.jpg")), "a");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(MoveFile, RenameThroughTemporaryGivesTheNewSpelling) {
    // On a file system that ignores case, photo.JPG and photo.jpg are one
    // entry; the rename goes through a temporary name so the new spelling
    // sticks. Here the two spellings are two names, and the first step alone
    // already frees the second.
    TempFolder dir;
    dir.MakeFile("photo.JPG", "p");
    const UniqueFd folder(open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    EXPECT_EQ(
        move_detail::RenameThroughTemporary(dir.At("photo.JPG"), folder.Get(), "photo.jpg").error,
        0);
    EXPECT_EQ(ReadFile(dir.At("photo.jpg")), "p");
    EXPECT_FALSE(std::filesystem::exists(dir.At("photo.JPG")));
}

}  // namespace
}  // namespace tessaly
