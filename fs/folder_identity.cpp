#include "folder_identity.h"

#include <sys/stat.h>

namespace tessaly {

FolderId FolderIdOf(const std::string& folder) {
    struct stat st {};
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return {};
    }
    return {st.st_dev, st.st_ino, true};
}

bool SameFolder(const std::string& a, const std::string& b) {
    const FolderId first = FolderIdOf(a);
    return first.valid && first == FolderIdOf(b);
}

}  // namespace tessaly
