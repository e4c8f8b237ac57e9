#pragma once

namespace tessaly {

// Whether the arguments are for the command line rather than the dialog: a
// verb, --help or --version, or any word or "--" option. Options with one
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
