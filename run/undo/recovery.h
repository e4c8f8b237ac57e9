#pragma once

#include <string>

#include "message_sink.h"

namespace tessaly {

// Tidies up after runs that were interrupted (killed, or cut by a power
// loss) and marks those runs recovered:
// - a file the run left under a held name goes back under the name it had
//   before the run (beside it under a recovery name when that is taken; the
//   journal then records the step, so that an undo takes it back too); a
//   held copy of a source that is still whole is removed instead;
// - a move across file systems cut off before its source was removed, its
//   source and its copy still the same bytes, is recorded as a copy, which
//   an undo removes;
// - the run's own unfinished temporary files are removed.
// Only what the journal names inside the run's folders, under the program's
// own names, is touched, and a held file only while it is the very file the
// journal recorded; anything else is reported and left alone. A journal
// whose folder is missing (an unplugged card) is kept for a later start.
// Returns what was done, for the user, with paths written as shownBy writes
// them (when given), or an empty text when there was nothing to do.
[[nodiscard]] std::string RecoverInterruptedRuns(const MessageSink* shownBy = nullptr);

}  // namespace tessaly
