/*
 * Gives a test its own desktop settings by pointing HOME and the XDG variables at folders under a
 * temporary root, and puts the old values back on destruction. On request it also registers a
 * script as the default application for plain text; the script writes the path it is given to a
 * marker file, which a test can wait for.
 */
#include "private_desktop.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace tessaly::test {

PrivateDesktop::PrivateDesktop(bool withHandler) {
    m_root.MakeFolder("home");
    m_root.MakeFolder("data/applications");
    m_root.MakeFolder("config");
    m_root.MakeFolder("system-config");
    // The system's file types, but none of its applications.
    m_root.MakeFolder("system-data");
    EXPECT_EQ(symlink("/usr/share/mime", m_root.At("system-data/mime").c_str()), 0);
    SetVariable("HOME", m_root.At("home"));
    SetVariable("XDG_DATA_HOME", m_root.At("data"));
    SetVariable("XDG_CONFIG_HOME", m_root.At("config"));
    SetVariable("XDG_DATA_DIRS", m_root.At("system-data"));
    SetVariable("XDG_CONFIG_DIRS", m_root.At("system-config"));
    if (!withHandler) {
        return;
    }
    // The script writes to a ".part" file and then renames it, so the marker never appears half
    // written.
    m_root.MakeFile("handler.sh", "#!/bin/sh\nprintf '%s' \"$1\" > '" + Marker() + ".part'\nmv '" +
                                      Marker() + ".part' '" + Marker() + "'\n");
    chmod(m_root.At("handler.sh").c_str(), 0755);
    m_root.MakeFile("data/applications/tessaly-test-marker.desktop",
                    "[Desktop Entry]\nType=Application\nName=Marker\nExec=" +
                        m_root.At("handler.sh") + " %f\nMimeType=text/plain;\n");
    m_root.MakeFile("config/mimeapps.list",
                    "[Default Applications]\ntext/plain=tessaly-test-marker.desktop\n");
}

PrivateDesktop::~PrivateDesktop() {
    // Undoing in reverse order lets the oldest saved value win if a variable was set twice.
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
        if (it->second) {
            setenv(it->first.c_str(), it->second->c_str(), 1);
        } else {
            unsetenv(it->first.c_str());
        }
    }
}

void PrivateDesktop::SetVariable(const char* name, const std::string& value) {
    // The old value is copied before setenv, which may invalidate the pointer from getenv. An
    // unset variable is saved as nullopt, so it is later removed, not left empty.
    const char* before = std::getenv(name);
    m_saved.emplace_back(name,
                         before != nullptr ? std::optional<std::string>(before) : std::nullopt);
    setenv(name, value.c_str(), 1);
}

std::string PrivateDesktop::WaitForMarker() const {
    // Polls up to 200 times, 100 ms apart, about 20 seconds; after that the marker is read whether
    // it exists or not.
    for (int i = 0; i < 200 && !std::filesystem::exists(Marker()); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return ReadFile(Marker());
}

}  // namespace tessaly::test
