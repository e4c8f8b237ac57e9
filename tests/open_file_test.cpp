#include "open_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "temp_folder.h"

namespace tessaly {
namespace {

using test::ReadFile;
using test::TempFolder;

TEST(OpenExtension, IsTheTextAfterTheLastDot) {
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"photo.JPG", "JPG"},    {"archive.tar.gz", "gz"},
        {".profile", "profile"}, {"README", ""},
        {"name.", ""},           {"a.b.", ""},
        {"写真.jpeg", "jpeg"},   {"x.写真", "写真"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OpenExtension(c.name), c.expected) << c.name;
    }
}

TEST(IsBlockedExtension, ProgramsAndShortcuts) {
    struct Case {
        const char* extension;
        bool blocked;
    };
    const Case cases[] = {
        // The six of any system: in small letters or wholly in capitals only.
        {"exe", true},
        {"EXE", true},
        {"Exe", false},
        {"eXE", false},
        {"com", true},
        {"BAT", true},
        {"dll", true},
        {"SCR", true},
        {"lnk", true},
        {"exes", false},
        {"ex", false},
        {"", false},
        // The programs and shortcuts of this desktop, in any case.
        {"sh", true},
        {"SH", true},
        {"Sh", true},
        {"desktop", true},
        {"Desktop", true},
        {"AppImage", true},
        {"appimage", true},
        {"bash", false},
        {"shx", false},
        {"jpg", false},
        {"txt", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsBlockedExtension(c.extension), c.blocked) << c.extension;
    }
}

// A desktop of its own in a temporary folder, apart from the applications the
// machine has: with a handler for text files that writes what it was started
// with into a marker file, or without any handler.
class PrivateDesktop {
public:
    explicit PrivateDesktop(bool withHandler) {
        m_root.MakeFolder("home");
        m_root.MakeFolder("data/applications");
        m_root.MakeFolder("config");
        m_root.MakeFolder("system-config");
        // The system's file types, but none of its applications.
        m_root.MakeFolder("system-data");
        EXPECT_EQ(symlink("/usr/share/mime", m_root.At("system-data/mime").c_str()), 0);
        setenv("HOME", m_root.At("home").c_str(), 1);
        setenv("XDG_DATA_HOME", m_root.At("data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", m_root.At("config").c_str(), 1);
        setenv("XDG_DATA_DIRS", m_root.At("system-data").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", m_root.At("system-config").c_str(), 1);
        if (!withHandler) {
            return;
        }
        m_root.MakeFile("handler.sh", "#!/bin/sh\nprintf '%s' \"$1\" > '" + Marker() +
                                          ".part'\nmv '" + Marker() + ".part' '" + Marker() +
                                          "'\n");
        chmod(m_root.At("handler.sh").c_str(), 0755);
        m_root.MakeFile("data/applications/tessaly-test-marker.desktop",
                        "[Desktop Entry]\nType=Application\nName=Marker\nExec=" +
                            m_root.At("handler.sh") + " %f\nMimeType=text/plain;\n");
        m_root.MakeFile("config/mimeapps.list",
                        "[Default Applications]\ntext/plain=tessaly-test-marker.desktop\n");
    }

    [[nodiscard]] std::string Marker() const { return m_root.At("marker"); }
    [[nodiscard]] const TempFolder& Root() const { return m_root; }

    // What the handler was started with, once it has run (empty after 20 s).
    [[nodiscard]] std::string WaitForMarker() const {
        for (int i = 0; i < 200 && !std::filesystem::exists(Marker()); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return ReadFile(Marker());
    }

private:
    TempFolder m_root;
};

TEST(DesktopOpener, StartsTheDefaultApplication) {
    const PrivateDesktop desktop(true);
    desktop.Root().MakeFile("docs/notes 1.txt", "hello");
    DesktopOpener opener;
    const OpenResult result = opener.Open(desktop.Root().At("docs/notes 1.txt"));
    EXPECT_TRUE(result.opened) << "code " << result.code;
    EXPECT_EQ(desktop.WaitForMarker(), desktop.Root().At("docs/notes 1.txt"));
}

TEST(DesktopOpener, ReportsTheSystemsNumberWithoutAHandler) {
    const PrivateDesktop desktop(false);
    desktop.Root().MakeFile("notes.txt", "hello");
    DesktopOpener opener;
    const OpenResult result = opener.Open(desktop.Root().At("notes.txt"));
    EXPECT_FALSE(result.opened);
    EXPECT_NE(result.code, 0);
}

}  // namespace
}  // namespace tessaly
