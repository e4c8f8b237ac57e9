#pragma once

#include <cstdint>
#include <string>

#include "file_catalog.h"
#include "run_plan.h"

namespace tessaly {

// With shots numbered as one and renaming on (the import marks'
// numberKeyLength set by the planner): a number counts as taken when any
// file of destFolder has that prefix and number followed by nothing or a dot,
// whatever its extension; every row that plans a taken number becomes
// NumberTaken and is not carried out, so a shot never shares a number with
// another shot's file. Sources of the run that stand in the destination take
// no number, as they give their names up. Rows already Duplicate or Imported
// stay as they are; the plan's counts are made anew.
void MarkTakenNumbers(const FileCatalog& catalog, std::int32_t count, const std::string& destFolder,
                      RunPlan& plan);

}  // namespace tessaly
