/*
 * Converts a modification time between its displayed text and the packed parts: parsing checks the
 * layout first and only then assigns a value built by the constructor from parts, while writing
 * unpacks the same bit fields.
 */
#include "entry_text.h"

#include <cstdio>

namespace tessaly {
namespace {

// Reads exactly two digits at text[at].
bool TwoDigits(std::string_view text, std::size_t at, int& value) {
    if (at + 2 > text.size() || text[at] < '0' || text[at] > '9' || text[at + 1] < '0' ||
        text[at + 1] > '9') {
        return false;
    }
    value = (text[at] - '0') * 10 + (text[at + 1] - '0');
    return true;
}

}  // namespace

TimeText::TimeText(std::string_view text) {
    // [-]Y.../MM/DD hh:mm:ss
    std::size_t at = text.starts_with('-') ? 1 : 0;
    const std::size_t yearStart = at;
    std::int64_t year = 0;
    // Stopping after ten digits keeps the sum well inside 64 bits; an eleventh digit then fails
    // the length check below.
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - yearStart < 10) {
        year = year * 10 + (text[at] - '0');
        ++at;
    }
    int parts[5] = {};
    const char separators[5] = {'/', '/', ' ', ':', ':'};
    // Five groups of a separator and two digits make 15 characters, so the loop below stays inside
    // the text.
    if (at == yearStart || text.size() != at + 15) {
        return;
    }
    for (int k = 0; k < 5; ++k) {
        if (text[at] != separators[k] || !TwoDigits(text, at + 1, parts[k])) {
            return;
        }
        at += 3;
    }
    year = yearStart == 1 ? -year : year;
    // Month, day and hour are held to what their bit fields can store, not to the calendar, so
    // "0000/00/00 00:00:00" is accepted and is not empty.
    if (year < INT32_MIN || year > INT32_MAX || parts[0] > 15 || parts[1] > 31 || parts[2] > 31) {
        return;
    }
    *this = TimeText(static_cast<int>(year), parts[0], parts[1], parts[2], parts[3], parts[4]);
}

std::string TimeText::Text() const {
    if (empty()) {
        return {};
    }
    const auto part = [this](int shift, std::uint32_t mask) {
        return static_cast<int>((m_rest >> shift) & mask);
    };
    char text[40];
    // The sign counts towards the four places, so year -5 gives "-005", which the parser reads
    // back.
    const int length =
        std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", m_year, part(22, 0xF),
                      part(17, 0x1F), part(12, 0x1F), part(6, 0x3F), part(0, 0x3F));
    return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace tessaly
