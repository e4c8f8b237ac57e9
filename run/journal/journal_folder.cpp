/*
 * Finds, checks and opens the folder that holds the run journals, and names, lists and opens the
 * journals in it. FindStatePlace splits the location into an anchor that must exist and the parts
 * below it that may be made; JournalFolder only joins them to text, while OpenJournalFolder walks
 * them descriptor by descriptor and checks the last one. ListJournals builds on that walk and on
 * the name form shared by NewJournalName, IsJournalName and JournalProcess. What a listed path
 * really is gets checked only in OpenJournalFile.
 */
#include "journal_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "error_text.h"
#include "text_routines.h"
#include "texts.h"

namespace tessaly {
namespace {

constexpr std::string_view kNamePrefix = "run-";
constexpr std::string_view kNameSuffix = ".journal";
// A signed 64-bit count of nanoseconds has at most 19 digits, so 20 leaves room for it at a fixed
// width, and names of equal width sort by time when compared as text.
constexpr std::size_t kStampDigits = 20;

// Why the folder cannot be used, each naming the folder and what to do.
constexpr const char* kNoHome =
    TESSALY_TEXT("RunJournal",
                 "ホームフォルダがわからないため、実行の記録を置くフォルダがありません。"
                 "HOME か XDG_STATE_HOME に絶対パスを指定してください");
constexpr const char* kFolderIsLink = TESSALY_TEXT(
    "RunJournal", "実行の記録のフォルダ %1 はシンボリックリンクです。リンクを削除してください");
constexpr const char* kFolderNotFolder = TESSALY_TEXT(
    "RunJournal", "実行の記録のフォルダ %1 はフォルダではありません。削除してください");
constexpr const char* kFolderOwner =
    TESSALY_TEXT("RunJournal",
                 "実行の記録のフォルダ %1 の所有者が別のユーザーです。"
                 "中の記録を確かめてから、フォルダを削除してください");
constexpr const char* kFolderWritable =
    TESSALY_TEXT("RunJournal",
                 "実行の記録のフォルダ %1 には別のユーザーも書き込めます。"
                 "中の記録を確かめてから、書き込みを禁止してください（chmod 700）");
constexpr const char* kFolderError =
    TESSALY_TEXT("RunJournal", "実行の記録のフォルダ %1 を使えません: %2");

// With error 0 the second value is empty, which suits the texts that hold only %1.
std::string FolderProblem(const char* text, const std::string& path, int error = 0) {
    return FillText(Translate("RunJournal", text), {path, error != 0 ? ErrorText(error) : ""});
}

// Paths here are joined and split by bytes: a '/' byte is a separator in
// every character set a name may be written in, whatever the locale says.
std::string Join(const std::string& folder, std::string_view name) {
    std::string path = folder;
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    return path.append(name);
}

// Empty parts are dropped, so "/a//b/" gives "a" and "b", and "/" gives nothing. Parts such as
// ".." are kept as they stand.
std::vector<std::string> Components(std::string_view path) {
    std::vector<std::string> parts;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        if (slash != 0) {
            parts.emplace_back(path.substr(0, slash));
        }
        if (slash == std::string_view::npos) {
            break;
        }
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// An absolute path from the environment, or nothing.
std::optional<std::string> AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    // An unset, an empty and a relative value all count as absent; for an empty one the first
    // character is the terminating zero, not a slash.
    if (value == nullptr || value[0] != '/') {
        return std::nullopt;
    }
    return std::string(value);
}

std::optional<std::string> AccountHome() {
    // sysconf may answer -1 when the system sets no limit; 16384 bytes are then the first try.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    while (true) {
        struct passwd entry {};
        struct passwd* found = nullptr;
        const int error = getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found);
        // A buffer that is too small is doubled, from 16384 to 32768 and on, until it has reached
        // 1 MiB; ERANGE at that size ends in no home instead of another round.
        if (error == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        // No entry for the user is reported as error 0 with a null result, so both have to be
        // tested.
        if (error != 0 || found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/') {
            return std::nullopt;
        }
        // Copied into a string because pw_dir points into the local buffer.
        return std::string(found->pw_dir);
    }
}

// The folder the journals' folders are made in (it must exist), and the
// folders below it down to the journals' own.
struct StatePlace {
    std::string anchor;
    std::vector<std::string> below;
};

std::optional<StatePlace> FindStatePlace() {
    StatePlace place;
    if (const std::optional<std::string> state = AbsoluteVariable("XDG_STATE_HOME")) {
        // The state home itself may be missing; the folder above it may not.
        std::vector<std::string> parts = Components(*state);
        place.anchor = "/";
        // For "/data/state" the anchor becomes "/data" and "state" goes below it, giving
        // "/data/state/tessaly/runs". Writing k + 1 < size keeps the unsigned arithmetic right for
        // "/", which has no parts: the anchor stays "/" and only "tessaly" and "runs" lie below.
        for (std::size_t k = 0; k + 1 < parts.size(); ++k) {
            place.anchor = Join(place.anchor, parts[k]);
        }
        if (!parts.empty()) {
            place.below.push_back(parts.back());
        }
    } else {
        std::optional<std::string> home = AbsoluteVariable("HOME");
        if (!home) {
            home = AccountHome();
        }
        if (!home) {
            return std::nullopt;
        }
        place.anchor = *home;
        place.below = {".local", "state"};
    }
    place.below.insert(place.below.end(), {"tessaly", "runs"});
    return place;
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string JournalFolder() {
    const std::optional<StatePlace> place = FindStatePlace();
    if (!place) {
        return {};
    }
    std::string path = place->anchor;
    for (const std::string& part : place->below) {
        path = Join(path, part);
    }
    return path;
}

JournalFolderHandle OpenJournalFolder(bool create) {
    JournalFolderHandle handle;
    const std::optional<StatePlace> place = FindStatePlace();
    if (!place) {
        handle.problem = Translate("RunJournal", kNoHome);
        return handle;
    }
    std::string path = place->anchor;
    UniqueFd dir(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.Valid()) {
        // The anchor is not made even with create, so its absence is then a problem. Without
        // create it only means that there are no journals yet.
        handle.missing = errno == ENOENT && !create;
        handle.path = JournalFolder();
        if (!handle.missing) {
            handle.problem = FolderProblem(kFolderError, path, errno);
        }
        return handle;
    }
    // Down the path by descriptors: a folder checked is the folder used.
    for (std::size_t k = 0; k < place->below.size(); ++k) {
        const std::string& part = place->below[k];
        const bool last = k + 1 == place->below.size();
        path = Join(path, part);
        // EEXIST is no failure: the folder was there before, or another process has just made it.
        // Whether it can be used is decided by the checks that follow.
        if (create && mkdirat(dir.Get(), part.c_str(), 0700) != 0 && errno != EEXIST) {
            handle.problem = FolderProblem(kFolderError, path, errno);
            return handle;
        }
        struct stat st {};
        if (fstatat(dir.Get(), part.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            handle.missing = errno == ENOENT && !create;
            if (!handle.missing) {
                handle.problem = FolderProblem(kFolderError, path, errno);
            }
            handle.path = JournalFolder();
            return handle;
        }
        // Only the last part must not be a link; the state home and the folders above may be. This
        // test gives the user the exact reason, and O_NOFOLLOW below still holds if the name is
        // exchanged between the two calls.
        if (last && S_ISLNK(st.st_mode)) {
            handle.problem = FolderProblem(kFolderIsLink, path);
            return handle;
        }
        UniqueFd next(openat(dir.Get(), part.c_str(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC | (last ? O_NOFOLLOW : 0)));
        if (!next.Valid()) {
            handle.problem = errno == ENOTDIR ? FolderProblem(kFolderNotFolder, path)
                                              : FolderProblem(kFolderError, path, errno);
            return handle;
        }
        dir = std::move(next);
    }
    handle.path = path;
    // Asks the open descriptor, not the name again, so owner and mode belong to the very folder
    // that is handed out.
    struct stat st {};
    if (fstat(dir.Get(), &st) != 0) {
        handle.problem = FolderProblem(kFolderError, path, errno);
        return handle;
    }
    if (st.st_uid != geteuid()) {
        handle.problem = FolderProblem(kFolderOwner, path);
        return handle;
    }
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        handle.problem = FolderProblem(kFolderWritable, path);
        return handle;
    }
    // Private to the user, also when an older program made it readable to
    // others; through the descriptor, never through a name.
    if ((st.st_mode & 077) != 0) {
        // Write bits for others were refused above, so only read and execute bits can be left
        // here: 0755 becomes 0700, while 0775 never gets this far. A failure is ignored.
        static_cast<void>(fchmod(dir.Get(), 0700));
    }
    // The one place that sets fd; on the earlier returns it stays invalid, which is what callers
    // test.
    handle.fd = std::move(dir);
    return handle;
}

bool IsJournalName(std::string_view name) {
    if (!name.starts_with(kNamePrefix) || !name.ends_with(kNameSuffix)) {
        return false;
    }
    // The prefix ends in '-' and the suffix begins with '.', so they cannot overlap and both cuts
    // stay inside the name.
    name.remove_prefix(kNamePrefix.size());
    name.remove_suffix(kNameSuffix.size());
    // The length is tested first so that the index of the '-' exists. "01700000000000000000-4321"
    // has 25 characters, more than 21, and 4 digits after the '-', within the 10 allowed.
    return name.size() > kStampDigits + 1 && AllDigits(name.substr(0, kStampDigits)) &&
           name[kStampDigits] == '-' && name.size() - kStampDigits - 1 <= 10 &&
           AllDigits(name.substr(kStampDigits + 1));
}

std::optional<pid_t> JournalProcess(std::string_view path) {
    std::string_view name = LastPathPart(path);
    if (!IsJournalName(name)) {
        return std::nullopt;
    }
    name.remove_suffix(kNameSuffix.size());
    name.remove_prefix(kNamePrefix.size() + kStampDigits + 1);
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    // Ten digits can exceed a 32-bit pid_t: 9999999999 is accepted by IsJournalName, but
    // from_chars reports it out of range and the result is nothing.
    if (error != std::errc() || end != name.data() + name.size()) {
        return std::nullopt;
    }
    return pid;
}

std::string NewJournalName() {
    // Names in time order: the newest journal sorts last.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::string stamp =
        std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    // The comparison keeps the unsigned subtraction from wrapping round should the stamp ever be
    // longer than the fixed width.
    stamp.insert(0, stamp.size() < kStampDigits ? kStampDigits - stamp.size() : 0, '0');
    return std::string(kNamePrefix) + stamp + "-" + std::to_string(getpid()) +
           std::string(kNameSuffix);
}

std::vector<std::string> ListJournals(std::string* problem) {
    std::vector<std::string> names;
    // Listing never makes the folder. A missing one gives an empty list and an empty problem,
    // since it only means that nothing was recorded.
    JournalFolderHandle folder = OpenJournalFolder(false);
    if (problem != nullptr) {
        *problem = folder.problem;
    }
    if (!folder.fd.Valid()) {
        return names;
    }
    // The stream takes its own descriptor; the folder's stays for the caller's checks.
    DIR* stream = fdopendir(dup(folder.fd.Get()));
    if (stream == nullptr) {
        return names;
    }
    while (const dirent* item = readdir(stream)) {
        if (IsJournalName(item->d_name)) {
            names.emplace_back(item->d_name);
        }
    }
    closedir(stream);
    // readdir promises no order. Sorting the bare names puts the oldest first because the stamps
    // are padded to one width.
    std::sort(names.begin(), names.end());
    for (std::string& name : names) {
        name = Join(folder.path, name);
    }
    return names;
}

UniqueFd OpenJournalFile(const std::string& path, int flags, std::string& problem) {
    problem.clear();
    UniqueFd fd(open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.Valid()) {
        // ELOOP is how O_NOFOLLOW reports a link in the last part of the path.
        problem = errno == ELOOP ? Translate("RunJournal", "実行の記録がシンボリックリンクです")
                                 : ErrorText(errno);
        return fd;
    }
    struct stat st {};
    if (fstat(fd.Get(), &st) != 0) {
        problem = ErrorText(errno);
    } else if (!S_ISREG(st.st_mode)) {
        problem = Translate("RunJournal", "実行の記録が通常のファイルではありません");
    } else if (st.st_uid != geteuid()) {
        problem = Translate("RunJournal", "実行の記録の所有者が別のユーザーです");
    } else if (st.st_size > kMaxJournalBytes) {
        problem = FillText(Translate("RunJournal", "実行の記録が大きすぎます（上限 %1 MiB）"),
                           {std::to_string(kMaxJournalBytes >> 20)});
    }
    // A text in problem is what marks a refusal, so a new check above must set one that is not
    // empty, or the descriptor would be handed out.
    if (!problem.empty()) {
        fd.Reset();
    }
    return fd;
}

}  // namespace tessaly
