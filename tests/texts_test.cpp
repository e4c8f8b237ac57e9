// Texts in the user's language: the translation hook of the code without Qt,
// and sentences filled in with their values.
#include "texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "transfer.h"

namespace tessaly::test {
namespace {

TEST(FillText, PutsEachValueInItsPlace) {
    struct Case {
        const char* pattern;
        std::initializer_list<std::string_view> values;
        const char* expected;
    };
    const Case cases[] = {
        {"%1個のファイルが対象です。", {"12"}, "12個のファイルが対象です。"},
        {"%2 of %1", {"a", "b"}, "b of a"},
        // A value is never read again, whatever it holds.
        {"%1 and %2", {"%2", "x"}, "%2 and x"},
        // A '%' without a value of its own stays.
        {"100% %3 %", {"a"}, "100% %3 %"},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FillText(c.pattern, c.values), c.expected) << c.pattern;
    }
}

// A translation that knows a few of the engine's sentences, each with its
// values in another order than the Japanese.
std::string TestTranslation(const char* context, const char* text) {
    if (std::strcmp(context, "Report") == 0 && std::strcmp(text, "中止しました") == 0) {
        return "Stopped";
    }
    if (std::strcmp(context, "Transfer") == 0 &&
        std::strcmp(text, "%1個のファイルを処理しました。") == 0) {
        return "Files done: %1.";
    }
    return {};
}

class TranslatedTexts : public ::testing::Test {
protected:
    void TearDown() override { SetTranslateFunction(nullptr); }
};

TEST_F(TranslatedTexts, JapaneseUnlessATranslationIsSet) {
    EXPECT_EQ(Translate("Report", "中止しました"), "中止しました");
    SetTranslateFunction(&TestTranslation);
    EXPECT_EQ(Translate("Report", "中止しました"), "Stopped");
    // A text the translation does not know, or another context, stays Japanese.
    EXPECT_EQ(Translate("Transfer", "処理が完了しました"), "処理が完了しました");
    EXPECT_EQ(Translate("RunUndo", "中止しました"), "中止しました");
}

TEST_F(TranslatedTexts, ReportsAreTranslatedAsWholeSentences) {
    TransferReport report;
    report.count = 5;
    report.done = 2;
    report.stopped = true;
    report.notReached = 3;
    SetTranslateFunction(&TestTranslation);
    EXPECT_EQ(DescribeTransfer(report),
              "Stopped\nFiles done: 2.\n3個のファイルは処理していません。");
    SetTranslateFunction(nullptr);
    EXPECT_EQ(DescribeTransfer(report),
              "中止しました\n2個のファイルを処理しました。\n3個のファイルは処理していません。");
}

}  // namespace
}  // namespace tessaly::test
