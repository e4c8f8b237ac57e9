#include "error_text.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <span>
#include <string_view>

namespace tessaly {
namespace {

struct ErrorEntry {
    int error;
    std::string_view text;
};

constexpr ErrorEntry kJapanese[] = {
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
    {kCopyDiffers, "コピーを読み返した内容が元ファイルと違います"},
};

constexpr ErrorEntry kEnglish[] = {
    {ENOSPC, "There is not enough free space on the disk"},
    {EACCES, "Access was denied"},
    {EPERM, "Access was denied"},
    {EROFS, "The file system is read-only"},
    {ENAMETOOLONG, "The file name is too long"},
    {ENOENT, "The file or folder was not found"},
    {EEXIST, "A file or folder with the same name already exists"},
    {ENOTDIR, "Not a folder"},
    {EBUSY, "The file or folder is in use"},
    {EIO, "An error occurred while reading or writing the disk"},
    {EMLINK, "There are too many links"},
    {EDQUOT, "The disk quota has been exceeded"},
    {kCopyDiffers, "The copy read back differs from the original file"},
};

std::atomic<ErrorLanguage> g_language{ErrorLanguage::Japanese};

std::span<const ErrorEntry> TableOf(ErrorLanguage language) {
    switch (language) {
        case ErrorLanguage::English:
            return kEnglish;
        case ErrorLanguage::Japanese:
            break;
    }
    return kJapanese;
}

}  // namespace

void SetErrorLanguage(ErrorLanguage language) {
    g_language.store(language, std::memory_order_relaxed);
}

std::string ErrorText(int error) {
    for (const ErrorEntry& entry : TableOf(g_language.load(std::memory_order_relaxed))) {
        if (entry.error == error) {
            return std::string(entry.text);
        }
    }
    return std::strerror(error);
}

}  // namespace tessaly
