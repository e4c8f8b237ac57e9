// A folder given at the start (as the desktop gives a card that was inserted)
// becomes the source: a card's own media folder where it has one.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "card_bar.h"
#include "card_folder.h"
#include "command_line.h"
#include "file_list_view.h"
#include "resource_ids.h"
#include "ui_test_support.h"

namespace tessaly::test {
namespace {

// Follows a folder or card on its way to becoming the dialog's source. CardMediaFolder picks the
// media folder below a card and FolderToOpen picks a folder out of the command line; both run as
// plain functions over tables of cases on real temporary folders. The dialog tests then call
// OpenSource, or announce a card through the fixture's `cards` service, and read the result back
// from the widgets. For that service the order matters: its list is set first, Change() announces
// it, and an eject made with hold set stays unanswered until Answer().
TEST(CardMediaFolder, FindsTheFolderACameraOrCamcorderKeepsItsFilesIn) {
    struct Case {
        std::vector<const char*> folders;
        std::vector<const char*> files;
        const char* expected;  // below the card; nullptr: none
    };
    const Case cases[] = {
        {{"DCIM/100CANON", "MISC"}, {}, "DCIM"},
        {{"PRIVATE/M4ROOT/CLIP"}, {}, "PRIVATE/M4ROOT"},
        {{"AVCHD/BDMV"}, {}, "AVCHD"},
        {{"AVCHD", "DCIM"}, {}, "DCIM"},  // a camera that films too
        {{"PRIVATE"}, {}, nullptr},       // some cards keep other things there
        {{"Pictures"}, {"DCIM"}, nullptr},
        {{}, {}, nullptr},
    };
    for (const Case& c : cases) {
        const TempFolder card;
        for (const char* folder : c.folders) {
            card.MakeFolder(folder);
        }
        // Only the "Pictures" case makes a file: a plain file called DCIM, which must not pass for
        // the media folder.
        for (const char* file : c.files) {
            card.MakeFile(file, "x");
        }
        const std::optional<std::string> found = CardMediaFolder(card.Path());
        // The message after << is evaluated only when the check fails, that is when found holds a
        // value, so the dereference is valid there.
        if (c.expected == nullptr) {
            EXPECT_FALSE(found) << *found;
        } else {
            EXPECT_EQ(found, card.At(c.expected));
            // A slash at the end of the card's path must leave the result unchanged, with no
            // doubled slash in it.
            EXPECT_EQ(CardMediaFolder(card.Path() + "/"), card.At(c.expected));
        }
    }
    EXPECT_FALSE(CardMediaFolder(""));
}

// Builds what main() would receive: the program name first, a null pointer last and not counted,
// so {"card"} gives an argc of 2. The name is inserted before any pointer is taken, because argv
// points into the strings of `arguments` and an insertion would move them.
std::optional<std::string> FolderToOpenOf(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "tessaly");
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    return FolderToOpen(static_cast<int>(arguments.size()), argv.data());
}

// The relative cases need a known working folder. That setting belongs to the whole process, so it
// is saved and put back at the end; the loop uses EXPECT, not ASSERT, so that a failing case still
// reaches the last line.
TEST(FolderToOpen, IsTheOneArgumentThatNamesAFolderAndIsNoVerb) {
    const TempFolder folder;
    folder.MakeFolder("card");
    folder.MakeFolder("run");
    folder.MakeFile("file.jpg", "x");
    const std::string workingFolder = folder.Path();
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(workingFolder.c_str()), 0);
    struct Case {
        std::vector<std::string> arguments;
        std::optional<std::string> expected;
    };
    // Every accepted spelling comes back as the same path, without "." or ".." parts or a closing
    // slash. Two arguments give nothing, even when both name the same existing folder.
    const Case cases[] = {
        {{folder.At("card")}, folder.At("card")},
        {{folder.At("card") + "/"}, folder.At("card")},
        {{"card"}, folder.At("card")},  // relative to where it was started
        {{"./card/../card"}, folder.At("card")},
        {{"run"}, std::nullopt},  // the verb, whatever the working folder holds
        {{"file.jpg"}, std::nullopt},
        {{"missing"}, std::nullopt},
        {{"--help"}, std::nullopt},
        {{folder.At("card"), folder.At("card")}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        // The last case has no arguments, and front() on an empty vector is undefined, so the
        // message checks for that first.
        EXPECT_EQ(FolderToOpenOf(c.arguments), c.expected)
            << (c.arguments.empty() ? "" : c.arguments.front());
    }
    ASSERT_EQ(chdir(previous), 0);
}

using OpenSourceTest = DialogTest;

// The pictures lie one level below DCIM, so the dialog has to turn subfolders on as well, or the
// list would stay empty. The destination is left for the user to fill in.
TEST_F(OpenSourceTest, ACardsTopFolderListsThePicturesOfItsDcimFolder) {
    folder.MakeFile("DCIM/100CANON/IMG_0001.JPG", "a");
    folder.MakeFile("DCIM/101CANON/IMG_0002.JPG", "b");
    folder.MakeFile("MISC/AUTPRINT.MRK", "c");
    dialog->OpenSource(folder.Path());
    EXPECT_EQ(Edit(*dialog, IDC_SRC_FOLDER)->text(), QString::fromStdString(folder.At("DCIM")));
    EXPECT_TRUE(Button(*dialog, IDC_SUBFOLDERS)->isChecked());
    EXPECT_TRUE(Edit(*dialog, IDC_DST_FOLDER)->text().isEmpty());
    EXPECT_EQ(ShownNames(*dialog), (std::vector<QString>{"IMG_0001.JPG", "IMG_0002.JPG"}));
}

// Without a media folder the path is taken unchanged and subfolders stay off, which is why
// sub/IMG_0002.JPG is missing from the list.
TEST_F(OpenSourceTest, AnyOtherFolderIsTheSourceAsItIs) {
    folder.MakeFile("IMG_0001.JPG", "a");
    folder.MakeFile("sub/IMG_0002.JPG", "b");
    dialog->OpenSource(folder.Path());
    EXPECT_EQ(Edit(*dialog, IDC_SRC_FOLDER)->text(), QString::fromStdString(folder.Path()));
    EXPECT_FALSE(Button(*dialog, IDC_SUBFOLDERS)->isChecked());
    EXPECT_EQ(ShownNames(*dialog), (std::vector<QString>{"IMG_0001.JPG"}));
}

// A card mounted while the dialog is open is offered above the list, and
// nothing changes until the user takes it.
class CardBarTest : public DialogTest {
protected:
    // The files really exist, since the bar counts them and taking the card lists them. One of the
    // three is a CR3: the bar counts 3 files, while the picture list later shows only the 2 JPGs.
    void Mount() {
        folder.MakeFile("card/DCIM/100CANON/IMG_0001.JPG", "a");
        folder.MakeFile("card/DCIM/100CANON/IMG_0002.CR3", "b");
        folder.MakeFile("card/DCIM/101CANON/IMG_0003.JPG", "c");
        Card card;
        card.label = "EOS_DIGITAL";
        card.mountRoot = folder.At("card");
        card.mediaFolder = folder.At("card/DCIM");
        // Sizes are shown in decimal units: 64,000,000,000 bytes divided by 10^9 reads as "64.0
        // GB".
        card.capacity = 64'000'000'000;
        cards.cards = {card};
        cards.Change();
    }
};

TEST_F(CardBarTest, OffersAMountedCardAboveTheListAndChangesNothing) {
    CCardBar* bar = dialog->CardBar();
    // Measured before any card is there, as the reference for both the shrunken and the restored
    // list.
    const QRect fullList = List(*dialog)->geometry();
    EXPECT_FALSE(bar->isVisible());

    Mount();
    ASSERT_TRUE(bar->isVisible());
    // Its files are counted off the window's thread.
    QTRY_COMPARE(bar->Text()->text(),
                 QStringLiteral("カード「EOS_DIGITAL」（64.0 GB、3個のファイル）"));
    // The list gives the bar the top of its place.
    EXPECT_EQ(bar->geometry().top(), fullList.top());
    EXPECT_GT(List(*dialog)->geometry().top(), bar->geometry().bottom());
    EXPECT_EQ(List(*dialog)->geometry().bottom(), fullList.bottom());
    EXPECT_TRUE(Edit(*dialog, IDC_SRC_FOLDER)->text().isEmpty());
    EXPECT_FALSE(Button(*dialog, IDC_SUBFOLDERS)->isChecked());
    EXPECT_EQ(List(*dialog)->model()->rowCount(), 0);
    EXPECT_TRUE(sink.shown.empty());

    // Unmounted elsewhere: the bar goes and the list has its place back.
    cards.cards.clear();
    // Editing the vector tells the dialog nothing by itself; Change() is the announcement it
    // reacts to.
    cards.Change();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(List(*dialog)->geometry(), fullList);
}

TEST_F(CardBarTest, ACardInItsReaderAtTheStartIsOfferedInTheListsPlace) {
    const QRect fullList = List(*dialog)->geometry();
    Mount();
    // The reference geometry comes from the dialog opened without a card, so the bar must land
    // exactly where that list began. The bar is fetched after this call, so that the checks look
    // at the newly opened dialog.
    OpenDialog();  // the service tells of the card before the window shows
    const CCardBar* bar = dialog->CardBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry().topLeft(), fullList.topLeft());
    EXPECT_EQ(bar->geometry().width(), fullList.width());
    EXPECT_GT(List(*dialog)->geometry().top(), bar->geometry().bottom());
    // The buttons keep their room whatever the text's length.
    EXPECT_GE(bar->TakeButton()->width(), bar->TakeButton()->sizeHint().width());
    EXPECT_GE(bar->EjectButton()->width(), bar->EjectButton()->sizeHint().width());
}

// Taking the card has the same effect as OpenSource on its top folder: DCIM becomes the source,
// with subfolders on.
TEST_F(CardBarTest, TakingTheCardListsItsPictures) {
    Mount();
    QTest::mouseClick(dialog->CardBar()->TakeButton(), Qt::LeftButton);
    EXPECT_EQ(Edit(*dialog, IDC_SRC_FOLDER)->text(),
              QString::fromStdString(folder.At("card/DCIM")));
    EXPECT_TRUE(Button(*dialog, IDC_SUBFOLDERS)->isChecked());
    EXPECT_EQ(ShownNames(*dialog), (std::vector<QString>{"IMG_0001.JPG", "IMG_0003.JPG"}));
}

// An empty failure stands for success and gives the dialog's own information text; any other
// failure text is shown word for word as a warning. Both cases use the one mounted card, so the
// records of the previous round are cleared first.
TEST_F(CardBarTest, EjectingSaysWhetherTheCardCanBeTakenOut) {
    Mount();
    CCardBar* bar = dialog->CardBar();
    struct Case {
        const char* failure;
        MessageIcon icon;
        std::string shown;
    };
    const Case cases[] = {
        {"", MessageIcon::Information,
         "「EOS_DIGITAL」を取り出しました。カードを抜いてかまいません。"},
        {"「EOS_DIGITAL」は次のプログラムが使っているため取り出せません。", MessageIcon::Warning,
         "「EOS_DIGITAL」は次のプログラムが使っているため取り出せません。"},
    };
    for (const Case& c : cases) {
        sink.shown.clear();
        cards.ejected.clear();
        cards.ejectFailure = c.failure;
        // Holds the answer back, so that the disabled button can be observed between the click and
        // Answer().
        cards.hold = true;
        QTest::mouseClick(bar->EjectButton(), Qt::LeftButton);
        // The eject request names the card by its mount root, not by the DCIM folder that serves
        // as the source.
        ASSERT_EQ(cards.ejected, std::vector<std::string>{folder.At("card")});
        // The button waits for the answer.
        EXPECT_FALSE(bar->EjectButton()->isEnabled());
        cards.Answer();
        EXPECT_TRUE(bar->EjectButton()->isEnabled());
        ASSERT_EQ(sink.shown.size(), 1u) << c.failure;
        EXPECT_EQ(sink.shown[0].icon, c.icon);
        EXPECT_EQ(sink.shown[0].text, c.shown);
    }
}

}  // namespace
}  // namespace tessaly::test
