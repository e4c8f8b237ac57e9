// The reasons the user reads when a system call fails.
#include "error_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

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

// Every translation has its own text for each common error, the program's
// own included, and the C library's for the others.
TEST(ErrorText, EveryLanguageHasATextForEveryCommonError) {
    struct Case {
        ErrorLanguage language;
        const char* diskFull;
    };
    const Case cases[] = {
        {ErrorLanguage::German, "Auf dem Datenträger ist nicht genug Speicherplatz frei"},
        {ErrorLanguage::French, "L’espace disque disponible est insuffisant"},
        {ErrorLanguage::Spanish, "No hay suficiente espacio libre en el disco"},
        {ErrorLanguage::Italian, "Spazio libero su disco insufficiente"},
        {ErrorLanguage::BrazilianPortuguese, "Não há espaço livre suficiente no disco"},
        {ErrorLanguage::SimplifiedChinese, "磁盘空间不足"},
    };
    const int errors[] = {ENOSPC,  EACCES, EPERM, EROFS,  ENAMETOOLONG, ENOENT,      EEXIST,
                          ENOTDIR, EBUSY,  EIO,   EMLINK, EDQUOT,       kCopyDiffers};
    for (const Case& c : cases) {
        std::vector<std::string> english;
        SetErrorLanguage(ErrorLanguage::English);
        for (const int error : errors) {
            english.push_back(ErrorText(error));
        }
        SetErrorLanguage(c.language);
        EXPECT_EQ(ErrorText(ENOSPC), c.diskFull);
        for (std::size_t i = 0; i < std::size(errors); ++i) {
            const std::string text = ErrorText(errors[i]);
            EXPECT_FALSE(text.empty()) << c.diskFull << " " << errors[i];
            EXPECT_NE(text, english[i]) << c.diskFull << " " << errors[i];
        }
        EXPECT_EQ(ErrorText(EXDEV), std::string(std::strerror(EXDEV)));
    }
    SetErrorLanguage(ErrorLanguage::Japanese);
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
