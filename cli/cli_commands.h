#pragma once

#include <string>

#include "cli_arguments.h"
#include "terminal_output.h"

namespace tessaly {

// `tessaly run`: the checks and the plan of the dialog's 実行; with --apply,
// the run itself and its report.
[[nodiscard]] ExitStatus RunCommand(const RunRequest& request);

// `tessaly undo`: what the run's journal says can be undone; with --apply,
// the undo and its report.
[[nodiscard]] ExitStatus UndoCommand(const UndoRequest& request);

// `tessaly cards`: the camera cards mounted, each with the folder to import
// from, its free space and size and the number of files there.
[[nodiscard]] ExitStatus CardsCommand();

// `tessaly run --eject`, once the run is done: ejects the card the source
// folder lies on, or says why not (the status is then that of a run with
// something left undone).
[[nodiscard]] ExitStatus EjectSourceCard(const std::string& sourceFolder);
// `tessaly cameras`: the cameras the photos and videos of a folder name,
// each with its file count and its first and last capture time.
[[nodiscard]] ExitStatus CamerasCommand(const CamerasRequest& request);

}  // namespace tessaly
