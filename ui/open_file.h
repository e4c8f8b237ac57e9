#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// The extension a file is opened by: the text of its name after the last
// dot, without the dot; empty for a name without a dot or ending in one.
std::string_view OpenExtension(std::string_view name);

// Programs, scripts, libraries and shortcuts are never opened from the list.
bool IsBlockedExtension(std::string_view extension);

struct OpenResult {
    bool opened = false;
    int code = 0;  // why not, as the system numbers it
};

// Opens a file with the program the desktop associates with its type.
class FileOpener {
public:
    virtual ~FileOpener() = default;
    [[nodiscard]] virtual OpenResult Open(const std::string& path) = 0;
};

// The desktop's own way: the default application of the file's type, started
// without a shell and without waiting for it.
class DesktopOpener : public FileOpener {
public:
    [[nodiscard]] OpenResult Open(const std::string& path) override;
};

}  // namespace tessaly
