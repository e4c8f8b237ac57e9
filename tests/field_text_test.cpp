// How file-system bytes are shown: names that are no valid UTF-8 never look
// like one another, in the list, the labels and the messages.
#include <QLabel>
#include <QLineEdit>

#include <string>
#include <vector>

#include "field_text.h"
#include "message_box_sink.h"
#include "resource_ids.h"
#include "transfer.h"
#include "ui_test_support.h"

namespace tessaly::test {
namespace {

TEST(DisplayBytes, ShowsUtf8AsItIsThenShiftJisThenEscapes) {
    struct Case {
        std::string bytes;
        std::string shown;  // UTF-8
    };
    const Case cases[] = {
        {"", ""},
        {"photo.jpg", "photo.jpg"},
        {"写真.jpg", "写真.jpg"},
        {"\xF0\x9F\x93\xB7.png", "\xF0\x9F\x93\xB7.png"},  // four bytes: U+1F4F7
        {"\x8E\xCA\x90\x5E.jpg", "写真.jpg"},              // Shift-JIS
        {"\xB6\xC1\xB6\xC1.txt", "ｶﾁｶﾁ.txt"},              // half-width kana
        {"\x83\x5C\x83\x74\x83\x67", "ソフト"},            // 0x5C as a second byte
        {"caf\xE9.txt", "caf\\xE9.txt"},                   // Latin-1, cut short
        {"bad\xFF\xFE name.jpg", "bad\\xFF\\xFE name.jpg"},
        {"\xC0\xAF\xFF", "\\xC0\\xAF\\xFF"},           // overlong slash
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},           // a surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // beyond U+10FFFF
        {"\xFF写真", "\\xFF写真"},                     // valid UTF-8 kept
        {"\xE5\x86\x99\xE7\x9C", "写\\xE7\\x9C"},      // a character cut off
        {"\x80", "\\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisplayBytes(c.bytes), c.shown) << c.shown;
        EXPECT_EQ(DisplayText(c.bytes), QString::fromStdString(c.shown)) << c.shown;
    }
    // Names that differ only in bytes that are no valid text look different.
    EXPECT_NE(DisplayBytes("a\xFF.jpg"), DisplayBytes("a\xFE.jpg"));
}

TEST(DisplayBytes, FieldsGiveBackTheExactBytesTheyShow) {
    QLineEdit field;
    const std::string path = "/tmp/caf\xE9/\xFF";
    SetFieldBytes(&field, path);
    EXPECT_EQ(field.text(), QStringLiteral("/tmp/caf\\xE9/\\xFF"));
    EXPECT_EQ(FieldBytes(&field), path);
}

TEST(DisplayBytes, TheFailureReportShowsPathsAsTheDialogDoes) {
    TransferReport report;
    report.done = 1;
    report.failures.push_back({"/src/\x8E\xCA\x90\x5E.jpg", "why"});
    report.failures.push_back({"/src/a\xFF.jpg", "why"});
    const CMessageBoxSink boxes(nullptr);
    EXPECT_EQ(DescribeTransfer(report, &boxes),
              "処理が完了しました\n2個のファイルを処理できませんでした。\n"
              "/src/写真.jpg: why\n/src/a\\xFF.jpg: why");
}

using OddNames = DialogTest;

TEST_F(OddNames, ListLabelAndDeletionQuestionShowTheSameText) {
    const std::string first = "a\xFF.jpg";
    const std::string second = "a\xFE.jpg";
    folder.MakeFile(first);
    folder.MakeFile(second);
    ChooseSource(folder.Path());
    EXPECT_EQ(ShownNames(*dialog),
              (std::vector<QString>{QStringLiteral("a\\xFE.jpg"), QStringLiteral("a\\xFF.jpg")}));

    ClickRow(*dialog, 1);
    EXPECT_EQ(Label(*dialog, IDC_FILE_NAME)->text(), QStringLiteral("a\\xFF.jpg"));

    sink.answers = {false};
    Click(*dialog, IDC_DELETE_SELECTED);
    ASSERT_EQ(sink.asked.size(), 1u);
    EXPECT_EQ(sink.asked[0], folder.Path() + "/a\\xFF.jpgを削除してもよろしいですか？");
}

}  // namespace
}  // namespace tessaly::test
