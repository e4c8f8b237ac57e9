#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace tessaly::test {

// A FUSE file system of the tests, the program at `program` started with
// `arguments` (which name the backing folder and mountPoint), mounted on
// mountPoint for as long as this lives; its output goes to `log`. problem
// tells why it is not mounted; unavailable says that the machine does not
// allow a FUSE mount at all (the test is then skipped with that reason).
class FuseMount {
public:
    FuseMount(const char* program, std::string mountPoint, const std::string& log,
              std::vector<std::string> arguments);
    ~FuseMount();

    FuseMount(const FuseMount&) = delete;
    FuseMount& operator=(const FuseMount&) = delete;

    [[nodiscard]] bool Mounted() const { return m_mounted; }
    // Someone else unmounted it (the program, ejecting a card): there is
    // nothing left to unmount, only the file system's program to end.
    void UnmountedElsewhere() { m_mounted = false; }

    std::string problem;
    bool unavailable = false;

private:
    void Start(const std::string& log);
    bool Unmount();

    const char* m_program;
    std::string m_mountPoint;
    std::vector<std::string> m_arguments;
    pid_t m_pid = -1;
    bool m_mounted = false;
};

// The tests' share (the program at `program`) over backing, mounted on
// mountPoint, whose log tells each time a file was opened for reading: what
// a test counts to see how often the program read a file.
class ReadCountingShare {
public:
    ReadCountingShare(const char* program, const std::string& backing,
                      const std::string& mountPoint, const std::string& log);

    // Whether it is mounted; otherwise problem tells why, and unavailable
    // whether the machine allows no FUSE mount at all.
    [[nodiscard]] bool Mounted() const { return m_mount.Mounted(); }
    [[nodiscard]] bool Unavailable() const { return m_mount.unavailable; }
    [[nodiscard]] const std::string& Problem() const { return m_mount.problem; }

    // How many times the file at path (relative to the share), or with no
    // path any file, has been opened for reading so far.
    [[nodiscard]] std::size_t Reads(const std::string& path = {}) const;

private:
    std::string m_log;
    FuseMount m_mount;
};

// The arguments that mount the tests' case-folding file system over backing
// on mountPoint. With flipByte set, the byte at that offset of every file
// written reaches the backing folder inverted, as through a failing card
// reader.
[[nodiscard]] std::vector<std::string> FoldingArguments(const std::string& backing,
                                                        const std::string& mountPoint,
                                                        off_t flipByte = -1);

}  // namespace tessaly::test
