#include "natural_order.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace tessaly {
namespace {

// The value of the digit that starts at text[pos] and its length in bytes,
// or -1 when no digit starts there. Full-width digits are U+FF10 to U+FF19:
// EF BC 90 to EF BC 99 in UTF-8, 82 4F to 82 58 in Shift-JIS.
int DigitAt(std::string_view text, std::size_t pos, CodePage codePage, std::size_t& length) {
    const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char c = byte(pos);
    if (c >= '0' && c <= '9') {
        length = 1;
        return c - '0';
    }
    if (codePage == CodePage::Utf8) {
        if (c == 0xEF && pos + 2 < text.size() && byte(pos + 1) == 0xBC && byte(pos + 2) >= 0x90 &&
            byte(pos + 2) <= 0x99) {
            length = 3;
            return byte(pos + 2) - 0x90;
        }
    } else if (c == 0x82 && pos + 1 < text.size() && byte(pos + 1) >= 0x4F &&
               byte(pos + 1) <= 0x58) {
        length = 2;
        return byte(pos + 1) - 0x4F;
    }
    return -1;
}

// Where a run of digits that starts at pos ends, and where its first digit
// other than 0 is (the run's end when it is all zeros), and how many digits
// follow from there: the number of digits of its value.
struct DigitRun {
    std::size_t end;
    std::size_t significant;
    std::size_t length;
};

DigitRun RunAt(std::string_view text, std::size_t pos, CodePage codePage) {
    DigitRun run{pos, std::string_view::npos, 0};
    std::size_t length = 0;
    int value = 0;
    while (run.end < text.size() && (value = DigitAt(text, run.end, codePage, length)) >= 0) {
        if (run.significant == std::string_view::npos && value != 0) {
            run.significant = run.end;
        }
        if (run.significant != std::string_view::npos) {
            ++run.length;
        }
        run.end += length;
    }
    if (run.significant == std::string_view::npos) {
        run.significant = run.end;
    }
    return run;
}

// Compares the values of two digit runs: more digits is larger, then digit by digit.
int CompareRuns(std::string_view a, const DigitRun& runA, std::string_view b, const DigitRun& runB,
                CodePage codePage) {
    if (runA.length != runB.length) {
        return runA.length < runB.length ? -1 : 1;
    }
    std::size_t i = runA.significant;
    std::size_t j = runB.significant;
    std::size_t lengthA = 0;
    std::size_t lengthB = 0;
    while (i < runA.end && j < runB.end) {
        const int da = DigitAt(a, i, codePage, lengthA);
        const int db = DigitAt(b, j, codePage, lengthB);
        if (da != db) {
            return da < db ? -1 : 1;
        }
        i += lengthA;
        j += lengthB;
    }
    return 0;
}

// The bytes one character compares by: an ASCII capital made small, a digit
// as '0', the separator before everything when separatorFirst.
struct CharKey {
    char bytes[4];
    std::size_t size;
};

CharKey KeyOf(std::string_view text, std::size_t pos, std::size_t length, bool digit,
              bool separatorFirst) {
    CharKey key{};
    if (digit) {
        key.bytes[0] = '0';
        key.size = 1;
        return key;
    }
    key.size = std::min(length, sizeof key.bytes);
    std::memcpy(key.bytes, text.data() + pos, key.size);
    if (length == 1) {
        char& c = key.bytes[0];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        } else if (separatorFirst && c == kSeparator) {
            c = '\0';
        }
    }
    return key;
}

int CompareKeys(const CharKey& a, const CharKey& b) {
    const int bytes = std::memcmp(a.bytes, b.bytes, std::min(a.size, b.size));
    if (bytes != 0) {
        return bytes < 0 ? -1 : 1;
    }
    return a.size == b.size ? 0 : (a.size < b.size ? -1 : 1);
}

int CompareNatural(std::string_view a, std::string_view b, CodePage codePage, bool separatorFirst) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[j]);
        // Plain ASCII, the usual case, needs none of the work below.
        if (ca < 0x80 && cb < 0x80 && (ca < '0' || ca > '9') && (cb < '0' || cb > '9') &&
            !(separatorFirst && (ca == kSeparator || cb == kSeparator))) {
            const int fa = ca >= 'A' && ca <= 'Z' ? ca - 'A' + 'a' : ca;
            const int fb = cb >= 'A' && cb <= 'Z' ? cb - 'A' + 'a' : cb;
            if (fa != fb) {
                return fa < fb ? -1 : 1;
            }
            ++i;
            ++j;
            continue;
        }
        std::size_t lengthA = 0;
        std::size_t lengthB = 0;
        const bool digitA = DigitAt(a, i, codePage, lengthA) >= 0;
        const bool digitB = DigitAt(b, j, codePage, lengthB) >= 0;
        if (digitA && digitB) {
            const DigitRun runA = RunAt(a, i, codePage);
            const DigitRun runB = RunAt(b, j, codePage);
            if (const int order = CompareRuns(a, runA, b, runB, codePage); order != 0) {
                return order;
            }
            i = runA.end;
            j = runB.end;
            continue;
        }
        if (!digitA) {
            lengthA = CharLength(a, i, codePage);
        }
        if (!digitB) {
            lengthB = CharLength(b, j, codePage);
        }
        const int order = CompareKeys(KeyOf(a, i, lengthA, digitA, separatorFirst),
                                      KeyOf(b, j, lengthB, digitB, separatorFirst));
        if (order != 0) {
            return order;
        }
        i += lengthA;
        j += lengthB;
    }
    if (i < a.size()) {
        return 1;
    }
    return j < b.size() ? -1 : 0;
}

int CompareBytes(std::string_view a, std::string_view b) {
    const int order = a.compare(b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// The name before its last dot, and the extension after it.
std::pair<std::string_view, std::string_view> SplitExtension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        return {name, {}};
    }
    return {name.substr(0, dot), name.substr(dot + 1)};
}

}  // namespace

int CompareNaturalText(std::string_view a, std::string_view b, CodePage codePage) {
    return CompareNatural(a, b, codePage, false);
}

int CompareNaturalName(std::string_view a, std::string_view b, CodePage codePage) {
    const auto [stemA, extensionA] = SplitExtension(a);
    const auto [stemB, extensionB] = SplitExtension(b);
    if (const int order = CompareNatural(stemA, stemB, codePage, false); order != 0) {
        return order;
    }
    if (const int order = CompareNatural(extensionA, extensionB, codePage, false); order != 0) {
        return order;
    }
    return CompareBytes(a, b);
}

int CompareNaturalFolder(std::string_view a, std::string_view b, CodePage codePage) {
    if (a.data() == b.data() && a.size() == b.size()) {
        return 0;  // the files of one folder share its text
    }
    if (const int order = CompareNatural(a, b, codePage, true); order != 0) {
        return order;
    }
    return CompareBytes(a, b);
}

}  // namespace tessaly
