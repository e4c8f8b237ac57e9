#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "file_catalog.h"

namespace tessaly {

// Number texts longer than a file name can be are never written out whole.
inline constexpr std::int32_t kMaxNumberDigits = 255;

// The value of a number field: optional blanks, an optional sign, then the
// leading decimal digits; a text without them is 0. Values beyond the 32-bit
// range saturate.
std::int32_t NumberValue(std::string_view text);

// The sequence number as the planner writes it: with 0 <= number < 10^digits,
// the number with exactly `digits` digits, zero-padded. Larger numbers lose
// their leading digit (2 digits: 100 gives "00", 123 gives "23"); 0 digits or
// fewer give an empty text.
std::string NumberText(std::int64_t number, std::int32_t digits);
void AppendNumberText(std::string& out, std::int64_t number, std::int32_t digits);

// The numbering capacity check: true when the numbers start to
// start + count - 1 fit the digits, i.e. 10^digits - 1 >= count + start - 1
// (a capacity of 0 for 0 digits or fewer). Computed without overflow.
[[nodiscard]] bool NumberingFits(std::int32_t digits, std::int32_t start, std::int32_t count);

// Writes the planned name into destName of entries 0 to count - 1: with
// renaming, prefix + number (start for the first entry) + the file's own
// extension; without, the file's own name. The extension (from the last dot
// of name, dot included) changes case as extCase says. Returns 0.
int PlanNames(FileCatalog& catalog, std::string_view prefix, std::int32_t digits,
              std::int32_t start, ExtensionCase extCase, bool renameEnabled);

}  // namespace tessaly
