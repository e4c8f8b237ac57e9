#include <clocale>
#include <optional>
#include <string>

#include "app_language.h"
#include "command_line.h"
#include "main_app.h"
#include "text_routines.h"

int main(int argc, char** argv) {
    // A verb works in the terminal before anything of the toolkit's GUI exists.
    if (tessaly::IsCommandLine(argc, argv)) {
        // Names are read and texts compared by the character set of the
        // locale, as in the dialog.
        std::setlocale(LC_ALL, "");
        tessaly::SetActiveCodePage(tessaly::CodePageFromLocale());
        tessaly::UseLanguage(tessaly::LanguageOfEnvironment());
        return tessaly::RunCommandLine(argc, argv);
    }
    const std::optional<std::string> folder = tessaly::FolderToOpen(argc, argv);
    tessaly::CMainApp app(argc, argv);
    return app.Run(folder.value_or(std::string()));
}
