// Clashes shown in the list and asked about before a run, and "元に戻す".

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <filesystem>
#include <string>
#include <vector>

#include "file_list_view.h"
#include "resource_ids.h"
#include "ui_test_support.h"

namespace tessaly::test {
namespace {

// Works the dialog through its own buttons and fields. The picker and the sink stand in for the
// user: their answers are laid ready before the click that needs them, and the sink keeps what was
// asked and shown.
class ClashMarks : public DialogTest {
protected:
    void Choose(const std::string& source, const std::string& dest) {
        ChooseSource(source);
        // Queued before the click, so that the picker has a folder to give when the button asks
        // for one.
        picker.answers.push_back(dest);
        Click(*dialog, IDC_BROWSE_DST);
    }
    // Clears what earlier clicks left and replaces the answers, so that a test's checks on asked
    // and shown concern this press alone. The wait at the end lets a test read the state of the
    // undo button directly afterwards.
    void Press(int id, std::vector<bool> answers) {
        sink.shown.clear();
        sink.asked.clear();
        sink.answers = std::move(answers);
        Click(*dialog, id);
        WaitForUndoAnswer(*dialog);
    }
    // Asks the model as the view would. An invalid QVariant means the model has nothing for that
    // role, which is how an unmarked row is recognised.
    [[nodiscard]] QVariant Cell(int row, int column, int role) const {
        const QAbstractItemModel* model = List(*dialog)->model();
        return model->data(model->index(row, column), role);
    }
};

TEST_F(ClashMarks, ClashingRowsAreMarkedWithTheirReason) {
    folder.MakeFile("src/a.jpg", "A");
    folder.MakeFile("src/b.jpg", "B");
    // Planned names count from 1: a.jpg becomes IMG00001.jpg, which is taken in both destinations,
    // by a file in dst and by a folder in dirs. b.jpg becomes IMG00002.jpg, which is free in both,
    // so only row 0 clashes.
    folder.MakeFile("dst/IMG00001.jpg", "taken");
    folder.MakeFile("dirs/IMG00001.jpg/mine.jpg", "the user's own");
    Edit(*dialog, IDC_PREFIX)->setText(QStringLiteral("IMG"));
    Button(*dialog, IDC_NO_RENAME)->setChecked(false);
    struct Case {
        const char* what;
        bool move;
        const char* dest;
        const char* reason;
    };
    // At a file the reason depends on the mode: a move skips the source, while a copy replaces the
    // file. At a folder both modes skip, with the same reason.
    const Case cases[] = {
        {"move onto a file", true, "dst", "移動先に同名のファイルがあるため移動しません"},
        {"copy onto a file", false, "dst", "先フォルダの同名ファイルを置き換えます"},
        {"move onto a folder", true, "dirs",
         "先フォルダに同名のフォルダなどがあるため処理しません"},
        {"copy onto a folder", false, "dirs",
         "先フォルダに同名のフォルダなどがあるため処理しません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Button(*dialog, IDC_DELETE_SRC)->setChecked(c.move);
        Choose(folder.At("src"), folder.At(c.dest));
        Click(*dialog, IDC_REFRESH);
        ASSERT_EQ(List(*dialog)->model()->rowCount(), 2);
        const QString reason = QString::fromUtf8(c.reason);
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(Cell(0, column, Qt::ToolTipRole).toString(), reason);
            EXPECT_EQ(Cell(0, column, Qt::AccessibleDescriptionRole).toString(), reason);
            // Any valid colour passes, so the shade can change without touching this test.
            EXPECT_TRUE(Cell(0, column, Qt::ForegroundRole).value<QColor>().isValid());
            // A row without a clash looks as every row always has.
            EXPECT_FALSE(Cell(1, column, Qt::ToolTipRole).isValid());
            EXPECT_FALSE(Cell(1, column, Qt::ForegroundRole).isValid());
        }
    }
    // The clashing file is still counted: the status gives the files found, not those that will be
    // processed.
    EXPECT_EQ(Label(*dialog, IDC_STATUS)->text(), QStringLiteral("2個のファイルが対象です。"));
}

TEST_F(ClashMarks, YesNeverTakesAFolderAtAPlannedName) {
    folder.MakeFile("src/a.jpg", "A");
    folder.MakeFile("src/b.jpg", "B");
    folder.MakeFile("dst/IMG00001.jpg/mine.jpg", "the user's own");
    Edit(*dialog, IDC_PREFIX)->setText(QStringLiteral("IMG"));
    Button(*dialog, IDC_NO_RENAME)->setChecked(false);
    Button(*dialog, IDC_DELETE_SRC)->setChecked(false);
    Choose(folder.At("src"), folder.At("dst"));
    // Two yeses are laid ready in case a second question follows; only the text of the first is
    // checked.
    Press(IDC_EXECUTE, {true, true});
    ASSERT_GE(sink.asked.size(), 1u);
    EXPECT_EQ(
        sink.asked[0],
        "1個のファイルは先フォルダに同名のフォルダなどがあるため処理されません。実行しますか？");
    // b.jpg keeps the number it was planned with: skipping a.jpg does not move it up to
    // IMG00001.jpg, and the folder there keeps its content.
    EXPECT_EQ(FolderTree(folder.At("dst")),
              (std::vector<std::string>{"IMG00001.jpg/", "IMG00001.jpg/mine.jpg=the user's own",
                                        "IMG00002.jpg=B"}));
}

TEST_F(ClashMarks, NoToTheClashQuestionWritesNothing) {
    // Both subfolders hold a p.jpg and both files are bound for dst, so the second one finds its
    // name already planned.
    folder.MakeFile("src/one/p.jpg", "first");
    folder.MakeFile("src/two/p.jpg", "second");
    folder.MakeFolder("dst");
    Button(*dialog, IDC_SUBFOLDERS)->setChecked(true);
    Button(*dialog, IDC_DELETE_SRC)->setChecked(false);
    Choose(folder.At("src"), folder.At("dst"));
    // Taken over the whole temp folder, so that a change in the source would show as well as one
    // in the destination.
    const std::vector<std::string> before = FolderTree(folder.Path());
    Press(IDC_EXECUTE, {false});
    ASSERT_EQ(sink.asked.size(), 1u);
    // One file is counted, not two: the first p.jpg still gets the name.
    EXPECT_EQ(sink.asked[0],
              "1個のファイルは新ファイル名が重複するため処理されません。実行しますか？");
    EXPECT_TRUE(sink.shown.empty());
    EXPECT_EQ(FolderTree(folder.Path()), before);
}

TEST_F(ClashMarks, UndoTakesTheNewestRunBack) {
    folder.MakeFile("src/a.jpg", "A");
    folder.MakeFile("src/b.jpg", "B");
    folder.MakeFolder("dst");
    Edit(*dialog, IDC_PREFIX)->setText(QStringLiteral("IMG"));
    Button(*dialog, IDC_NO_RENAME)->setChecked(false);
    // No run has been made yet, so there is nothing to take back.
    EXPECT_FALSE(Button(*dialog, IDC_UNDO)->isEnabled());
    Choose(folder.At("src"), folder.At("dst"));
    Press(IDC_EXECUTE, {true});
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(ReadFile(folder.At("dst/IMG00001.jpg")), "A");
    EXPECT_TRUE(Button(*dialog, IDC_UNDO)->isEnabled());

    // The button stays offered in a new window, as after a restart.
    OpenDialog();
    EXPECT_TRUE(Button(*dialog, IDC_UNDO)->isEnabled());
    // A no has to leave both the files and the offer as they are; the same undo is then confirmed
    // further down.
    Press(IDC_UNDO, {false});
    ASSERT_EQ(sink.asked.size(), 1u);
    // Only the end is compared; the words before の実行, which tell the run apart, are left open and
    // printed on failure.
    EXPECT_TRUE(sink.asked[0].ends_with("の実行を元に戻しますか？\n" + folder.At("src") + " → " +
                                        folder.At("dst") + "\n2個のファイルを元の場所に戻します"))
        << sink.asked[0];
    EXPECT_EQ(ReadFile(folder.At("dst/IMG00001.jpg")), "A");

    Press(IDC_UNDO, {true});
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].text, "元に戻しました");
    // Both files are back under their old names, and dst remains as an empty folder, as it was
    // before the run.
    EXPECT_EQ(FolderTree(folder.Path()),
              (std::vector<std::string>{"dst/", "src/", "src/a.jpg=A", "src/b.jpg=B"}));
    // The only run has been taken back, so no other is left to offer.
    EXPECT_FALSE(Button(*dialog, IDC_UNDO)->isEnabled());
}

// 元に戻す names a moved file it cannot bring back, in its question and in
// its report, which then does not say everything is back.
TEST_F(ClashMarks, UndoNamesAMovedFileItCannotBringBack) {
    folder.MakeFile("src/a.jpg", "A");
    folder.MakeFile("src/b.jpg", "B");
    folder.MakeFolder("dst");
    Edit(*dialog, IDC_PREFIX)->setText(QStringLiteral("IMG"));
    Button(*dialog, IDC_NO_RENAME)->setChecked(false);
    Button(*dialog, IDC_DELETE_SRC)->setChecked(true);
    Choose(folder.At("src"), folder.At("dst"));
    Press(IDC_EXECUTE, {true});
    // Stands for a user who renames a result after the run: a.jpg went to IMG00001.jpg and is now
    // best.jpg, so the undo finds nothing at the name it knows.
    std::filesystem::rename(folder.At("dst/IMG00001.jpg"), folder.At("dst/best.jpg"));
    // The question and the report have to give the same line for this file, so it is built once
    // for both.
    const std::string named =
        folder.At("dst/IMG00001.jpg") + ": 実行後に名前が変わったか削除されています";

    Press(IDC_UNDO, {true});
    ASSERT_EQ(sink.asked.size(), 1u);
    EXPECT_TRUE(
        sink.asked[0].ends_with("1個のファイルを元の場所に戻します\n"
                                "1個のファイルは元に戻せません:\n" +
                                named))
        << sink.asked[0];
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(sink.shown[0].text, "1個のファイルを元に戻せませんでした。\n" + named);
    // b.jpg returns although a.jpg cannot, and best.jpg is left alone under the name the user gave
    // it.
    EXPECT_EQ(FolderTree(folder.Path()),
              (std::vector<std::string>{"dst/", "dst/best.jpg=A", "src/", "src/b.jpg=B"}));
}

// What the run would meet before its first file, 実行 tells before it asks
// anything, and nothing is written.
TEST_F(ClashMarks, ExecuteRefusesAFolderByDateItCannotMake) {
    folder.MakeFile("src/a.jpg", "A", 1720000000);  // 2024-07-03
    // The pattern %Y turns the file's date into the folder name 2024, and a plain file already has
    // that name.
    folder.MakeFile("dst/2024", "a file in the way");
    Button(*dialog, IDC_DATE_FOLDERS)->setChecked(true);
    Edit(*dialog, IDC_DATE_PATTERN)->setText(QStringLiteral("%Y"));
    Choose(folder.At("src"), folder.At("dst"));
    const std::vector<std::string> before = FolderTree(folder.Path());
    // With yeses ready, a question asked too early would let the run go on, and both the empty
    // list of questions and the unchanged tree would show it.
    Press(IDC_EXECUTE, {true, true});
    EXPECT_TRUE(sink.asked.empty());
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(sink.shown[0].text, "日付ごとのフォルダ " + folder.At("dst/2024") +
                                      " を作成できません: "
                                      "同じ名前のファイルまたはフォルダが既にあります");
    EXPECT_EQ(FolderTree(folder.Path()), before);
}

// 元に戻す is offered only while an undo would act: not for a run whose
// copies the user has removed since.
TEST_F(ClashMarks, UndoIsNotOfferedWhenNothingIsLeftToAct) {
    folder.MakeFile("src/a.jpg", "A");
    folder.MakeFolder("dst");
    Edit(*dialog, IDC_PREFIX)->setText(QStringLiteral("IMG"));
    Button(*dialog, IDC_NO_RENAME)->setChecked(false);
    Choose(folder.At("src"), folder.At("dst"));
    Press(IDC_EXECUTE, {true});
    EXPECT_TRUE(Button(*dialog, IDC_UNDO)->isEnabled());

    // Removes the run's only result, so an undo would have nothing to act on.
    std::filesystem::remove(folder.At("dst/IMG00001.jpg"));
    // The button is checked in a new window, which has to notice the missing file by itself.
    OpenDialog();
    EXPECT_FALSE(Button(*dialog, IDC_UNDO)->isEnabled());
}

}  // namespace
}  // namespace tessaly::test
