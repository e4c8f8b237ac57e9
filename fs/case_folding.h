#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// Whether the folder dir refers to compares names without regard to letter
// case (a FAT or exFAT memory card, an SMB share, a case-folding ext4 folder).
[[nodiscard]] bool FoldsCase(int dir);

// How tests decide FoldsCase for every folder.
enum class CaseFoldingOverride { AskFileSystem, Folds, DoesNotFold };
void OverrideCaseFolding(CaseFoldingOverride answer);

// The form in which a folder that folds case (or not) compares a name.
[[nodiscard]] std::string NameKey(std::string_view name, bool foldsCase);

}  // namespace tessaly
