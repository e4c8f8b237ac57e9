#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>

namespace tessaly {

// Appends what fd holds from here to its end to text, going on after short
// reads and interruptions, and stops early once text holds more than limit
// bytes (the caller sees text.size() > limit); 0 or the errno of the failure.
[[nodiscard]] inline int ReadAll(int fd, std::string& text, std::size_t limit) {
    char chunk[1 << 16];
    while (text.size() <= limit) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (got == 0) {
            break;
        }
        text.append(chunk, static_cast<std::size_t>(got));
    }
    return 0;
}

}  // namespace tessaly
