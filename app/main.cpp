#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app_language.h"
#include "command_line.h"
#include "main_app.h"
#include "text_routines.h"

namespace {

// Whether the dialog has somewhere to show itself: a display, or a platform
// chosen for Qt (by its variable or by -platform).
bool HasDisplay(int argc, char** argv) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
            return true;
        }
    }
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "-platform") {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // A verb works in the terminal before anything of the toolkit's GUI exists.
    // So does the word that the dialog cannot open without a display.
    const bool commandLine = tessaly::IsCommandLine(argc, argv);
    if (commandLine || !HasDisplay(argc, argv)) {
        // Names are read and texts compared by the character set of the
        // locale, as in the dialog.
        std::setlocale(LC_ALL, "");
        tessaly::SetActiveCodePage(tessaly::CodePageFromLocale());
        tessaly::UseLanguage(tessaly::LanguageOfEnvironment());
        return commandLine ? tessaly::RunCommandLine(argc, argv) : tessaly::NoDisplay();
    }
    const std::optional<std::string> folder = tessaly::FolderToOpen(argc, argv);
    tessaly::CMainApp app(argc, argv);
    return app.Run(folder.value_or(std::string()));
}
