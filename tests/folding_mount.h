#pragma once

#include <sys/types.h>

#include <string>

namespace tessaly::test {

// The tests' FUSE file system (casefold_fs) over backing, mounted on
// mountPoint for as long as this lives. problem tells why it is not mounted;
// unavailable says that the machine does not allow a FUSE mount at all.
// With flipByte set, the byte at that offset of every file written reaches
// the backing folder inverted, as through a failing card reader.
class FoldingMount {
public:
    FoldingMount(std::string backing, std::string mountPoint, const std::string& log,
                 off_t flipByte = -1);
    ~FoldingMount();

    FoldingMount(const FoldingMount&) = delete;
    FoldingMount& operator=(const FoldingMount&) = delete;

    [[nodiscard]] bool Mounted() const { return m_mounted; }

    std::string problem;
    bool unavailable = false;

private:
    void Start(const std::string& log, off_t flipByte);
    bool Unmount();

    std::string m_backing;
    std::string m_mountPoint;
    pid_t m_pid = -1;
    bool m_mounted = false;
};

}  // namespace tessaly::test
