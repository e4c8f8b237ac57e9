// The reasons the user reads when a system call fails.
#include "error_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace tessaly::test {
namespace {

TEST(ErrorText, CommonErrorsHaveTheProgramsOwnJapaneseTexts) {
    struct Case {
        int error;
        const char* text;
    };
    const Case cases[] = {
        {ENOSPC, "ディスクの空き容量が足りません"},
        {EACCES, "アクセスが拒否されました"},
        {EPERM, "アクセスが拒否されました"},
        {EROFS, "読み取り専用のファイルシステムです"},
        {ENAMETOOLONG, "ファイル名が長すぎます"},
        {ENOENT, "ファイルまたはフォルダが見つかりません"},
        {EEXIST, "同じ名前のファイルまたはフォルダが既にあります"},
        {ENOTDIR, "フォルダではありません"},
        {EBUSY, "ファイルまたはフォルダが使用中です"},
        {EIO, "ディスクの読み書きでエラーが発生しました"},
        {EMLINK, "リンクの数が多すぎます"},
        {EDQUOT, "ディスク使用量の制限を超えています"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorText(c.error), c.text) << c.error;
    }
}

TEST(ErrorText, OtherErrorsFallBackToTheCLibrary) {
    for (const int error : {EFBIG, EXDEV, ELOOP, 0, 9999}) {
        EXPECT_EQ(ErrorText(error), std::strerror(error)) << error;
    }
}

}  // namespace
}  // namespace tessaly::test
