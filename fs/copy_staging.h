#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "unique_fd.h"

namespace tessaly {

// The end of the names of staging folders, which otherwise have the
// program's temporary form (see kTemporaryPrefix): a folder left behind by
// a crash can be recognised, and removed, by this beginning and end.
inline constexpr const char* kStagingSuffix = ".copies";

// Folders inside a destination folder in which copies are made before they
// take their names in it, one for each copy under way at a time. Creating a
// file and giving it its name both hold the kernel's lock of the folder they
// change, and on a share each costs round trips while it holds it: copies
// made in a folder of their own each leave the destination folder only the
// naming, so that several copies under way wait for each other less. The
// folders are made when first asked for and removed again with this object.
class CopyStaging {
public:
    // dest: the open destination folder (duplicated, not taken over).
    explicit CopyStaging(int dest);
    ~CopyStaging();
    CopyStaging(const CopyStaging&) = delete;
    CopyStaging& operator=(const CopyStaging&) = delete;

    // A staging folder no other copy uses until it is given back, made
    // when none is free; -1 when none can be made (the copy then goes
    // without one).
    [[nodiscard]] int Take();
    void Give(int folder);

private:
    struct Folder {
        UniqueFd fd;
        std::string name;
        bool busy = false;
    };
    UniqueFd m_dest;
    std::mutex m_lock;
    std::vector<std::unique_ptr<Folder>> m_folders;
    bool m_unusable = false;  // a folder could not be made: none is tried again
};

// Removes the staging folder name in dir: the program's temporary files in
// it first, then the folder. Returns 0 or the errno; the folder stays when
// anything else is inside, or it is not a folder of this user.
[[nodiscard]] int RemoveStagingFolder(int dir, const std::string& name);

}  // namespace tessaly
