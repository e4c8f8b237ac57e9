/*
 * Reduces a folder's path to a comparable identity: device and inode number, or device and
 * resolved path where inode numbers cannot be relied on.
 */
#include "folder_identity.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <memory>

#include "inode_numbers.h"

namespace tessaly {

FolderId FolderIdOf(const std::string& folder) {
    struct stat st {};
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return {};
    }
    if (KeepsInodeNumbers(st.st_dev)) {
        return {st.st_dev, st.st_ino, {}, true};
    }
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(folder.c_str(), nullptr),
                                                               &std::free);
    if (resolved == nullptr) {
        return {};
    }
    return {st.st_dev, 0, resolved.get(), true};
}

bool SameFolder(const std::string& a, const std::string& b) {
    const FolderId first = FolderIdOf(a);
    // Two failed lookups compare equal as default values, so valid is tested first: two missing
    // folders are not the same.
    return first.valid && first == FolderIdOf(b);
}

}  // namespace tessaly
