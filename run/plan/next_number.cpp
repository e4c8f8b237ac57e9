/*
 * Finds where a numbering ends by reading the names in the destination folders. HighestNumber
 * matches the names of one folder, and both forms of NextNumber rest on it, the single-folder form
 * by passing a list of one. An empty result stays distinct from a highest number of 0, which
 * continues at 1.
 */
#include "next_number.h"

#include <fcntl.h>

#include <algorithm>
#include <limits>

#include "case_folding.h"
#include "destination.h"
#include "folder_names.h"
#include "unique_fd.h"

namespace tessaly {
namespace {

// Beyond this many digits a number no longer fits the start number.
constexpr std::int32_t kMaxCountedDigits = 18;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<std::int64_t> HighestNumber(const std::string& destFolder, std::string_view prefix,
                                          std::int32_t digits) {
    // Eighteen digits give at most 10^18 - 1, so the 64-bit value built up below cannot overflow.
    if (digits < 1 || digits > kMaxCountedDigits) {
        return std::nullopt;
    }
    const UniqueFd dir(open(destFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.Valid()) {
        return std::nullopt;
    }
    const bool foldsCase = DestinationFoldsCase(destFolder);
    const std::string wanted = NameKey(prefix, foldsCase);
    const auto width = static_cast<std::size_t>(digits);
    std::optional<std::int64_t> highest;
    VisitNames(dir.Get(), [&](std::string_view name) {
        // The length is tested first, so that number below has its full width and no substr starts
        // past the end.
        if (name.size() < prefix.size() + width ||
            NameKey(name.substr(0, prefix.size()), foldsCase) != wanted) {
            return true;
        }
        const std::string_view number = name.substr(prefix.size(), width);
        const std::string_view after = name.substr(prefix.size() + width);
        // With prefix "IMG_" and 5 digits, IMG_00042.jpg counts as 42, while IMG_000421.jpg is
        // passed over because a sixth digit follows.
        if (!std::all_of(number.begin(), number.end(), IsDigit) ||
            (!after.empty() && IsDigit(after.front()))) {
            return true;
        }
        std::int64_t value = 0;
        for (const char c : number) {
            value = value * 10 + (c - '0');
        }
        highest = std::max(highest.value_or(value), value);
        return true;
    });
    return highest;
}

std::optional<std::int32_t> NextNumber(const std::string& destFolder, std::string_view prefix,
                                       std::int32_t digits) {
    return NextNumber(std::vector<std::string>{destFolder}, prefix, digits);
}

std::optional<std::int32_t> NextNumber(const std::vector<std::string>& folders,
                                       std::string_view prefix, std::int32_t digits) {
    std::optional<std::int64_t> highest;
    for (const std::string& folder : folders) {
        // A folder without a result is skipped, so an unreadable one does not hide the numbers of
        // the others.
        if (const std::optional<std::int64_t> number = HighestNumber(folder, prefix, digits)) {
            highest = std::max(highest.value_or(*number), *number);
        }
    }
    if (!highest) {
        return std::nullopt;
    }
    // Added in 64 bits and then capped: a highest of 3000000000 gives 2147483647.
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(*highest + 1, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace tessaly
