#include "destination.h"

#include <fcntl.h>

#include <optional>
#include <utility>

#include "case_folding.h"
#include "file_copy.h"
#include "folder_identity.h"
#include "text_routines.h"

namespace tessaly {

UniqueFd OpenNearestFolder(const std::string& folder) {
    std::string path = folder;
    while (true) {
        UniqueFd dir(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.Valid()) {
            return dir;
        }
        std::optional<std::string> parent = ParentFolder(path);
        if (!parent || *parent == path) {
            return {};
        }
        path = std::move(*parent);
    }
}

bool DestinationFoldsCase(const std::string& folder) {
    const UniqueFd nearest = OpenNearestFolder(folder);
    return nearest.Valid() && FoldsCase(nearest.Get());
}

std::vector<bool> SourcesInFolder(const FileCatalog& catalog, std::size_t rows,
                                  const std::string& folder) {
    rows = std::min(rows, catalog.entries.size());
    std::vector<bool> inFolder(rows, false);
    const FolderId folderId = FolderIdOf(folder);
    if (!folderId.valid) {
        return inFolder;
    }
    const SharedText* lastFolder = nullptr;
    bool lastInFolder = false;
    for (std::size_t i = 0; i < rows; ++i) {
        const FileEntry& entry = catalog.entries[i];
        if (lastFolder == nullptr || entry.folder != *lastFolder) {
            lastFolder = &entry.folder;
            lastInFolder = FolderIdOf(entry.folder) == folderId;
        }
        inFolder[i] = lastInFolder;
    }
    return inFolder;
}

bool IsOwnTemporaryName(std::string_view name) {
    return name.starts_with(kTemporaryPrefix);
}

std::vector<std::string> BatchFolders(const FileCatalog& catalog, const std::string& destFolder) {
    if (catalog.dateFolders.empty()) {
        return {destFolder};
    }
    std::vector<std::string> folders;
    folders.reserve(catalog.dateFolders.size());
    for (const std::string& name : catalog.dateFolders) {
        folders.push_back(JoinPath(destFolder, name));
    }
    return folders;
}

std::string RowFolder(const FileCatalog& catalog, std::int32_t i, const std::string& destFolder) {
    const std::string_view name = catalog.DateFolderOf(i);
    return name.empty() ? destFolder : JoinPath(destFolder, std::string(name));
}

}  // namespace tessaly
