// Cards as the desktop sees them: a small file system with a DCIM folder
// mounted below the home folder, where GIO's volume monitor shows mounts to
// the user, listed by `tessaly cards` and ejected by `tessaly run --eject`.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fuse_mount.h"
#include "temp_folder.h"
#include "tessaly_process.h"

namespace tessaly::test {
namespace {

// Runs the tessaly program itself against a card that is really mounted, and judges it by exit
// status, output and the kernel's own mount table. The fixture mirrors a backing folder at CARD
// below a temporary home folder, and each test starts the program with that home. The tests cover
// listing the card, ejecting it after a complete run, and the two cases in which it must stay
// mounted: a file held open on it, and a source that lies elsewhere.
bool IsMountPoint(const std::string& path) {
    std::ifstream mounts("/proc/self/mountinfo");
    std::string line;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string id, parent, device, root, point;
        // The mount point is the fifth field of a mountinfo line. It is compared exactly, and the
        // kernel writes blanks in it as octal escapes, so path must contain none.
        fields >> id >> parent >> device >> root >> point;
        if (point == path) {
            return true;
        }
    }
    return false;
}

// The home folder, with a card "CARD" mounted in it whose DCIM holds two
// pictures, and a folder "dest" beside it.
class MountedCard : public testing::Test {
protected:
    void SetUp() override {
        home.MakeFolder("CARD");
        home.MakeFolder("dest");
        backing.MakeFile("DCIM/100TEST/IMG_0001.JPG", "one");
        backing.MakeFile("DCIM/100TEST/IMG_0002.JPG", "two");
        backing.MakeFile("MISC/AUTPRINT.MRK", "x");
        // The mount point and the files behind it must exist before the file system starts, so
        // this comes after all the folders are made.
        mount =
            std::make_unique<FuseMount>(TESSALY_SHARE_FS, home.At("CARD"), backing.At("card.log"),
                                        std::vector<std::string>{backing.Path(), home.At("CARD")});
        // A machine that cannot mount at all skips the test, while a mount that was tried and did
        // not come up fails it.
        if (mount->unavailable) {
            GTEST_SKIP() << "no FUSE mount on this machine: " << mount->problem;
        }
        ASSERT_TRUE(mount->Mounted()) << mount->problem;
    }

    void TearDown() override { mount.reset(); }

    ProcessResult Tessaly(const std::vector<std::string>& arguments) {
        return RunTessaly(arguments, home.Path(), home.Path());
    }

    TempFolder home;
    TempFolder backing;
    std::unique_ptr<FuseMount> mount;
};

TEST_F(MountedCard, CardsListsItWithItsDcimFolderAndFiles) {
    const ProcessResult result = Tessaly({"cards"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = LinesOf(result.out);
    ASSERT_EQ(lines.size(), 1u) << result.out;
    // rfind with position 0 tests only the start of the line. The amount of free space varies, so
    // the check stops right before it.
    EXPECT_EQ(lines[0].rfind("CARD\t" + home.At("CARD/DCIM") + "\t空き ", 0), 0u) << lines[0];
    // Only files below DCIM count: the two pictures, not MISC/AUTPRINT.MRK.
    EXPECT_TRUE(lines[0].ends_with("\t2個のファイル")) << lines[0];

    EXPECT_EQ(Tessaly({"cards", "--json"}).status, 2);
}

TEST_F(MountedCard, EjectAfterAWholeRunUnmountsTheCard) {
    const ProcessResult result = Tessaly({"run", "--copy", "--recursive", "--keep-names", "--apply",
                                          "--eject", home.At("CARD/DCIM"), home.At("dest")});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("「CARD」を取り出しました。"), std::string::npos) << result.err;
    EXPECT_FALSE(IsMountPoint(home.At("CARD")));
    // The program has already unmounted the card, so the fixture's mount object has to be told.
    mount->UnmountedElsewhere();
    // Ejected once every picture was in.
    struct stat status {};
    // --keep-names keeps IMG_0001 but the extension arrives in lower case, so IMG_0001.JPG is
    // looked up as IMG_0001.jpg.
    EXPECT_EQ(stat(home.At("dest/IMG_0001.jpg").c_str(), &status), 0);
    EXPECT_EQ(stat(home.At("dest/IMG_0002.jpg").c_str(), &status), 0);
    EXPECT_TRUE(Tessaly({"cards"}).out.empty());
}

TEST_F(MountedCard, ACardInUseStaysAndTheProgramHoldingItIsNamed) {
    // The file lies outside the copied DCIM folder, so it hinders the eject and not the copying.
    // O_CLOEXEC keeps the descriptor out of the started program, leaving this process as the
    // holder.
    const int held = open(home.At("CARD/MISC/AUTPRINT.MRK").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    const ProcessResult result = Tessaly({"run", "--copy", "--recursive", "--apply", "--eject",
                                          home.At("CARD/DCIM"), home.At("dest")});
    // Released before the checks, so that TearDown can end the mount whatever they find.
    close(held);
    EXPECT_EQ(result.status, 3) << result.err;
    EXPECT_TRUE(IsMountPoint(home.At("CARD")));
    // This test's own program holds the file.
    const std::string self = "(" + std::to_string(getpid()) + ")";
    EXPECT_NE(result.err.find("次のプログラムが使っているため取り出せません"), std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find(self), std::string::npos) << result.err;
}

// The photos folder lies beside the mount point, not below it, so there is no card to eject for
// this source. The run ends with status 3, as it does for a card in use.
TEST_F(MountedCard, EjectWithASourceOffTheCardEjectsNothing) {
    home.MakeFile("photos/a.jpg", "a");
    const ProcessResult result =
        Tessaly({"run", "--copy", "--apply", "--eject", home.At("photos"), home.At("dest")});
    EXPECT_EQ(result.status, 3) << result.err;
    EXPECT_NE(result.err.find("元フォルダはカードにないため、取り出しませんでした。"),
              std::string::npos)
        << result.err;
    EXPECT_TRUE(IsMountPoint(home.At("CARD")));
}

}  // namespace
}  // namespace tessaly::test
