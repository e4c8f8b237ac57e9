#include "run_options.h"

#include <cstdlib>
#include <string>

#include "date_folders.h"
#include "folder_identity.h"
#include "fs_services.h"
#include "text_routines.h"
#include "texts.h"

namespace tessaly {
namespace {

// The new folder name and the prefix become parts of paths: neither may
// reach outside the destination folder.
bool IsUnusableFolderName(const std::string& name) {
    return name.find(kSeparator) != std::string::npos || name == "." || name == "..";
}

// The second destination must be a folder of its own: not the destination
// (each copy would meet itself) and not the source folder. Below the source
// it may lie: a scan of subfolders leaves it out.
std::string BackupRefusal(const RunOptions& options) {
    if (!options.BacksUp()) {
        return {};
    }
    if (options.backupFolder.empty()) {
        return Translate("BatchRun", "2つ目の保存先を選択してください");
    }
    if (!IsEnterableFolder(options.backupFolder)) {
        return Translate("BatchRun", "2つ目の保存先が存在しません");
    }
    if (SameFolder(options.backupFolder, options.destFolder)) {
        return Translate("BatchRun", "2つ目の保存先が先フォルダと同一フォルダです");
    }
    if (SameFolder(options.backupFolder, options.sourceFolder)) {
        return Translate("BatchRun", "2つ目の保存先が元フォルダと同一フォルダです");
    }
    return {};
}

}  // namespace

std::string RunOptions::TargetFolder() const {
    return newFolder && !newFolderName.empty() ? JoinPath(destFolder, newFolderName) : destFolder;
}

std::string RunOptions::BackupTargetFolder() const {
    if (!BacksUp()) {
        return {};
    }
    return newFolder && !newFolderName.empty() ? JoinPath(backupFolder, newFolderName)
                                               : backupFolder;
}

bool RunOptions::IntoSameFolder() const {
    // Folders by date are folders below it, never the folder itself.
    return !newFolder && !dateFolders && SameFolder(sourceFolder, destFolder);
}

std::string RefusalOf(const RunOptions& options) {
    if (options.sourceFolder.empty()) {
        return Translate("BatchRun", "元フォルダを選択してください");
    }
    if (options.destFolder.empty()) {
        return Translate("BatchRun", "先フォルダを選択してください");
    }
    if (options.newFolder && options.newFolderName.empty()) {
        return Translate("BatchRun", "新規フォルダ名を入力してください");
    }
    if (options.newFolder && IsUnusableFolderName(options.newFolderName)) {
        return Translate("BatchRun", "新規フォルダ名に使用できない文字が含まれています");
    }
    if (options.dateFolders && !IsSafeDatePattern(options.datePattern)) {
        return Translate("BatchRun",
                         "日付ごとのフォルダの形式が正しくありません（空の部分、「.」「..」、"
                         "先頭・末尾・連続の「/」は使えません）");
    }
    if (options.dateFolders && !HasOnlyDateTokens(options.datePattern)) {
        return Translate("BatchRun",
                         "日付ごとのフォルダの形式が正しくありません（「%」の後に使えるのは "
                         "Y、m、d、H、M、% だけです）");
    }
    if (options.renameEnabled && options.prefix.find(kSeparator) != std::string::npos) {
        return Translate("BatchRun", "接頭文字に使用できない文字が含まれています");
    }
    if (!IsEnterableFolder(options.sourceFolder)) {
        return Translate("BatchRun", "元フォルダが存在しません");
    }
    if (!IsEnterableFolder(options.destFolder)) {
        return Translate("BatchRun", "先フォルダが存在しません");
    }
    if (const std::string refusal = BackupRefusal(options); !refusal.empty()) {
        return refusal;
    }
    if (options.renameEnabled && options.digits > 6) {
        return Translate("BatchRun", "番号桁数は、６桁以内にして下さい");
    }
    if (options.renameEnabled && options.digits < 1) {
        return Translate("BatchRun", "番号桁数は、１桁以上にして下さい");
    }
    if (options.IntoSameFolder() && !options.renameEnabled && !options.Moves()) {
        // Each file would be copied onto itself.
        return Translate("BatchRun", "元フォルダと先フォルダが同一フォルダです");
    }
    return {};
}

std::string CountText(std::int32_t count) {
    return FillText(Translate("BatchRun", "%1個のファイルが対象です。", nullptr, count),
                    {NumberText(count)});
}

}  // namespace tessaly
