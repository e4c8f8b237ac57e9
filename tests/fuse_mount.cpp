/*
 * Runs a FUSE file system as a child process for as long as a test object lives. The constructor
 * starts the program and polls until the mount point changes its device, the child ends or the
 * time is up; the destructor unmounts first and then waits for the child. The child's output goes
 * to a log, which explains a failed start and from which ReadCountingShare counts reads.
 */
#include "fuse_mount.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

#include "temp_folder.h"
#include "unique_fd.h"

namespace tessaly::test {
namespace {

// Limits the wait for the mount and each wait for the child's end; the message about 10 seconds
// repeats the number.
constexpr auto kMountWait = std::chrono::seconds(10);
constexpr auto kPoll = std::chrono::milliseconds(10);

// Waits for a child to end, at most until deadline; true once it has ended.
bool Reap(pid_t pid, std::chrono::steady_clock::time_point deadline) {
    while (true) {
        const pid_t done = waitpid(pid, nullptr, WNOHANG);
        // waitpid gives 0 while the child runs. An error other than EINTR, such as ECHILD, means
        // there is nothing left to wait for.
        if (done == pid || (done < 0 && errno != EINTR)) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPoll);
    }
}

}  // namespace

FuseMount::FuseMount(const char* program, std::string mountPoint, const std::string& log,
                     std::vector<std::string> arguments)
    : m_program(program), m_mountPoint(std::move(mountPoint)), m_arguments(std::move(arguments)) {
    if (access("/dev/fuse", R_OK | W_OK) != 0) {
        problem = std::string("/dev/fuse: ") + std::strerror(errno);
        unavailable = true;
        return;
    }
    // Taken before the start, as the reference for the device number that the mount changes.
    struct stat before {};
    if (stat(m_mountPoint.c_str(), &before) != 0) {
        problem = m_mountPoint + ": " + std::strerror(errno);
        return;
    }
    Start(log);
    const auto deadline = std::chrono::steady_clock::now() + kMountWait;
    // Skipped when fork failed, which leaves the problem set by Start.
    while (m_pid > 0) {
        struct stat now {};
        if (stat(m_mountPoint.c_str(), &now) == 0 && now.st_dev != before.st_dev) {
            m_mounted = true;
            return;
        }
        if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
            // The child is reaped and its number may be given to another process, so the
            // destructor must not signal it.
            m_pid = -1;
            problem = "the file system ended before it was mounted: " + ReadFile(log);
            unavailable = problem.find("Operation not permitted") != std::string::npos ||
                          problem.find("Permission denied") != std::string::npos ||
                          problem.find("device not found") != std::string::npos;
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            problem = "not mounted after 10 seconds: " + ReadFile(log);
            return;
        }
        std::this_thread::sleep_for(kPoll);
    }
}

FuseMount::~FuseMount() {
    if (m_mounted && !Unmount()) {
        ADD_FAILURE() << "cannot unmount " << m_mountPoint;
    }
    // A mounted file system ends by itself after its unmount; one that missed the deadline needs
    // the signal.
    if (m_pid > 0 && !m_mounted) {
        kill(m_pid, SIGTERM);  // it unmounts itself if it got that far
    }
    if (m_pid > 0 && !Reap(m_pid, std::chrono::steady_clock::now() + kMountWait)) {
        kill(m_pid, SIGKILL);
        Reap(m_pid, std::chrono::steady_clock::now() + kMountWait);
        ADD_FAILURE() << "the file system did not end after its unmount";
    }
}

void FuseMount::Start(const std::string& log) {
    const UniqueFd output(open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    // Built before fork, since the child of a process with threads should not allocate memory. The
    // pointers lead into m_arguments, which must not change until execv.
    std::vector<char*> argv = {const_cast<char*>(m_program)};
    for (std::string& argument : m_arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid == 0) {
        // Ends with the test process, which unmounts it then.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl, the signal would not come; a changed parent shows that.
        if (getppid() != parent) {
            _exit(1);
        }
        dup2(output.Get(), STDOUT_FILENO);
        dup2(output.Get(), STDERR_FILENO);
        execv(m_program, argv.data());
        // Reached when execv fails. _exit leaves the test process's exit handlers and buffers
        // alone.
        _exit(127);
    }
    if (m_pid < 0) {
        problem = std::string("fork: ") + std::strerror(errno);
    }
}

// As root the mount is undone directly, otherwise through fusermount3.
bool FuseMount::Unmount() {
    if (geteuid() == 0) {
        // A busy mount refuses the first call; MNT_DETACH then takes it out of the tree at once.
        return umount2(m_mountPoint.c_str(), 0) == 0 ||
               umount2(m_mountPoint.c_str(), MNT_DETACH) == 0;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        execlp("fusermount3", "fusermount3", "-u", "-z", m_mountPoint.c_str(),
               static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

std::vector<std::string> FoldingArguments(const std::string& backing, const std::string& mountPoint,
                                          off_t flipByte) {
    std::vector<std::string> arguments;
    if (flipByte >= 0) {
        arguments = {"--flip-byte", std::to_string(flipByte)};
    }
    // "-f" keeps the program in the foreground, so the child started here is the one that serves
    // the mount.
    arguments.insert(arguments.end(),
                     {backing, mountPoint, "-f", "-s", "-o", "fsname=tessaly-casefold"});
    return arguments;
}

ReadCountingShare::ReadCountingShare(const char* program, const std::string& backing,
                                     const std::string& mountPoint, const std::string& log)
    : m_log(log), m_mount(program, mountPoint, log, {backing, mountPoint, "--log-reads"}) {}

// Reads the log anew, so the count covers everything since the mount. An empty path counts all
// reads; otherwise the text after the five characters of "read " must equal path.
std::size_t ReadCountingShare::Reads(const std::string& path) const {
    std::ifstream in(m_log);
    std::size_t reads = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("read ") && (path.empty() || line.substr(5) == path)) {
            ++reads;
        }
    }
    return reads;
}

}  // namespace tessaly::test
