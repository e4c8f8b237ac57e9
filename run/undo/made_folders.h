#pragma once

#include <sys/stat.h>

#include <cstdint>

#include "run_journal.h"
#include "undo_plan.h"

namespace tessaly {

// Why a folder (st its status) is not known as the folder a run made, or
// nullptr when it is: its identity must be recorded (known), and be its own.
[[nodiscard]] const char* WhyNotMadeByRun(const struct stat& st, bool known,
                                          const FileIdentity& identity);

// With folders by date in the journal: plans the removal of those the run
// made and of its new subfolders along with them (into plan.folders, the
// deepest first), given the plan's steps: a folder goes when nothing but
// what the steps take out of it, and folders that go themselves, is in it.
// The others go to plan.keptFolders with why.
void PlanMadeFolders(const Journal& journal, UndoPlan& plan);

}  // namespace tessaly
