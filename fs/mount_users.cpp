/*
 * Finds the processes that hold something below a folder by walking /proc. Each all-digit entry
 * there is a process whose working folder, root and open descriptors are links, and their targets
 * are compared with the folder until one matches. A link that cannot be read gives an empty
 * target, and an unreadable list of descriptors counts as none held, so the walk goes on past such
 * processes.
 */
#include "mount_users.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "text_routines.h"

namespace tessaly {
namespace {

// Where the link at `path` (in /proc) points, or empty.
std::string LinkTarget(const std::string& path) {
    std::string target(4096, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    // readlink cuts a long target without telling, so one that fills all 4096 bytes may be
    // incomplete and is dropped; 4095 bytes is the longest accepted.
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) {
        return {};
    }
    target.resize(static_cast<std::size_t>(length));
    return target;
}

bool AtOrBelow(const std::string& path, const std::string& root) {
    return SamePath(path, root) || PathInside(path, root);
}

bool AllDigits(const char* text) {
    if (*text == '\0') {
        return false;
    }
    for (; *text != '\0'; ++text) {
        // isdigit is undefined for most negative values, which a plain char may hold, hence the
        // cast.
        if (std::isdigit(static_cast<unsigned char>(*text)) == 0) {
            return false;
        }
    }
    return true;
}

bool HoldsSomethingBelow(const std::string& process, const std::string& root) {
    for (const char* link : {"/cwd", "/root"}) {
        if (AtOrBelow(LinkTarget(process + link), root)) {
            return true;
        }
    }
    DIR* fds = ::opendir((process + "/fd").c_str());
    if (fds == nullptr) {
        return false;
    }
    bool holds = false;
    while (const dirent* entry = ::readdir(fds)) {
        // The digit test passes over "." and "..".
        if (AllDigits(entry->d_name) &&
            AtOrBelow(LinkTarget(process + "/fd/" + entry->d_name), root)) {
            holds = true;
            break;
        }
    }
    ::closedir(fds);
    return holds;
}

std::string ProgramName(const std::string& process) {
    std::string name;
    if (FILE* comm = std::fopen((process + "/comm").c_str(), "re")) {
        char buffer[64] = {};
        if (std::fgets(buffer, sizeof buffer, comm) != nullptr) {
            name = buffer;
        }
        std::fclose(comm);
    }
    // The kernel ends the name in comm with a newline.
    while (!name.empty() && name.back() == '\n') {
        name.pop_back();
    }
    return name;
}

}  // namespace

std::vector<MountUser> ProgramsUsing(const std::string& root) {
    std::vector<MountUser> users;
    if (root.empty() || root.front() != '/') {
        return users;
    }
    DIR* processes = ::opendir("/proc");
    if (processes == nullptr) {
        return users;
    }
    while (const dirent* entry = ::readdir(processes)) {
        if (!AllDigits(entry->d_name)) {
            continue;
        }
        const std::string process = std::string("/proc/") + entry->d_name;
        if (HoldsSomethingBelow(process, root)) {
            users.push_back({static_cast<pid_t>(std::stol(entry->d_name)), ProgramName(process)});
        }
    }
    ::closedir(processes);
    // readdir promises no order, so the order by process number is made here.
    std::sort(users.begin(), users.end(),
              [](const MountUser& a, const MountUser& b) { return a.pid < b.pid; });
    return users;
}

}  // namespace tessaly
