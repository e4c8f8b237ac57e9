#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "temp_folder.h"

namespace tessaly::test {

// A desktop of its own in a temporary folder, apart from the applications the
// machine has: HOME and the XDG folders point into it while it lives. With a
// handler, a program of its own that writes the path it was started with into
// a marker file is the default application for text files; without, no
// application handles anything. GIO reads these folders once per process, so
// a test process sets up one private desktop at most.
class PrivateDesktop {
public:
    explicit PrivateDesktop(bool withHandler);
    ~PrivateDesktop();
    PrivateDesktop(const PrivateDesktop&) = delete;
    PrivateDesktop& operator=(const PrivateDesktop&) = delete;

    [[nodiscard]] std::string Marker() const { return m_root.At("marker"); }
    [[nodiscard]] const TempFolder& Root() const { return m_root; }

    // What the handler was started with, once it has run (empty after 20 s).
    [[nodiscard]] std::string WaitForMarker() const;

private:
    void SetVariable(const char* name, const std::string& value);

    TempFolder m_root;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

}  // namespace tessaly::test
