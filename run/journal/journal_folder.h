#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "unique_fd.h"

namespace tessaly {

// The largest journal the program reads or appends to. A run of a million
// files writes about 200 MB; anything larger is not a journal of this
// program, and reading it whole would only cost memory.
inline constexpr std::int64_t kMaxJournalBytes = std::int64_t{256} << 20;

// Where the journals are kept: $XDG_STATE_HOME/tessaly/runs, else
// $HOME/.local/state/tessaly/runs, else the same below the home folder of
// the user's account. Relative values of the variables are ignored. Empty
// when there is no home at all: the program never falls back to a shared or
// relative folder.
[[nodiscard]] std::string JournalFolder();

// The folder of journals, opened after its checks: a real folder (not a
// link), owned by the user, that nobody else may write into (others could
// have planted journals there). `problem` says why there is no such folder,
// in words for the user, naming the folder and what to do; `missing` is set
// instead when the folder does not exist and was not to be made.
struct JournalFolderHandle {
    UniqueFd fd;
    std::string path;
    std::string problem;
    bool missing = false;
};

// Opens the folder of journals. With create, it and any missing folder of
// the state home above it are made, private to the user (mode 0700).
[[nodiscard]] JournalFolderHandle OpenJournalFolder(bool create);

// Whether a name is one the program gives its journals:
// "run-<20 digits of time>-<process id>.journal".
[[nodiscard]] bool IsJournalName(std::string_view name);

// The process id in a journal's name (the last part of a path counts), or
// nothing when it is not a journal name.
[[nodiscard]] std::optional<pid_t> JournalProcess(std::string_view path);

// A new journal name for this process, in time order.
[[nodiscard]] std::string NewJournalName();

// The journals of the folder, oldest first: only the program's own names.
// Empty when the folder cannot be used; problem (when given) then says why.
[[nodiscard]] std::vector<std::string> ListJournals(std::string* problem = nullptr);

// Opens the journal at path with flags (O_RDONLY or O_RDWR | O_APPEND) for
// the program's own use: never through a link, never waiting on a FIFO, and
// only a regular file of the user's own of at most kMaxJournalBytes. An
// invalid descriptor with problem set (a text for the user) otherwise.
[[nodiscard]] UniqueFd OpenJournalFile(const std::string& path, int flags, std::string& problem);

}  // namespace tessaly
