#pragma once

#include <cstdint>
#include <string>

#include "capture_time.h"

namespace tessaly {

// A batch holds many files of few cameras: each camera is kept once for the
// whole process and known by a number, which the catalog's rows carry.

// The number of a camera, the same for every file that names it; -1 for a
// file that names none (no make, model nor serial), and for any camera
// beyond the first 65,536 that files named.
[[nodiscard]] std::int32_t CameraNumber(const CameraName& camera);

// The camera of a number CameraNumber gave; a camera without a name for -1
// or any other number.
[[nodiscard]] CameraName CameraOfNumber(std::int32_t number);

// The camera's make and model as it writes them, the make left out where
// the model begins with it: "Canon EOS R5" (Canon, Canon EOS R5), "Apple
// iPhone XR" (Apple, iPhone XR), "NIKON Z 6" (NIKON CORPORATION, NIKON Z
// 6). Empty for a camera without a name.
[[nodiscard]] std::string CameraLabel(const CameraName& camera);

}  // namespace tessaly
