/*
 * Lists a folder through a duplicate of the caller's descriptor, because closedir closes the one
 * its stream holds.
 */
#include "folder_names.h"

#include <dirent.h>
#include <unistd.h>

namespace tessaly {

void VisitNames(int dir, const std::function<bool(std::string_view)>& visit) {
    const int copy = dup(dir);
    DIR* stream = copy < 0 ? nullptr : fdopendir(copy);
    // A failed fdopendir leaves the descriptor with its caller, so it is closed here.
    if (stream == nullptr) {
        if (copy >= 0) {
            close(copy);
        }
        return;
    }
    while (const dirent* item = readdir(stream)) {
        const std::string_view name = item->d_name;
        if (name != "." && name != ".." && !visit(name)) {
            break;
        }
    }
    closedir(stream);
}

}  // namespace tessaly
