/*
 * Finds the media folder on a mounted card by trying known subfolders in order, and separately
 * counts the regular files in a folder tree.
 */
#include "card_folder.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "text_routines.h"

namespace tessaly {
namespace {

bool IsFolder(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

std::optional<std::string> CardMediaFolder(const std::string& mountPoint) {
    if (mountPoint.empty()) {
        return std::nullopt;
    }
    // A camera writes DCIM (the camera file system rule); camcorders that do
    // not keep their clips there use one of the others.
    for (const char* folder : {"DCIM", "PRIVATE/M4ROOT", "AVCHD"}) {
        // The order decides when several exist: a card with both DCIM and AVCHD yields DCIM.
        std::string path = JoinPath(mountPoint, folder);
        if (IsFolder(path)) {
            return path;
        }
    }
    return std::nullopt;
}

std::int64_t CountFilesBelow(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied,
                                           error);
    // Only a failure to open the top folder gives -1. A step that fails later turns the iterator
    // into the end iterator, and the count so far is returned.
    if (error) {
        return -1;
    }
    std::int64_t files = 0;
    for (; entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (error) {
            break;
        }
        // is_regular_file follows links, so a link to a file needs the second test to be left out.
        files += entry->is_regular_file(error) && !entry->is_symlink(error) ? 1 : 0;
    }
    return files;
}

}  // namespace tessaly
