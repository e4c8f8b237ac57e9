#pragma once

#include <string>

#include "language.h"

namespace tessaly {

// The program's own texts for system errors are written in every language
// the program speaks.
using ErrorLanguage = Language;

// The program's own error, beyond every errno (the kernel's end below 4096):
// a copy read back from its disk is not what its source held.
inline constexpr int kCopyDiffers = 4096 + 1;

// Chooses the language of ErrorText for the whole process (Japanese at start).
void SetErrorLanguage(ErrorLanguage language);

// Why a system call failed, in words for the user: the program's own text for
// the errors a user commonly meets (a full disk, a refused permission, a
// read-only file system, ...), the C library's text for any other.
[[nodiscard]] std::string ErrorText(int error);

}  // namespace tessaly
