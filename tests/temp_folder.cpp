/*
 * Gives tests real folders and files to work on and a way to look at them afterwards. A TempFolder
 * makes a unique folder when it is built and removes it when it is destroyed; MakeFile, MakeFolder
 * and MakeFiles fill it, while ReadFile and FolderTree read back a given path. WithFileSizeLimit
 * and FolderAcross imitate a full disk and find a second file system, and RecordingSink stands in
 * for the user.
 */
#include "temp_folder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tessaly::test {

TempFolder::TempFolder() : TempFolder(std::filesystem::temp_directory_path().string()) {}

TempFolder::TempFolder(const std::string& parent) {
    std::string pattern = (std::filesystem::path(parent) / "tessaly-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so pattern holds the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    m_path = pattern;
}

TempFolder::~TempFolder() {
    // Give back any permission a test took away, so everything can be removed.
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(
             m_path, std::filesystem::directory_options::skip_permission_denied, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // chmod follows links, so a link to a folder is left out, or the permissions of its target
        // would change. A folder is opened up here before the iterator steps into it.
        if (it->is_directory(error) && !it->is_symlink(error)) {
            chmod(it->path().c_str(), 0700);
        }
    }
    chmod(m_path.c_str(), 0700);
    std::filesystem::remove_all(m_path, error);
}

int WithFileSizeLimit(long limit, const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        // Unless it is ignored, this signal kills the child at the limit; ignored, the write fails
        // with EFBIG and body can see the error.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit cap{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
        // Leaves without running the destructors of the parent's objects or flushing its copied
        // output. An exit status keeps only the low 8 bits, so body should return 0 to 255; 2 also
        // means that the limit could not be set.
        _exit(setrlimit(RLIMIT_FSIZE, &cap) == 0 ? body() : 2);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        return 3;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
}

std::unique_ptr<TempFolder> FolderAcross(const std::string& near) {
    struct stat here {};
    struct stat shm {};
    // Equal device numbers mean one file system, where a move needs no copy.
    if (stat("/dev/shm", &shm) != 0 || stat(near.c_str(), &here) != 0 ||
        here.st_dev == shm.st_dev) {
        return nullptr;
    }
    return std::make_unique<TempFolder>("/dev/shm");
}

std::string TempFolder::At(std::string_view relative) const {
    return m_path + "/" + std::string(relative);
}

void TempFolder::MakeFolder(std::string_view relative) const {
    std::filesystem::create_directories(At(relative));
}

void TempFolder::MakeFile(std::string_view relative, std::string_view bytes, time_t mtime) const {
    const std::filesystem::path path = At(relative);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so the check below also catches a write that fails late.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
    if (mtime != 0) {
        const timespec times[2] = {{mtime, 0}, {mtime, 0}};
        if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) {
            throw std::runtime_error("cannot set the time of " + path.string());
        }
    }
}

void MakeFiles(const TempFolder& folder, const std::vector<FileSpec>& files) {
    for (const FileSpec& file : files) {
        if (file.name.ends_with('/')) {
            folder.MakeFolder(file.name);
        } else {
            folder.MakeFile(file.name, file.bytes, file.mtime);
        }
    }
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::vector<std::string> FolderTree(const std::string& path) {
    std::vector<std::string> tree;
    for (const auto& item : std::filesystem::recursive_directory_iterator(path)) {
        const std::string relative = std::filesystem::relative(item.path(), path).string();
        if (item.is_directory() && !item.is_symlink()) {
            tree.push_back(relative + "/");
        } else {
            tree.push_back(relative + "=" + ReadFile(item.path().string()));
        }
    }
    std::sort(tree.begin(), tree.end());
    return tree;
}

void RecordingSink::Show(MessageIcon icon, std::string_view text) {
    shown.push_back({icon, std::string(text)});
}

bool RecordingSink::Ask(std::string_view text) {
    // Taken before the question is recorded, so the first question gets answers[0]; with answers
    // {true} the second gets No.
    const std::size_t index = asked.size();
    asked.emplace_back(text);
    return index < answers.size() && answers[index];
}

}  // namespace tessaly::test
