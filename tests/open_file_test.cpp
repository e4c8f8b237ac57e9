/*
 * Checks the steps behind opening a file: taking the extension from its name, refusing programs
 * and shortcuts by that extension, and handing a file to the desktop. The opener tests run inside
 * a PrivateDesktop, so the result depends on the handler set up there and not on the user's own
 * applications.
 */
#include "open_file.h"

#include <gtest/gtest.h>

#include <string>

#include "private_desktop.h"

namespace tessaly {
namespace {

using test::PrivateDesktop;

TEST(OpenExtension, IsTheTextAfterTheLastDot) {
    struct Case {
        const char* name;
        const char* expected;
    };
    // The dot is not part of the result, and a name ending in a dot gives the same empty text as a
    // name without one.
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
    // Whole extensions are compared, so neither a longer one such as "exes" nor a shorter one such
    // as "ex" matches.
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

TEST(DesktopOpener, StartsTheDefaultApplication) {
    const PrivateDesktop desktop(true);
    desktop.Root().MakeFile("docs/notes 1.txt", "hello");
    DesktopOpener opener;
    const OpenResult result = opener.Open(desktop.Root().At("docs/notes 1.txt"));
    EXPECT_TRUE(result.opened) << "code " << result.code;
    // The marker holds the path the handler received; the space in the name shows that it arrives
    // in one piece.
    EXPECT_EQ(desktop.WaitForMarker(), desktop.Root().At("docs/notes 1.txt"));
}

TEST(DesktopOpener, ReportsTheSystemsNumberWithoutAHandler) {
    const PrivateDesktop desktop(false);
    desktop.Root().MakeFile("notes.txt", "hello");
    DesktopOpener opener;
    const OpenResult result = opener.Open(desktop.Root().At("notes.txt"));
    EXPECT_FALSE(result.opened);
    // Only a nonzero code is required, whatever number the system reports.
    EXPECT_NE(result.code, 0);
}

}  // namespace
}  // namespace tessaly
