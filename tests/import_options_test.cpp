// The import options of the dialog: 続き, 同じ名前の組を同じ番号にする and
// 取り込み済みを除く, what the list shows with them and what 実行 does.
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QColor>
#include <QLabel>
#include <QLineEdit>

#include <string>
#include <vector>

#include "file_list_view.h"
#include "resource_ids.h"
#include "ui_test_support.h"

namespace tessaly::test {
namespace {

// Drives the import dialog through its widgets and compares what the list, the status line and the
// message sink then show. SetUp puts every test on renaming, copying and the extensions cr2 and
// jpg, on top of what DialogTest prepares. A test makes card and library files, picks both folders
// with Choose, and clicks a control to have the list planned anew; Cell, PlannedNames and Status
// read the result back. Answers for the picker and for questions have to be queued before the
// click that asks for them.
class ImportOptions : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Edit(*dialog, IDC_PREFIX)->setText(QStringLiteral("IMG_"));
        Button(*dialog, IDC_NO_RENAME)->setChecked(false);
        Button(*dialog, IDC_DELETE_SRC)->setChecked(false);
        Edit(*dialog, IDC_OTHER_EXT)->setText(QStringLiteral("cr2;jpg"));
        Button(*dialog, IDC_EXT_OTHER)->setChecked(true);
    }

    // The answer for the picker is queued first, because the click on the browse button uses it
    // up. Files on both sides have to exist before this is called, as the list is read right after
    // it.
    void Choose(const std::string& source, const std::string& dest) {
        picker.answers.push_back(dest);
        Click(*dialog, IDC_BROWSE_DST);
        ChooseSource(source);
    }
    // Reads the model behind the list, so that tooltips, colours and accessible descriptions can
    // be compared without painting. A role the model gives nothing for comes back as an invalid
    // QVariant.
    [[nodiscard]] QVariant Cell(int row, int column, int role) const {
        const QAbstractItemModel* model = List(*dialog)->model();
        return model->data(model->index(row, column), role);
    }
    // Column 2 holds the name a row will get or, for a row left out as imported, the name of the
    // library file it matches.
    [[nodiscard]] std::vector<QString> PlannedNames() const {
        std::vector<QString> names;
        for (const std::vector<QString>& row : ShownRows(*dialog)) {
            names.push_back(row[2]);
        }
        return names;
    }
    [[nodiscard]] QString Status() const { return Label(*dialog, IDC_STATUS)->text(); }
};

TEST_F(ImportOptions, StartOffAndRefreshWhenClicked) {
    EXPECT_FALSE(Button(*dialog, IDC_GROUP_SHOTS)->isChecked());
    EXPECT_FALSE(Button(*dialog, IDC_SKIP_IMPORTED)->isChecked());
    folder.MakeFile("card/IMG_0001.CR2", "r1");
    folder.MakeFile("card/IMG_0001.JPG", "j1");
    folder.MakeFolder("lib");
    Choose(folder.At("card"), folder.At("lib"));
    EXPECT_EQ(PlannedNames(), (std::vector<QString>{"IMG_00001.cr2", "IMG_00002.jpg"}));
    Click(*dialog, IDC_GROUP_SHOTS);
    EXPECT_EQ(PlannedNames(), (std::vector<QString>{"IMG_00001.cr2", "IMG_00001.jpg"}));
    // The second click has to bring back the first plan: with shots off, the JPEG takes number 2
    // of its own again.
    Click(*dialog, IDC_GROUP_SHOTS);
    EXPECT_EQ(PlannedNames(), (std::vector<QString>{"IMG_00001.cr2", "IMG_00002.jpg"}));
}

TEST_F(ImportOptions, NextFillsTheStartNumberFromTheDestination) {
    folder.MakeFile("card/IMG_0009.JPG", "new");
    folder.MakeFile("lib/IMG_00041.jpg", "old");
    folder.MakeFile("lib/IMG_00007.cr2.xmp", "old");
    folder.MakeFile("lib/IMG_000099.jpg", "six digits");
    Choose(folder.At("card"), folder.At("lib"));
    Click(*dialog, IDC_NEXT_NUMBER);
    // 41 is the highest number of five digits there, so 42 follows. IMG_00007.cr2.xmp counts but
    // is lower, and the 99 of IMG_000099 has six digits and is passed over.
    EXPECT_EQ(Edit(*dialog, IDC_START_NO)->text(), QStringLiteral("42"));
    EXPECT_EQ(PlannedNames(), (std::vector<QString>{"IMG_00042.jpg"}));
    EXPECT_TRUE(sink.shown.empty());

    // Another prefix has no numbers there yet: the start number stays.
    Edit(*dialog, IDC_PREFIX)->setText(QStringLiteral("DSC"));
    Click(*dialog, IDC_NEXT_NUMBER);
    EXPECT_EQ(Edit(*dialog, IDC_START_NO)->text(), QStringLiteral("42"));
    EXPECT_EQ(PlannedNames(), (std::vector<QString>{"DSC00042.jpg"}));

    // Six digits continue the six-digit number.
    Edit(*dialog, IDC_PREFIX)->setText(QStringLiteral("IMG_"));
    Edit(*dialog, IDC_DIGITS)->setText(QStringLiteral("6"));
    Click(*dialog, IDC_NEXT_NUMBER);
    // With six digits only IMG_000099.jpg counts, so 99 + 1 = 100, although 42 stood in the field.
    EXPECT_EQ(Edit(*dialog, IDC_START_NO)->text(), QStringLiteral("100"));
}

TEST_F(ImportOptions, NextWithFoldersByDateContinuesTheWholeDestination) {
    folder.MakeFile("card/IMG_0009.JPG", "new");
    folder.MakeFile("lib/2020-01-01/IMG_00020.jpg", "a day the card does not have");
    folder.MakeFile("lib/IMG_00011.jpg", "before folders by date");
    Choose(folder.At("card"), folder.At("lib"));
    Button(*dialog, IDC_DATE_FOLDERS)->setChecked(true);
    Click(*dialog, IDC_NEXT_NUMBER);
    // The highest number in the destination and its day folders together is 20, which gives 21.
    // Looking only at the top folder would give 12, and looking only at the card's own day would
    // find nothing.
    EXPECT_EQ(Edit(*dialog, IDC_START_NO)->text(), QStringLiteral("21"));
    EXPECT_TRUE(sink.shown.empty());
}

TEST_F(ImportOptions, NextWithoutADestinationSaysSo) {
    Click(*dialog, IDC_NEXT_NUMBER);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(sink.shown[0].text, "先フォルダを選択してください");
    // A refused request leaves the start number as it was.
    EXPECT_EQ(Edit(*dialog, IDC_START_NO)->text(), QStringLiteral("1"));
}

TEST_F(ImportOptions, ImportedRowsAreMarkedAndOnlyTheNewOnesRun) {
    folder.MakeFile("card/IMG_0001.CR2", "r1");
    folder.MakeFile("card/IMG_0001.JPG", "j1");
    folder.MakeFile("card/IMG_0002.CR2", "r2");
    folder.MakeFile("card/IMG_0002.JPG", "j2");
    folder.MakeFile("lib/IMG_00001.cr2", "r1");
    folder.MakeFile("lib/IMG_00001.jpg", "j1");
    Choose(folder.At("card"), folder.At("lib"));
    Button(*dialog, IDC_GROUP_SHOTS)->setChecked(true);
    Click(*dialog, IDC_SKIP_IMPORTED);
    // The library's highest number is 1, so numbering goes on at 2. The two rows of IMG_0001 are
    // left out and use no number, which lets both files of IMG_0002 become IMG_00002.
    Click(*dialog, IDC_NEXT_NUMBER);

    EXPECT_EQ(Status(), QStringLiteral("2個が対象です（取り込み済み2個を除く）"));
    // A row left out shows the library file it matches, greyed, with the reason.
    EXPECT_EQ(PlannedNames(), (std::vector<QString>{"IMG_00001.cr2", "IMG_00001.jpg",
                                                    "IMG_00002.cr2", "IMG_00002.jpg"}));
    const QString reason = QStringLiteral("先フォルダに同じ内容のファイルがあるため除きます");
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(Cell(row, 2, Qt::ToolTipRole).toString(), reason);
        EXPECT_EQ(Cell(row, 0, Qt::AccessibleDescriptionRole).toString(), reason);
        const QColor colour = Cell(row, 1, Qt::ForegroundRole).value<QColor>();
        EXPECT_TRUE(colour.isValid());
        EXPECT_NE(colour, QColor(0xB0, 0, 0));  // not the colour of a clash
    }
    // A row that will run has no colour of its own: the model returns nothing for this role, and
    // that converts to an invalid QColor.
    EXPECT_FALSE(Cell(2, 1, Qt::ForegroundRole).isValid());

    sink.answers = {true};
    Click(*dialog, IDC_EXECUTE);
    ASSERT_EQ(sink.asked.size(), 1u);
    EXPECT_EQ(sink.asked[0], "2個のファイルが対象です。実行しますか？");
    EXPECT_EQ(FolderTree(folder.At("lib")),
              (std::vector<std::string>{"IMG_00001.cr2=r1", "IMG_00001.jpg=j1", "IMG_00002.cr2=r2",
                                        "IMG_00002.jpg=j2"}));
    // The refresh after the run finds everything imported.
    EXPECT_EQ(Status(), QStringLiteral("0個が対象です（取り込み済み4個を除く）"));
    // The sink keeps adding to its messages, so those of the run are dropped here to make the next
    // count cover the second click alone.
    sink.shown.clear();
    Click(*dialog, IDC_EXECUTE);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].text, "対象ファイルはすべて取り込み済みです");
}

// The shot is planned as IMG_00001.cr2 and IMG_00001.jpg. Neither name exists in the library, but
// the xmp there already holds number 1, so both rows are clashes.
TEST_F(ImportOptions, ATakenNumberIsMarkedAsAClash) {
    folder.MakeFile("card/IMG_0005.CR2", "r5");
    folder.MakeFile("card/IMG_0005.JPG", "j5");
    folder.MakeFile("lib/IMG_00001.xmp", "another shot");
    Choose(folder.At("card"), folder.At("lib"));
    Click(*dialog, IDC_GROUP_SHOTS);
    const QString reason = QStringLiteral("先フォルダに同じ番号のファイルがあります");
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(Cell(row, 1, Qt::ToolTipRole).toString(), reason);
        EXPECT_EQ(Cell(row, 1, Qt::ForegroundRole).value<QColor>(), QColor(0xB0, 0, 0));
    }
    // Answering no ends it at the question, whose text is all that is compared here.
    sink.answers = {false};
    Click(*dialog, IDC_EXECUTE);
    ASSERT_FALSE(sink.asked.empty());
    EXPECT_EQ(sink.asked[0],
              "2個のファイルは先フォルダに同じ番号のファイルがあるため処理されません。"
              "実行しますか？");
}

}  // namespace
}  // namespace tessaly::test
