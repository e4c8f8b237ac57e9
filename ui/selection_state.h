#pragma once

#include <string>

namespace tessaly {

// The list row the preview handled last: -1 at start and after every list
// fill, so that the next selection is handled even on the same row number.
extern int g_lastSelected;

// The full path of the file last taken up by the preview or by the deletion
// of the selected file; empty at start.
extern std::string g_selectedPath;

}  // namespace tessaly
