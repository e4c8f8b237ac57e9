#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tessaly {

// A program that keeps a file or folder below a mount open, or works in one.
struct MountUser {
    pid_t pid = 0;
    std::string name;  // the program's name as the system lists its processes
};

// The programs this user can see that hold something below `root` (an open
// file, their working folder or their root), each once, by process number;
// what keeps a card from being unmounted. Processes that vanish meanwhile,
// or that the system does not let this user look into, are left out.
[[nodiscard]] std::vector<MountUser> ProgramsUsing(const std::string& root);

}  // namespace tessaly
