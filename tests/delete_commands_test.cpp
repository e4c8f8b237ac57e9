// "選択ファイル削除" and "対象ファイル削除": the questions, what is deleted, the
// removal of the emptied folder and the move one level up.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

#include "file_catalog.h"
#include "file_list_view.h"
#include "resource_ids.h"
#include "ui_test_support.h"

namespace tessaly::test {
namespace {

// The expected questions are built here in full, as the tests compare them with what the sink
// recorded character for character.
std::string AboutFile(const std::string& path) {
    return path + "を削除してもよろしいですか？";
}

std::string AboutAll(int count) {
    return "対象となっている" + std::to_string(count) + "ファイルを全て削除してもよろしいですか？";
}

std::string AboutFolder(const std::string& folder) {
    return "フォルダ" + folder + "を削除しますか？";
}

// Each test starts with three files in photos and one beside it. top.jpg is what the list shows
// once a command has removed photos and moved up a level.
class DeleteCommands : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        folder.MakeFile("top.jpg", "T");
        folder.MakeFile("photos/a.jpg", "A");
        folder.MakeFile("photos/b.jpg", "B");
        folder.MakeFile("photos/c.jpg", "C");
    }

    [[nodiscard]] std::string Photos() const { return folder.At("photos"); }

    // Presses a button with the answers to the questions it asks (No once they run out).
    void Press(int id, std::vector<bool> answers) {
        // Clearing both records lets a test check just what this press caused, not what choosing a
        // folder or an earlier press left behind.
        sink.shown.clear();
        sink.asked.clear();
        sink.answers = std::move(answers);
        Click(*dialog, id);
    }

    [[nodiscard]] std::string SourceText() const {
        return Edit(*dialog, IDC_SRC_FOLDER)->text().toStdString();
    }
};

TEST_F(DeleteCommands, SelectedFileIsTheEntryOfTheSelectedRow) {
    ChooseSource(Photos());
    const std::vector<std::string> before = FolderTree(folder.Path());

    // No row picked since the list was filled: nothing at all.
    Press(IDC_DELETE_SELECTED, {true});
    EXPECT_TRUE(sink.asked.empty());
    EXPECT_TRUE(sink.shown.empty());

    // Rows count from 0, so row 1 is b.jpg, with a.jpg before it and c.jpg after.
    ClickRow(*dialog, 1);
    const std::string b = Photos() + "/b.jpg";
    Press(IDC_DELETE_SELECTED, {false});
    EXPECT_EQ(sink.asked, (std::vector<std::string>{AboutFile(b)}));
    EXPECT_EQ(dialog->SelectedPath(), b);
    EXPECT_EQ(FolderTree(folder.Path()), before);

    Press(IDC_DELETE_SELECTED, {true});
    EXPECT_EQ(sink.asked, (std::vector<std::string>{AboutFile(b)}));
    EXPECT_TRUE(sink.shown.empty());
    EXPECT_FALSE(std::filesystem::exists(b));
    EXPECT_EQ(ShownNames(*dialog), (std::vector<QString>{"a.jpg", "c.jpg"}));
    EXPECT_EQ(List(*dialog)->SelectionMark(), -1);
}

TEST_F(DeleteCommands, ALinkIsDeletedNotItsTarget) {
    folder.MakeFile("elsewhere/target.jpg", "X");
    folder.MakeFolder("links");
    std::filesystem::create_symlink(folder.At("elsewhere/target.jpg"), folder.At("links/l.jpg"));
    ChooseSource(folder.At("links"));
    ClickRow(*dialog, 0);
    Press(IDC_DELETE_SELECTED, {true});
    // is_symlink looks at the link itself. exists would follow it, and would also say false if the
    // link stayed and the target were gone.
    EXPECT_FALSE(std::filesystem::is_symlink(folder.At("links/l.jpg")));
    EXPECT_EQ(ReadFile(folder.At("elsewhere/target.jpg")), "X");
}

TEST_F(DeleteCommands, RowsTheCatalogNoLongerHasAreIgnored) {
    ChooseSource(Photos());
    folder.MakeFolder("empty");
    // A run over a folder without matching files leaves the old rows listed.
    Edit(*dialog, IDC_SRC_FOLDER)->setText(QString::fromStdString(folder.At("empty")));
    Click(*dialog, IDC_EXECUTE);
    // Both conditions have to hold for the test to mean anything: an empty catalog behind three
    // rows still shown, so that row 2 has no entry.
    ASSERT_EQ(dialog->Catalog().count, 0);
    ASSERT_EQ(ShownRows(*dialog).size(), 3u);
    const std::vector<std::string> before = FolderTree(folder.Path());

    ClickRow(*dialog, 2);
    // Yes is ready as an answer, so a question wrongly asked would lead on to a deletion and
    // change the tree.
    Press(IDC_DELETE_SELECTED, {true});
    EXPECT_TRUE(sink.asked.empty());
    EXPECT_TRUE(sink.shown.empty());
    EXPECT_EQ(FolderTree(folder.Path()), before);
}

TEST_F(DeleteCommands, AllFilesThenTheEmptiedFolderAndUpOneLevel) {
    Click(*dialog, IDC_ALL_FILES);
    ChooseSource(Photos());
    Press(IDC_DELETE_TARGETS, {true, true});
    EXPECT_EQ(sink.asked, (std::vector<std::string>{AboutAll(3), AboutFolder(Photos())}));
    EXPECT_TRUE(sink.shown.empty());
    EXPECT_FALSE(std::filesystem::exists(Photos()));
    EXPECT_EQ(SourceText(), folder.Path());
    EXPECT_EQ(ShownNames(*dialog), (std::vector<QString>{"top.jpg"}));
}

TEST_F(DeleteCommands, NoAtEitherQuestion) {
    Click(*dialog, IDC_ALL_FILES);
    ChooseSource(Photos());
    const std::vector<std::string> before = FolderTree(folder.Path());
    // A No to the first question ends the command: the folder is not asked about and the three
    // rows stay.
    Press(IDC_DELETE_TARGETS, {false});
    EXPECT_EQ(sink.asked, (std::vector<std::string>{AboutAll(3)}));
    EXPECT_EQ(FolderTree(folder.Path()), before);
    EXPECT_EQ(ShownRows(*dialog).size(), 3u);

    // Now the files go but the folder stays, empty, and the source field keeps pointing at it
    // instead of moving up.
    Press(IDC_DELETE_TARGETS, {true, false});
    EXPECT_EQ(sink.asked, (std::vector<std::string>{AboutAll(3), AboutFolder(Photos())}));
    EXPECT_EQ(FolderTree(Photos()), std::vector<std::string>{});
    EXPECT_EQ(SourceText(), Photos());
    EXPECT_TRUE(ShownRows(*dialog).empty());
}

TEST_F(DeleteCommands, TheFolderIsOfferedOnlyWhenTheListCoversItWhole) {
    struct Case {
        const char* what;
        int filter;
        bool subfolders;
        std::vector<std::string> left;  // what the source folder holds afterwards
    };
    // Each case breaks one condition for offering the folder: the first lists subfolders too, the
    // second lists only jpg files. The leftovers are written as FolderTree gives them: a folder
    // ends in a slash, a file is its name, an equals sign and its content, which is empty here.
    const Case cases[] = {
        {"with subfolders every listed file goes, the folders stay",
         IDC_ALL_FILES,
         true,
         {"sub/", "sub/deeper/"}},
        {"a filter other than all files",
         IDC_EXT_JPG,
         false,
         {"sub/", "sub/d.jpg=", "sub/deeper/", "sub/deeper/e.jpg="}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder root;
        root.MakeFile("src/a.jpg");
        root.MakeFile("src/b.jpg");
        root.MakeFile("src/sub/d.jpg");
        root.MakeFile("src/sub/deeper/e.jpg");
        Click(*dialog, c.filter);
        // The cases share one dialog and a click toggles the box, so it is clicked only when its
        // state differs from the one wanted.
        if (Button(*dialog, IDC_SUBFOLDERS)->isChecked() != c.subfolders) {
            Click(*dialog, IDC_SUBFOLDERS);
        }
        ChooseSource(root.At("src"));
        // The count is read before the press empties the list: 4 with subfolders, 2 without, as
        // then only a.jpg and b.jpg are listed.
        const int listed = dialog->Catalog().count;

        // A second Yes is ready but must stay unused: the record holds the question about the
        // files alone.
        Press(IDC_DELETE_TARGETS, {true, true});
        EXPECT_EQ(sink.asked, (std::vector<std::string>{AboutAll(listed)}));
        EXPECT_TRUE(sink.shown.empty());
        EXPECT_EQ(FolderTree(root.At("src")), c.left);
        EXPECT_EQ(SourceText(), root.At("src"));
        EXPECT_TRUE(ShownRows(*dialog).empty());
    }
}

TEST_F(DeleteCommands, AnEmptyListAsksAboutTheFolderAtOnce) {
    struct Case {
        const char* what;
        const char* keep;  // a subfolder that keeps the folder from being removed
        bool removed;
    };
    const Case cases[] = {
        {"an empty folder is removed", nullptr, true},
        {"a folder that holds a subfolder is not", "keep", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.MakeFolder("bare");
        if (c.keep != nullptr) {
            folder.MakeFolder(std::string("bare/") + c.keep);
        }
        Click(*dialog, IDC_ALL_FILES);
        ChooseSource(folder.At("bare"));
        ASSERT_EQ(dialog->Catalog().count, 0);

        // With no files listed the question about files is skipped, so the one answer goes to the
        // folder.
        Press(IDC_DELETE_TARGETS, {true});
        EXPECT_EQ(sink.asked, (std::vector<std::string>{AboutFolder(folder.At("bare"))}));
        EXPECT_EQ(std::filesystem::exists(folder.At("bare")), !c.removed);
        if (c.removed) {
            EXPECT_TRUE(sink.shown.empty());
            EXPECT_EQ(SourceText(), folder.Path());
            EXPECT_EQ(ShownNames(*dialog), (std::vector<QString>{"top.jpg"}));
        } else {
            // The subfolder makes the removal fail even after a Yes; the error is shown and the
            // source field stays where it was.
            ASSERT_EQ(sink.shown.size(), 1u);
            EXPECT_EQ(sink.shown[0].icon, MessageIcon::Error);
            EXPECT_EQ(sink.shown[0].text, "フォルダを削除できません");
            EXPECT_EQ(SourceText(), folder.At("bare"));
        }
    }
}

// Answers Yes to the question about removing the root, and No to anything
// else: nothing outside the test's folders is ever deleted.
class RootOnlySink : public RecordingSink {
public:
    bool Ask(std::string_view text) override {
        asked.emplace_back(text);
        return text == AboutFolder("/");
    }
};

TEST(DeleteRoot, TheRootIsAskedAboutAndCannotBeRemoved) {
    // The dialog is handed pointers to the sink and the picker, so both are declared before it and
    // outlive it.
    RootOnlySink sink;
    ScriptedPicker picker;
    TestDialog dialog(&sink, &picker);
    dialog.show();
    Click(dialog, IDC_ALL_FILES);
    picker.answers.push_back("/");
    Click(dialog, IDC_BROWSE_SRC);
    // Only the messages are cleared here; questions asked while browsing would still count in the
    // checks below.
    sink.shown.clear();

    // Whether the root holds files depends on the machine.
    const bool rootHasFiles = dialog.Catalog().count != 0;
    Click(dialog, IDC_DELETE_TARGETS);
    if (rootHasFiles) {
        // The files come first; after a No nothing else is asked.
        ASSERT_EQ(sink.asked.size(), 1u);
        // The count in the question differs between machines, so only its beginning is compared:
        // rfind from position 0 can match nowhere but at the start.
        EXPECT_EQ(sink.asked[0].rfind("対象となっている", 0), 0u);
        EXPECT_TRUE(sink.shown.empty());
    } else {
        EXPECT_EQ(sink.asked, (std::vector<std::string>{AboutFolder("/")}));
        ASSERT_EQ(sink.shown.size(), 1u);
        EXPECT_EQ(sink.shown[0].text, "フォルダを削除できません");
    }
    // Whichever way it went, the source field stays at the root, which has no level above it.
    EXPECT_EQ(Edit(dialog, IDC_SRC_FOLDER)->text(), QStringLiteral("/"));
}

}  // namespace
}  // namespace tessaly::test
