#pragma once

#include <optional>
#include <string>

namespace tessaly {

// The folder the dialog opens with as its source: the one argument, when it
// names a folder and is no verb (`tessaly /media/card`, as the desktop starts
// the program for a card that was inserted).
[[nodiscard]] std::optional<std::string> FolderToOpen(int argc, char** argv);

// Whether the arguments are for the command line rather than the dialog: a
// verb, --help or --version, or any word or "--" option but a folder to
// open. Options with one
// dash (Qt's own, such as -platform or -style) still go to the dialog.
[[nodiscard]] bool IsCommandLine(int argc, char** argv);

// Runs `tessaly run`, `tessaly undo`, `--help` or `--version` in the
// terminal, without a display and without an application object of Qt;
// returns the exit status. The caller has chosen the locale and the language.
[[nodiscard]] int RunCommandLine(int argc, char** argv);

// Says that the dialog needs a display and how to use `tessaly run`
// instead; returns the exit status of a usage error.
[[nodiscard]] int NoDisplay();

}  // namespace tessaly
