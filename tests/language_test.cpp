// The window in each language: its controls, the messages of the dialog and
// those of the code below it speak the language the program chose.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <cerrno>
#include <ostream>
#include <string>
#include <vector>

#include "app_language.h"
#include "error_text.h"
#include "file_list_model.h"
#include "file_list_view.h"
#include "resource_ids.h"
#include "ui_test_support.h"

namespace tessaly::test {
namespace {

TEST(LanguageOfLocaleName, JapaneseForJapaneseCAndPosixEnglishForOthers) {
    struct Case {
        const char* name;
        Language language;
    };
    const Case cases[] = {
        {"", Language::Japanese},
        {"C", Language::Japanese},
        {"C.UTF-8", Language::Japanese},
        {"C.utf8", Language::Japanese},
        {"POSIX", Language::Japanese},
        {"ja", Language::Japanese},
        {"ja_JP.UTF-8", Language::Japanese},
        {"ja_JP.SJIS", Language::Japanese},
        {"en_US.UTF-8", Language::English},
        {"en", Language::English},
        {"de_DE@euro", Language::English},
        {"jam_JM", Language::English},
        {"Ca", Language::English},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageOfLocaleName(c.name), c.language) << '"' << c.name << '"';
    }
}

struct LanguageCase {
    Language language;
    const char* name;
    const char* executeButton;
    const char* sourceButton;
    const char* status;
    const char* firstGroup;
    const char* sourceHeader;
    const char* noSource;    // a refusal of the engine
    const char* question;    // the last question before a run of two files
    const char* completion;  // the report of the run
    const char* diskFull;    // a system error's reason
};

const LanguageCase kCases[] = {
    {Language::Japanese, "Japanese", "実行", "元フォルダ参照", "未検索", "対象の選択方法",
     "元フォルダ名", "元フォルダを選択してください", "2個のファイルが対象です。実行しますか？",
     "処理が完了しました", "ディスクの空き容量が足りません"},
    {Language::English, "English", "Run", "Source...", "Not searched", "Files to take",
     "Source folder", "Choose the source folder", "2 file(s) selected. Run now?", "Done",
     "There is not enough free space on the disk"},
};

void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << c.name;
}

class WindowLanguage : public DialogTest, public ::testing::WithParamInterface<LanguageCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(UseLanguage(GetParam().language));
        DialogTest::SetUp();
    }
    void TearDown() override {
        DialogTest::TearDown();
        UseLanguage(Language::Japanese);
    }
};

TEST_P(WindowLanguage, ControlsMessagesAndReportsSpeakIt) {
    const LanguageCase& c = GetParam();
    EXPECT_EQ(Button(*dialog, IDC_EXECUTE)->text(), QString::fromUtf8(c.executeButton));
    EXPECT_EQ(Button(*dialog, IDC_BROWSE_SRC)->text(), QString::fromUtf8(c.sourceButton));
    EXPECT_EQ(Label(*dialog, IDC_STATUS)->text(), QString::fromUtf8(c.status));
    const QList<QGroupBox*> boxes =
        dialog->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes.front()->title(), QString::fromUtf8(c.firstGroup));
    EXPECT_EQ(List(*dialog)->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              QString::fromUtf8(c.sourceHeader));

    // A refusal of the engine, shown by the dialog.
    Click(*dialog, IDC_EXECUTE);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].text, c.noSource);

    // A whole run: the question with its count, and the report.
    folder.MakeFile("src/a.jpg", "A");
    folder.MakeFile("src/b.jpg", "B");
    folder.MakeFolder("dst");
    ChooseSource(folder.At("src"));
    picker.answers.push_back(folder.At("dst"));
    Click(*dialog, IDC_BROWSE_DST);
    Edit(*dialog, IDC_PREFIX)->setText(QStringLiteral("P"));
    sink.shown.clear();
    sink.asked.clear();
    sink.answers = {true};
    Click(*dialog, IDC_EXECUTE);
    EXPECT_EQ(sink.asked, std::vector<std::string>{c.question});
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].text, c.completion);
    EXPECT_EQ(ErrorText(ENOSPC), c.diskFull);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, WindowLanguage, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace tessaly::test
