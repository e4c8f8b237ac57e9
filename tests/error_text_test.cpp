// The reasons the user reads when a system call fails.
#include "error_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace tessaly::test {
namespace {

// Whether a text holds anything beyond ASCII, as every Japanese text does.
bool IsJapanese(const std::string& text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return true;
        }
    }
    return false;
}

TEST(ErrorText, CommonErrorsHaveTheProgramsOwnJapaneseTexts) {
    for (const int error : {ENOSPC, EACCES, EPERM, EROFS, ENAMETOOLONG, ENOENT, EEXIST, ENOTDIR,
                            EBUSY, EIO, EMLINK, EDQUOT}) {
        const std::string text = ErrorText(error);
        EXPECT_TRUE(IsJapanese(text)) << error << ": " << text;
        EXPECT_NE(text, std::strerror(error)) << error;
    }
    EXPECT_EQ(ErrorText(ENOSPC), "ディスクの空き容量が足りません");
    EXPECT_EQ(ErrorText(ENAMETOOLONG), "ファイル名が長すぎます");
    // Both refusals read the same to the user.
    EXPECT_EQ(ErrorText(EPERM), ErrorText(EACCES));
    EXPECT_NE(ErrorText(ENOENT), ErrorText(EEXIST));
}

TEST(ErrorText, EnglishHasATextForEveryCommonError) {
    SetErrorLanguage(ErrorLanguage::English);
    for (const int error : {ENOSPC, EACCES, EPERM, EROFS, ENAMETOOLONG, ENOENT, EEXIST, ENOTDIR,
                            EBUSY, EIO, EMLINK, EDQUOT}) {
        const std::string text = ErrorText(error);
        EXPECT_FALSE(text.empty()) << error;
        EXPECT_FALSE(IsJapanese(text)) << error << ": " << text;
    }
    EXPECT_EQ(ErrorText(ENOSPC), "There is not enough free space on the disk");
    EXPECT_EQ(ErrorText(EXDEV), std::string(std::strerror(EXDEV)));
    SetErrorLanguage(ErrorLanguage::Japanese);
    EXPECT_EQ(ErrorText(ENOSPC), "ディスクの空き容量が足りません");
}

TEST(ErrorText, OtherErrorsFallBackToTheCLibrary) {
    for (const int error : {EFBIG, EXDEV, ELOOP, 0, 9999}) {
        // Copied at once: the C library may reuse its text's buffer on the next call.
        const std::string expected = std::strerror(error);
        EXPECT_EQ(ErrorText(error), expected) << error;
    }
}

}  // namespace
}  // namespace tessaly::test
