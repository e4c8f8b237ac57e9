#pragma once

#include <string_view>

#include "text_routines.h"

namespace tessaly {

// Matches a file name against a search pattern as the folder search does:
// '*' any run of characters (also none, also a leading dot), '?' exactly one
// character, ASCII letters without regard to case, everything else exactly.
// A pattern never matches a name across a folder separator.
bool MatchPattern(std::string_view pattern, std::string_view name, CodePage codePage);

}  // namespace tessaly
