#include "record_kill.h"

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>

#include "run_helpers.h"
#include "unique_fd.h"

namespace tessaly::test {
namespace {

// The child's exit status when it could not be traced: this plus the errno.
constexpr int kTraceRefused = 100;

bool IsWrite(std::uint64_t call) {
    switch (call) {
        case SYS_write:
        case SYS_pwrite64:
        case SYS_writev:
        case SYS_pwritev:
        case SYS_pwritev2:
            return true;
        default:
            return false;
    }
}

// The file a descriptor of the child refers to, when it is a journal below
// the folder of state.
std::optional<std::string> JournalOf(pid_t child, std::uint64_t fd, const std::string& state) {
    const std::string link = "/proc/" + std::to_string(child) + "/fd/" + std::to_string(fd);
    char target[PATH_MAX];
    const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
    if (length <= 0) {
        return std::nullopt;
    }
    const std::string path(target, static_cast<std::size_t>(length));
    if (!path.starts_with(state + "/") || !path.ends_with(".journal")) {
        return std::nullopt;
    }
    return path;
}

// The complete lines of the journal, as a later start would read them.
std::int32_t CountLines(const std::string& path) {
    const UniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    std::int32_t lines = 0;
    char chunk[4096];
    ssize_t got = 0;
    while (fd.Valid() && (got = read(fd.Get(), chunk, sizeof chunk)) > 0) {
        lines += static_cast<std::int32_t>(std::count(chunk, chunk + got, '\n'));
    }
    return lines;
}

// Waits for the child to change state; false (and a failure) when it cannot.
bool WaitFor(pid_t child, int& status) {
    while (waitpid(child, &status, 0) != child) {
        if (errno != EINTR) {
            ADD_FAILURE() << "waitpid: " << std::strerror(errno);
            return false;
        }
    }
    return true;
}

TracedEnd Ended(pid_t child, int status) {
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        return TracedEnd::Finished;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) > kTraceRefused) {
        ADD_FAILURE() << "ptrace(PTRACE_TRACEME) is refused here ("
                      << std::strerror(WEXITSTATUS(status) - kTraceRefused)
                      << "): the crash test must trace its own child";
        return TracedEnd::Failed;
    }
    ADD_FAILURE() << "the run " << child << " ended with status " << status;
    return TracedEnd::Failed;
}

// Waits until the child killed is gone: its threads, traced too, report
// their end first, and only then the child itself.
void ReapKilled(pid_t child) {
    int status = 0;
    while (true) {
        const pid_t ended = waitpid(-1, &status, __WALL);
        if (ended < 0 && errno != EINTR) {
            return;
        }
        if (ended == child && (WIFEXITED(status) || WIFSIGNALED(status))) {
            return;
        }
    }
}

// Stops the traced child for good.
TracedEnd Abandon(pid_t child) {
    kill(child, SIGKILL);
    ReapKilled(child);
    return TracedEnd::Failed;
}

}  // namespace

TracedEnd RunKilledAtRecord(const RunOptions& options, std::int32_t record, KillPoint point,
                            const std::string& stateFolder) {
    // /proc names files by their real paths.
    char* real = realpath(stateFolder.c_str(), nullptr);
    if (real == nullptr) {
        ADD_FAILURE() << stateFolder << ": " << std::strerror(errno);
        return TracedEnd::Failed;
    }
    const std::string state = real;
    std::free(real);

    const pid_t child = fork();
    if (child < 0) {
        ADD_FAILURE() << "fork: " << std::strerror(errno);
        return TracedEnd::Failed;
    }
    if (child == 0) {
        // _exit, not exit: no handler of the test process (the leak check of
        // a sanitizer build among them) runs in the child.
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
            _exit(kTraceRefused + errno);
        }
        raise(SIGSTOP);
        FileCatalog catalog;
        PreparedRun prepared = PrepareRun(catalog, options, Purpose::Run);
        NoProgress progress;
        static_cast<void>(RunBatch(catalog, prepared, progress));
        _exit(0);
    }

    int status = 0;
    if (!WaitFor(child, status)) {
        return Abandon(child);
    }
    if (!WIFSTOPPED(status)) {
        return Ended(child, status);
    }
    // Stops at system calls are told from signals by their mark; the
    // threads the run starts (steps carried out several at a time) are
    // traced as well; the child dies with the test.
    if (ptrace(PTRACE_SETOPTIONS, child, nullptr,
               PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL | PTRACE_O_TRACECLONE) != 0) {
        ADD_FAILURE() << "ptrace(PTRACE_SETOPTIONS): " << std::strerror(errno);
        return Abandon(child);
    }
    pid_t thread = child;  // the thread stopped now
    int signal = 0;
    // The journal each thread writes by the call in progress.
    std::map<pid_t, std::optional<std::string>> journals;
    while (true) {
        // A thread that ended is not resumed; one killed meanwhile is gone.
        if (thread > 0 && ptrace(PTRACE_SYSCALL, thread, nullptr, signal) != 0 && errno != ESRCH) {
            ADD_FAILURE() << "ptrace(PTRACE_SYSCALL): " << std::strerror(errno);
            return Abandon(child);
        }
        signal = 0;
        thread = waitpid(-1, &status, __WALL);
        if (thread < 0) {
            if (errno == EINTR) {
                continue;
            }
            ADD_FAILURE() << "waitpid: " << std::strerror(errno);
            return Abandon(child);
        }
        if (!WIFSTOPPED(status)) {
            if (thread == child) {
                return Ended(child, status);
            }
            journals.erase(thread);
            thread = -1;
            continue;
        }
        const int stop = WSTOPSIG(status);
        if (stop == SIGTRAP && (status >> 16) == PTRACE_EVENT_CLONE) {
            continue;  // the new thread reports its own first stop
        }
        if (stop == SIGSTOP && !journals.contains(thread) && thread != child) {
            journals[thread];  // a new thread's first stop: not a signal to pass on
            continue;
        }
        if (stop != (SIGTRAP | 0x80)) {
            signal = stop;  // the child's own: delivered as it was
            continue;
        }
        __ptrace_syscall_info info{};
        if (ptrace(PTRACE_GET_SYSCALL_INFO, thread, sizeof info, &info) <= 0) {
            ADD_FAILURE() << "ptrace(PTRACE_GET_SYSCALL_INFO): " << std::strerror(errno);
            return Abandon(child);
        }
        std::optional<std::string>& journal = journals[thread];
        bool killNow = false;
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
            journal =
                IsWrite(info.entry.nr) ? JournalOf(child, info.entry.args[0], state) : std::nullopt;
            // A kill at a system call's entry stops it from ever running.
            killNow =
                journal && point == KillPoint::BeforeRecord && CountLines(*journal) >= record - 1;
        } else if (info.op == PTRACE_SYSCALL_INFO_EXIT && journal) {
            killNow = point == KillPoint::AfterRecord && info.exit.is_error == 0 &&
                      CountLines(*journal) >= record;
            journal.reset();
        }
        if (killNow) {
            kill(child, SIGKILL);
            ReapKilled(child);
            return TracedEnd::Killed;
        }
    }
}

}  // namespace tessaly::test
