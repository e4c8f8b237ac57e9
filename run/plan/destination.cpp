/*
 * Answers what a plan must know of the folder a batch goes into: how it compares names, which
 * sources already stand there and where each row lands. Folders are matched by the identity
 * FolderIdOf gives, not by path text, so two spellings of one folder count as one. The catalog is
 * only read and no result is kept between calls, so each call looks at the disk anew.
 */
#include "destination.h"

#include <fcntl.h>

#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "case_folding.h"
#include "file_copy.h"
#include "folder_identity.h"
#include "text_routines.h"

namespace tessaly {

// Any failure to open moves one level up, not just a missing folder: one without read permission
// is passed over too. For /a/b/c with only /a there, it tries c, then b, and returns /a.
UniqueFd OpenNearestFolder(const std::string& folder) {
    std::string path = folder;
    while (true) {
        UniqueFd dir(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.Valid()) {
            return dir;
        }
        std::optional<std::string> parent = ParentFolder(path);
        // A root may be given as its own parent; without the second test the loop would never end
        // there.
        if (!parent || *parent == path) {
            return {};
        }
        path = std::move(*parent);
    }
}

bool DestinationFoldsCase(const std::string& folder) {
    const UniqueFd nearest = OpenNearestFolder(folder);
    // When nothing opens, names count as differing by case.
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
        // Compares with the row before only: folders that alternate are looked up again each time,
        // which is slower but gives the same answer.
        if (lastFolder == nullptr || entry.folder != *lastFolder) {
            lastFolder = &entry.folder;
            lastInFolder = FolderIdOf(entry.folder) == folderId;
        }
        inFolder[i] = lastInFolder;
    }
    return inFolder;
}

std::vector<std::vector<std::int32_t>> SourcesInFolders(const FileCatalog& catalog,
                                                        std::size_t rows,
                                                        const std::vector<std::string>& folders) {
    rows = std::min(rows, catalog.entries.size());
    std::vector<std::vector<std::int32_t>> standing(folders.size());
    // The folders that exist, by their identity; one that does not holds no source.
    using Key = std::tuple<dev_t, ino_t, std::string>;
    std::map<Key, std::size_t> existing;
    for (std::size_t f = 0; f < folders.size(); ++f) {
        if (FolderId id = FolderIdOf(folders[f]); id.valid) {
            // emplace keeps the first of two equal keys: if folders[0] and folders[2] are one
            // folder, its rows go to list 0 and list 2 stays empty.
            existing.emplace(Key(id.device, id.inode, std::move(id.place)), f);
        }
    }
    if (existing.empty()) {
        return standing;
    }
    // Each folder of the sources is looked up once, however its rows lie.
    std::unordered_map<std::string_view, std::int32_t> folderOfSource;
    for (std::size_t i = 0; i < rows; ++i) {
        const FileEntry& entry = catalog.entries[i];
        const std::string_view sourceFolder = entry.folder;
        auto known = folderOfSource.find(sourceFolder);
        if (known == folderOfSource.end()) {
            FolderId id = FolderIdOf(std::string(sourceFolder));
            const auto match = id.valid
                                   ? existing.find(Key(id.device, id.inode, std::move(id.place)))
                                   : existing.end();
            // A folder that matches none is stored as -1, so its other rows need no look-up
            // either. The keys are views into the catalog's text, which must not change while the
            // map lives.
            known = folderOfSource
                        .emplace(sourceFolder, match != existing.end()
                                                   ? static_cast<std::int32_t>(match->second)
                                                   : -1)
                        .first;
        }
        if (known->second >= 0) {
            standing[static_cast<std::size_t>(known->second)].push_back(
                static_cast<std::int32_t>(i));
        }
    }
    return standing;
}

bool IsOwnTemporaryName(std::string_view name) {
    return name.starts_with(kTemporaryPrefix);
}

// The result holds at least one folder, in the order of dateFolders.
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
