#include "pattern_match.h"

#include <cstring>

namespace tessaly {
namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c;
}

// Compares the pattern character at p (of length plen) with the name
// character at n (of length nlen).
bool SameChar(const char* p, std::size_t plen, const char* n, std::size_t nlen) {
    if (plen != nlen) {
        return false;
    }
    if (plen == 1) {
        return LowerAscii(*p) == LowerAscii(*n);
    }
    return std::memcmp(p, n, plen) == 0;
}

}  // namespace

bool MatchPattern(std::string_view pattern, std::string_view name, CodePage codePage) {
    if (pattern.empty() || pattern.find(kSeparator) != std::string_view::npos) {
        return false;
    }
    // Greedy matching with one back-track point: the last '*' seen and the
    // name position it has absorbed up to. Linear in practice, never recursive.
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starP = std::string_view::npos;
    std::size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = ++p;
            starN = n;
            continue;
        }
        const std::size_t nlen = CharLength(name, n, codePage);
        if (p < pattern.size()) {
            const std::size_t plen = CharLength(pattern, p, codePage);
            if ((plen == 1 && pattern[p] == '?') ||
                SameChar(pattern.data() + p, plen, name.data() + n, nlen)) {
                p += plen;
                n += nlen;
                continue;
            }
        }
        if (starP == std::string_view::npos) {
            return false;
        }
        // Let the last '*' absorb one more character and try again from there.
        starN += CharLength(name, starN, codePage);
        n = starN;
        p = starP;
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

}  // namespace tessaly
