/*
 * Builds the pattern lists a scan selects files by, either from the known media extensions or from
 * an extension text someone typed. IsExtensionList decides how ExtensionPatterns reads that text:
 * as one extension taken literally, or as a list to split and tidy.
 */
#include "scan_patterns.h"

#include <algorithm>

#include "media_files.h"

namespace tessaly {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

ScanPatterns ScanPatterns::Media() {
    std::vector<std::string> patterns;
    for (const MediaExtension& known : MediaExtensions()) {
        patterns.push_back("*." + std::string(known.extension));
    }
    ScanPatterns media(std::move(patterns));
    // Set nowhere else, and part of operator==, so a list with the same patterns built another way
    // does not equal Media().
    media.m_sidecarsWithShots = true;
    return media;
}

bool ScanPatterns::TakesHidden() const {
    return std::any_of(m_patterns.begin(), m_patterns.end(),
                       [](const std::string& pattern) { return pattern.starts_with('.'); });
}

std::ostream& operator<<(std::ostream& out, const ScanPatterns& patterns) {
    for (std::size_t i = 0; i < patterns.m_patterns.size(); ++i) {
        out << (i == 0 ? "" : ";") << patterns.m_patterns[i];
    }
    return out;
}

bool IsExtensionList(std::string_view text) {
    return text.find_first_of(";,") != std::string_view::npos;
}

ScanPatterns ExtensionPatterns(std::string_view text) {
    if (!IsExtensionList(text)) {
        return ScanPatterns("*." + std::string(text));
    }
    std::vector<std::string> patterns;
    while (true) {
        const std::size_t end = text.find_first_of(";,");
        // For the last piece end is npos, and substr then takes all that remains.
        std::string_view extension = Trimmed(text.substr(0, end));
        // Follows the trimming, so the dot in " .jpeg" is found. Only one goes: "..jpg" becomes
        // "*..jpg".
        if (extension.starts_with('.')) {
            extension.remove_prefix(1);
        }
        if (!extension.empty()) {
            std::string pattern = "*." + std::string(extension);
            // Compared exactly, so "jpg,.jpg" gives one pattern but "jpg,JPG" gives two. The first
            // occurrence keeps its place.
            if (std::find(patterns.begin(), patterns.end(), pattern) == patterns.end()) {
                patterns.push_back(std::move(pattern));
            }
        }
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    // A text of separators and blanks alone, such as ";", ends here with no patterns.
    return ScanPatterns(std::move(patterns));
}

}  // namespace tessaly
