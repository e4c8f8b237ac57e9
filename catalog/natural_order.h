#pragma once

#include <string_view>

#include "text_routines.h"

namespace tessaly {

// The name order that reads numbers as a person does: img2 before img10,
// photo (2) before photo (10). A run of digits (ASCII or full-width, mixed
// as they come) compares by its value; every other character compares as the
// name order compares it, ASCII letters without regard to case, other bytes
// by their codes. A digit counts as the character '0' against a non-digit.
// Multi-byte characters of the code page are taken whole.
//
// Returns negative, 0 or positive. Texts whose numbers differ only in leading
// zeros compare equal here.
int CompareNaturalText(std::string_view a, std::string_view b, CodePage codePage);

// The natural order of two file names: the part before the last dot first,
// then the extension, both as CompareNaturalText; names equal by that are
// ordered by their plain bytes, so only identical names compare equal.
// photo.jpg comes before photo (1).jpg.
int CompareNaturalName(std::string_view a, std::string_view b, CodePage codePage);

// The natural order of two folder paths, whole: the separator comes before
// every other character, so a folder's subfolders stay together; folders
// equal by that are ordered by their plain bytes.
int CompareNaturalFolder(std::string_view a, std::string_view b, CodePage codePage);

}  // namespace tessaly
