#pragma once

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <thread>
#include <utility>

namespace tessaly::test {

// Runs `body` so that permission bits bind it as they bind any user, also
// when the suite runs as root (as CI does): on a thread of its own that has
// given up, for good, the capabilities to read, search and write regardless
// of them (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH). Capabilities belong to a
// thread, and any thread may drop its own, so the rest of the test keeps
// them. With Children::Bound the thread also takes them out of what any
// program it starts may have (its bounding set), so that permission bits bind
// those programs too, though they run as root. Returns false, without running
// `body`, only where the kernel does not let the thread drop them.
enum class Children { Free, Bound };
template <typename Body>
[[nodiscard]] bool RunWherePermissionsBind(Body&& body, Children children = Children::Free) {
    bool ran = false;
    std::thread worker([&] {
        constexpr std::uint32_t kOverrides = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH);
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
        if (syscall(SYS_capget, &header, data) != 0) {
            return;
        }
        if (children == Children::Bound && (prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE) != 0 ||
                                            prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH) != 0)) {
            return;
        }
        data[0].effective &= ~kOverrides;
        data[0].permitted &= ~kOverrides;
        data[0].inheritable &= ~kOverrides;
        if (syscall(SYS_capset, &header, data) != 0 || syscall(SYS_capget, &header, data) != 0 ||
            ((data[0].effective | data[0].permitted) & kOverrides) != 0) {
            return;
        }
        ran = true;
        std::forward<Body>(body)();
    });
    worker.join();
    return ran;
}

}  // namespace tessaly::test
