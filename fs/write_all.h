#pragma once

#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace tessaly {

// Writes all of bytes to fd, going on after short writes and interruptions;
// 0 or the errno of the failure.
[[nodiscard]] inline int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = write(fd, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return 0;
}

}  // namespace tessaly
