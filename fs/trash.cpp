#include "trash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string_view>

#include "fs_services.h"
#include "no_replace_rename.h"
#include "text_routines.h"
#include "unique_fd.h"
#include "write_all.h"

namespace tessaly {
namespace {

constexpr int kMaxTries = 1000;

bool IsAbsoluteValue(const char* value) {
    return value != nullptr && IsAbsolute(value);
}

// The device of path, or of the nearest folder above it that exists.
std::optional<dev_t> DeviceOf(std::string path) {
    while (true) {
        struct stat st {};
        if (stat(path.c_str(), &st) == 0) {
            return st.st_dev;
        }
        const std::optional<std::string> parent = ParentFolder(path);
        if (!parent || *parent == path) {
            return std::nullopt;
        }
        path = *parent;
    }
}

// The top of the file system that folder is on: the last folder upwards
// that is still on the same device.
std::string TopOf(const std::string& folder, dev_t device) {
    std::string top = folder;
    while (true) {
        const std::optional<std::string> parent = ParentFolder(top);
        struct stat st {};
        if (!parent || *parent == top || stat(parent->c_str(), &st) != 0 || st.st_dev != device) {
            return top;
        }
        top = *parent;
    }
}

// A folder of the user's own that nobody else can write into, made when
// missing; links are never followed.
bool IsOwnFolder(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 && errno == ENOENT) {
        if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
    }
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
           (st.st_mode & 022) == 0;
}

// The trash that takes files of folder: the home trash on the same file
// system, else the one at the top of the folder's file system (top is then
// set: that trash keeps paths relative to it); empty when there is none.
std::string TrashFor(const std::string& folder, dev_t device, std::string& top) {
    top.clear();
    const std::string home = HomeTrash();
    if (!home.empty() && DeviceOf(home) == device) {
        if (CreateFolders(home, 0700) == 0 && IsOwnFolder(home)) {
            return home;
        }
    }
    top = TopOf(folder, device);
    const std::string uid = std::to_string(getuid());
    const std::string shared = JoinPath(top, ".Trash");
    struct stat st {};
    if (lstat(shared.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX) != 0) {
        const std::string own = JoinPath(shared, uid);
        if (IsOwnFolder(own)) {
            return own;
        }
    }
    const std::string own = JoinPath(top, ".Trash-" + uid);
    return IsOwnFolder(own) ? own : std::string();
}

// The path as a .trashinfo writes it: every byte outside the unreserved
// characters and "/" as %XX.
std::string Escaped(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' || c == '~' ||
            c == '/') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

std::string Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

// The n-th name for name: itself first, then "stem.2.ext", "stem.3.ext", ...
std::string NumberedName(const std::string& name, int n, const char* word) {
    if (n == 1 && word == nullptr) {
        return name;
    }
    const std::size_t dot = name.rfind('.');
    const bool hasExt = dot != std::string::npos && dot > 0;
    const std::string stem = hasExt ? name.substr(0, dot) : name;
    const std::string ext = hasExt ? name.substr(dot) : std::string();
    return stem + "." + (word != nullptr ? std::string(word) + "-" : std::string()) +
           std::to_string(n) + ext;
}

// Lets the kernel drop the cached pages of a file that has just gone into the
// trash, where it is seldom read again. The copy that takes its name then
// reuses those pages, as a copy that writes over a file does, instead of
// needing as much memory again: memory that was not in use lately can cost
// far more than the copy itself (a virtual machine that has given its free
// memory back to its host must have every such page mapped in again). Only
// pages already on disk are dropped: pages not written yet stay, and their
// writing starts now rather than a little later, without waiting for it. A
// hint: nothing depends on it working. Only a regular file is opened (read
// only, without waiting), in the trash's own folder, which nobody else can
// write into.
void ReleaseCachedPages(int files, const std::string& name) {
    struct stat kept {};
    if (fstatat(files, name.c_str(), &kept, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(kept.st_mode)) {
        return;
    }
    const UniqueFd fd(
        openat(files, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (!fd.Valid() || fstat(fd.Get(), &opened) != 0 || opened.st_dev != kept.st_dev ||
        opened.st_ino != kept.st_ino) {
        return;
    }
    static_cast<void>(posix_fadvise(fd.Get(), 0, 0, POSIX_FADV_DONTNEED));
}

// Moves the file into trash, with its .trashinfo; false when this trash
// cannot take it. Each place is told to note before it is used.
bool IntoTrash(int dir, const std::string& folder, const std::string& name,
               const std::string& trash, const std::string& top, KeptFile& kept,
               const KeptPlaceNote& note) {
    const std::string filesPath = JoinPath(trash, "files");
    const std::string infoPath = JoinPath(trash, "info");
    if (!IsOwnFolder(filesPath) || !IsOwnFolder(infoPath)) {
        return false;
    }
    const UniqueFd files(open(filesPath.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    const UniqueFd info(open(infoPath.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!files.Valid() || !info.Valid()) {
        return false;
    }
    std::string original = JoinPath(folder, name);
    if (!top.empty() && top != "/") {
        original = original.substr(top.size() + 1);
    } else if (top == "/") {
        original = original.substr(1);
    }
    const std::string text =
        "[Trash Info]\nPath=" + Escaped(original) + "\nDeletionDate=" + Now() + "\n";
    for (int n = 1; n <= kMaxTries; ++n) {
        const std::string trashName = NumberedName(name, n, nullptr);
        const std::string infoName = trashName + ".trashinfo";
        if (NameExists(files.Get(), trashName) || NameExists(info.Get(), infoName)) {
            continue;
        }
        const KeptFile place{JoinPath(filesPath, trashName), JoinPath(infoPath, infoName)};
        note(place, true);
        UniqueFd out(openat(info.Get(), infoName.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!out.Valid()) {
            const int error = errno;
            note(place, false);
            if (error == EEXIST) {
                continue;
            }
            return false;
        }
        int error = WriteAll(out.Get(), text);
        if (const int closeError = out.Close(); error == 0) {
            error = closeError;
        }
        if (error == 0) {
            error = RenameWithoutReplacing(dir, name, files.Get(), trashName);
        }
        if (error == 0) {
            kept = place;
            ReleaseCachedPages(files.Get(), trashName);
            return true;
        }
        unlinkat(info.Get(), infoName.c_str(), 0);
        note(place, false);
        if (error != EEXIST) {
            return false;
        }
    }
    return false;
}

// The bytes %XX stands for in a .trashinfo's path; false when it is not
// written so.
bool Unescaped(std::string_view text, std::string& bytes) {
    bytes.clear();
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] != '%') {
            bytes += text[k];
            continue;
        }
        if (k + 2 >= text.size()) {
            return false;
        }
        unsigned value = 0;
        for (std::size_t d = k + 1; d <= k + 2; ++d) {
            const char c = text[d];
            value = value * 16 + static_cast<unsigned>(c >= '0' && c <= '9'   ? c - '0'
                                                       : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                       : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                                              : 256);
        }
        if (value > 255) {
            return false;
        }
        bytes += static_cast<char>(value);
        k += 2;
    }
    return true;
}

}  // namespace

std::string HomeTrash() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); IsAbsoluteValue(data)) {
        return JoinPath(data, "Trash");
    }
    if (const char* home = std::getenv("HOME"); IsAbsoluteValue(home)) {
        return JoinPath(home, ".local/share/Trash");
    }
    return {};
}

int KeepReplacedFile(int dir, const std::string& folder, const std::string& name, KeptFile& kept,
                     const KeptPlaceNote& noteWanted) {
    const KeptPlaceNote note = noteWanted ? noteWanted : [](const KeptFile&, bool) {};
    struct stat st {};
    if (fstat(dir, &st) != 0) {
        return errno;
    }
    std::string top;
    const std::string trash = TrashFor(folder, st.st_dev, top);
    if (!trash.empty() && IntoTrash(dir, folder, name, trash, top, kept, note)) {
        return 0;
    }
    for (int n = 1; n <= kMaxTries; ++n) {
        const std::string beside = NumberedName(name, n, "replaced");
        if (NameExists(dir, beside)) {
            continue;
        }
        const KeptFile place{JoinPath(folder, beside), {}};
        note(place, true);
        const int error = RenameWithoutReplacing(dir, name, dir, beside);
        if (error == 0) {
            kept = place;
            return 0;
        }
        note(place, false);
        if (error != EEXIST) {
            return error;
        }
    }
    return EEXIST;
}

bool IsTrashInfoOf(const KeptFile& kept, const std::string& path) {
    const std::string& info = kept.info;
    const std::optional<std::string> infoFolder = ParentFolder(info);
    const std::optional<std::string> filesFolder = ParentFolder(kept.path);
    if (info.empty() || !infoFolder || !filesFolder || LastPathPart(*infoFolder) != "info" ||
        LastPathPart(*filesFolder) != "files" ||
        ParentFolder(*infoFolder) != ParentFolder(*filesFolder) ||
        LastPathPart(info) != std::string(LastPathPart(kept.path)) + ".trashinfo") {
        return false;
    }
    const UniqueFd fd(open(info.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!fd.Valid() || fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid() ||
        st.st_size > 4096) {
        return false;
    }
    std::string text(static_cast<std::size_t>(st.st_size), '\0');
    if (pread(fd.Get(), text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) {
        return false;
    }
    constexpr std::string_view kPath = "\nPath=";
    const std::size_t start = text.find(kPath);
    if (!text.starts_with("[Trash Info]\n") || start == std::string::npos) {
        return false;
    }
    const std::size_t from = start + kPath.size();
    const std::size_t end = text.find('\n', from);
    std::string named;
    if (end == std::string::npos ||
        !Unescaped(std::string_view(text).substr(from, end - from), named) || named.empty()) {
        return false;
    }
    return named == path || (named.front() != '/' && path.ends_with("/" + named));
}

bool IsInUsersTrash(const std::string& path) {
    const std::string home = HomeTrash();
    if (!home.empty() && PathInside(path, JoinPath(home, "files"))) {
        return true;
    }
    // ".../.Trash-UID/files/NAME" or ".../.Trash/UID/files/NAME"
    const std::string uid = std::to_string(getuid());
    const std::optional<std::string> files = ParentFolder(path);
    const std::optional<std::string> trash = files ? ParentFolder(*files) : std::nullopt;
    if (!files || !trash || LastPathPart(*files) != "files") {
        return false;
    }
    const std::optional<std::string> above = ParentFolder(*trash);
    return LastPathPart(*trash) == ".Trash-" + uid ||
           (LastPathPart(*trash) == uid && above && LastPathPart(*above) == ".Trash");
}

int PutKeptFileBack(const KeptFile& kept, const std::string& path) {
    const std::optional<std::string> folder = ParentFolder(path);
    const UniqueFd dir(open(folder.value_or("/").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.Valid()) {
        return errno;
    }
    const std::string name(LastPathPart(path));
    if (const int error = RenameWithoutReplacing(AT_FDCWD, kept.path, dir.Get(), name);
        error != 0) {
        return error;
    }
    if (!kept.info.empty()) {
        unlink(kept.info.c_str());
    }
    return 0;
}

}  // namespace tessaly
