/*
 * Turns a catalog's entries into planned file names, and handles the numbers those names carry.
 * PlanNames walks the entries in catalog order, builds each name in one reused buffer through
 * AppendNumberText, then stores it in the entry's destName and leaves its name alone. NumberText
 * wraps the same appender, so a number shown alone matches the one in a name. NumberingFits is a
 * separate check that PlanNames does not make itself.
 */
#include "name_planner.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "text_routines.h"

namespace tessaly {
namespace {

constexpr std::int32_t kMaxExactDigits = 18;  // 10^18 + any 32-bit sum fits 64 bits

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The exponent must be at most 18, since 10^19 overflows the signed result; callers compare with
// kMaxExactDigits first.
std::int64_t PowerOfTen(std::int32_t exponent) {
    std::int64_t power = 1;
    for (std::int32_t i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

std::string ZeroPadded(std::uint64_t value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    return digits;
}

}  // namespace

std::int32_t NumberValue(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Accumulate the magnitude up to just past the 32-bit range, then stop.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // Capping at each step keeps the product within 64 bits however long the text is. The cap
        // is 2^31, one above the largest positive value, so "-2147483648" still comes out exact.
        magnitude = std::min(magnitude * 10 + (text[pos] - '0'), kLimit);
        ++pos;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void AppendNumberText(std::string& out, std::int64_t number, std::int32_t digits) {
    if (digits <= 0) {
        return;
    }
    // The cast is sound because digits is positive here. In the branches for more than 18 digits
    // width is at least 19, so width - 19 cannot wrap.
    const auto width = static_cast<std::size_t>(std::min(digits, kMaxNumberDigits));
    if (digits <= kMaxExactDigits) {
        // 10^digits + number, without its first character.
        char text[24];
        // The added power supplies the leading zeros: 3 digits and 7 give 1007, hence "007".
        const auto result = std::to_chars(text, text + sizeof text, PowerOfTen(digits) + number);
        const std::size_t length = static_cast<std::size_t>(result.ptr - text) - 1;
        // The limit matters once the sum gains a digit: 2 digits and 1000 give 1100, then "100",
        // cut to "10".
        out.append(text + 1, std::min(length, width));
    } else if (number >= 0) {
        // 1 followed by the zero-padded number; the 1 is dropped.
        out += ZeroPadded(static_cast<std::uint64_t>(number), width);
    } else {
        // 10^width - m is width - 19 nines followed by the 19 digits of
        // 10^19 - m; its first character is dropped.
        constexpr std::uint64_t kTenToNineteen = 10'000'000'000'000'000'000ULL;
        const auto magnitude = static_cast<std::uint64_t>(-number);
        std::string text(width - 19, '9');
        text += ZeroPadded(kTenToNineteen - magnitude, 19);
        // Only width - 1 characters remain after the first, as in the short branch: -1 gives 19
        // nines for 20 digits and "99" for 3.
        out.append(text, 1, width);
    }
}

std::string NumberText(std::int64_t number, std::int32_t digits) {
    std::string text;
    AppendNumberText(text, number, digits);
    return text;
}

bool NumberingFits(std::int32_t digits, std::int32_t start, std::int32_t count) {
    // Widened before adding, so a large start and count cannot overflow. With 2 digits, start 1
    // and count 99 end at 99 and fit; start 2 ends at 100 and does not.
    const std::int64_t last = std::int64_t{count} + start - 1;
    if (digits > kMaxExactDigits) {
        return true;  // 10^19 - 1 exceeds every number a 32-bit start and count can reach
    }
    const std::int64_t capacity = digits <= 0 ? 0 : PowerOfTen(digits) - 1;
    return capacity >= last;
}

int PlanNames(FileCatalog& catalog, std::string_view prefix, std::int32_t digits,
              std::int32_t start, ExtensionCase extCase, bool renameEnabled) {
    const CaseFold foldMode = extCase == ExtensionCase::ExtLower   ? CaseFold::ToLower
                              : extCase == ExtensionCase::ExtUpper ? CaseFold::ToUpper
                                                                   : CaseFold::Keep;
    std::string planned;  // built here, its storage reused from name to name
    for (std::int32_t j = 0; j < catalog.count; ++j) {
        FileEntry& entry = catalog.At(j);
        const std::string_view name = entry.name;
        const std::size_t dot = name.rfind('.');
        const std::string_view ext =
            dot == std::string_view::npos ? std::string_view() : name.substr(dot);
        if (renameEnabled) {
            planned.assign(prefix);
            AppendNumberText(planned, std::int64_t{start} + j, digits);
        } else {
            planned.assign(name.substr(0, name.size() - ext.size()));
        }
        const std::size_t extAt = planned.size();
        planned.append(ext);
        // The pointer is taken after the append, which may move the buffer. Starting at extAt
        // leaves the case of the prefix or stem unchanged.
        FoldCase(planned.data() + extAt, ext.size(), foldMode);
        entry.destName = planned;
    }
    return 0;
}

}  // namespace tessaly
