#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// The highest number the destination folder holds for a prefix and digit
// count: among names made of the prefix, exactly `digits` decimal digits,
// and then nothing or anything but a digit (IMG_00042.jpg, IMG_00042.cr2.xmp).
// The prefix is compared as the folder compares names. Nothing when no name
// has that form, the folder cannot be read, or digits is below 1.
[[nodiscard]] std::optional<std::int64_t> HighestNumber(const std::string& destFolder,
                                                        std::string_view prefix,
                                                        std::int32_t digits);

// The start number that continues the destination's numbering: one more
// than HighestNumber, within the 32-bit range. Nothing when there is no
// such name.
[[nodiscard]] std::optional<std::int32_t> NextNumber(const std::string& destFolder,
                                                     std::string_view prefix, std::int32_t digits);

// The same over several folders: one more than the highest number any of
// them holds.
[[nodiscard]] std::optional<std::int32_t> NextNumber(const std::vector<std::string>& folders,
                                                     std::string_view prefix, std::int32_t digits);

}  // namespace tessaly
