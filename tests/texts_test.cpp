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
// Its count texts have two forms, as English has.
std::string TestTranslation(const char* context, const char* text, int count) {
    if (std::strcmp(context, "Report") == 0 && std::strcmp(text, "中止しました") == 0) {
        return "Stopped";
    }
    if (std::strcmp(context, "Transfer") == 0 &&
        std::strcmp(text, "%1個のファイルを処理しました。") == 0) {
        return count == 1 ? "%1 file done." : "%1 files done.";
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
              "Stopped\n2 files done.\n3個のファイルは処理していません。");
    // The count picks the form.
    report.done = 1;
    EXPECT_EQ(DescribeTransfer(report), "Stopped\n1 file done.\n3個のファイルは処理していません。");
    report.done = 2;
    SetTranslateFunction(nullptr);
    EXPECT_EQ(DescribeTransfer(report),
              "中止しました\n2個のファイルを処理しました。\n3個のファイルは処理していません。");
}

// Counts shown to the user are written as the language writes numbers; plain
// digits until a language is chosen.
TEST_F(TranslatedTexts, CountsAreWrittenAsTheLanguageWritesNumbers) {
    TransferReport report;
    report.count = 12345;
    report.done = 12345;
    report.stopped = true;
    EXPECT_EQ(NumberText(12345), "12345");
    SetNumberFunction([](std::int64_t number) { return "<" + std::to_string(number) + ">"; });
    EXPECT_EQ(NumberText(12345), "<12345>");
    EXPECT_EQ(
        DescribeTransfer(report),
        "中止しました\n<12345>個のファイルを処理しました。\n<0>個のファイルは処理していません。");
    SetNumberFunction(nullptr);
    EXPECT_EQ(NumberText(-7), "-7");
}

}  // namespace
}  // namespace tessaly::test
