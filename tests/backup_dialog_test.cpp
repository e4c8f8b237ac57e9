// 2つ目の保存先 in the dialog: its check box, its folder field and picker, and
// a run that copies every file to both places.
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

#include "resource_ids.h"
#include "ui_test_support.h"

namespace tessaly::test {
namespace {

class BackupDialog : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        folder.MakeFile("src/a.jpg", "A");
        folder.MakeFile("src/b.jpg", "B");
        folder.MakeFolder("dst");
        folder.MakeFolder("second");
    }

    void ChooseFolders() {
        ChooseSource(folder.At("src"));
        picker.answers.push_back(folder.At("dst"));
        Click(*dialog, IDC_BROWSE_DST);
    }

    void ChooseBackup(const std::string& chosen) {
        picker.answers.push_back(chosen);
        Click(*dialog, IDC_BROWSE_BACKUP);
    }

    // Presses "実行" with the answers to the questions it asks.
    void Run(std::vector<bool> answers) {
        sink.shown.clear();
        sink.asked.clear();
        sink.answers = std::move(answers);
        Click(*dialog, IDC_EXECUTE);
    }

    [[nodiscard]] std::string BackupField() const {
        return Edit(*dialog, IDC_BACKUP_FOLDER)->text().toStdString();
    }
};

TEST_F(BackupDialog, ThePickerFillsTheFieldAndTicksTheBox) {
    ChooseBackup(folder.At("second"));
    EXPECT_EQ(BackupField(), folder.At("second"));
    EXPECT_TRUE(Button(*dialog, IDC_BACKUP)->isChecked());
    EXPECT_TRUE(Edit(*dialog, IDC_BACKUP_FOLDER)->isReadOnly());

    // Cancelled, it changes nothing; it opens where the field points.
    Click(*dialog, IDC_BACKUP);
    picker.answers.push_back(std::nullopt);
    Click(*dialog, IDC_BROWSE_BACKUP);
    EXPECT_EQ(picker.openedAt.back(), folder.At("second"));
    EXPECT_EQ(BackupField(), folder.At("second"));
    EXPECT_FALSE(Button(*dialog, IDC_BACKUP)->isChecked());
}

TEST_F(BackupDialog, TheBoxWithoutAFolderIsRefused) {
    ChooseFolders();
    Click(*dialog, IDC_BACKUP);
    Run({true, true});
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(sink.shown[0].text, "2つ目の保存先を選択してください");
    EXPECT_EQ(FolderTree(folder.At("dst")), std::vector<std::string>{});
}

// A move into a new folder of both places: both copies are there, the
// sources are gone, the message tells of both, and both fields name the new
// folders for the next run. With the box cleared, the next run makes no
// second copy.
TEST_F(BackupDialog, ARunCopiesToBothPlaces) {
    ChooseFolders();
    ChooseBackup(folder.At("second"));
    Click(*dialog, IDC_NEW_FOLDER);
    QTest::keyClicks(Edit(*dialog, IDC_NEW_FOLDER_NAME), "out");
    Run({true});
    ASSERT_EQ(sink.asked.size(), 1u);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(sink.shown[0].text, "処理が完了しました\n2つ目の保存先（" + folder.At("second/out") +
                                      "）に2個のファイルをコピーしました。"
                                      "そのうち2個を読み返して確かめました。");
    EXPECT_EQ(FolderTree(folder.Path()),
              (std::vector<std::string>{"dst/", "dst/out/", "dst/out/a.jpg=A", "dst/out/b.jpg=B",
                                        "second/", "second/out/", "second/out/a.jpg=A",
                                        "second/out/b.jpg=B", "src/"}));
    EXPECT_EQ(BackupField(), folder.At("second/out"));
    EXPECT_EQ(Edit(*dialog, IDC_DST_FOLDER)->text().toStdString(), folder.At("dst/out"));

    folder.MakeFile("src/c.jpg", "C");
    Click(*dialog, IDC_BACKUP);
    Run({true});
    EXPECT_EQ(FolderTree(folder.At("second/out")),
              (std::vector<std::string>{"a.jpg=A", "b.jpg=B"}));
    EXPECT_EQ(ReadFile(folder.At("dst/out/c.jpg")), "C");
}

}  // namespace
}  // namespace tessaly::test
