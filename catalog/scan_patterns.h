#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// The file name patterns a scan selects by: a file is taken when its name
// matches any of them. A single pattern is used exactly as it is given.
// Names beginning with "." (hidden files and folders) are taken only by a
// pattern that itself begins with ".".
class ScanPatterns {
public:
    ScanPatterns() = default;
    ScanPatterns(std::string pattern) : m_patterns{std::move(pattern)} {}
    ScanPatterns(std::string_view pattern) : m_patterns{std::string(pattern)} {}
    ScanPatterns(const char* pattern) : m_patterns{std::string(pattern)} {}
    explicit ScanPatterns(std::vector<std::string> patterns) : m_patterns(std::move(patterns)) {}
    ScanPatterns(std::initializer_list<std::string> patterns) : m_patterns(patterns) {}

    // Every photo, raw, video and sidecar extension the program knows (see
    // MediaExtensions), a sidecar taken only with its shot.
    [[nodiscard]] static ScanPatterns Media();

    [[nodiscard]] const std::vector<std::string>& List() const { return m_patterns; }

    // Whether a sidecar is taken only when a picture or movie of its shot is.
    [[nodiscard]] bool SidecarsWithShots() const { return m_sidecarsWithShots; }

    // Whether hidden files and folders may be taken: some pattern asks for them.
    [[nodiscard]] bool TakesHidden() const;

    friend bool operator==(const ScanPatterns&, const ScanPatterns&) = default;
    // The patterns joined with ";", for messages and test output.
    friend std::ostream& operator<<(std::ostream& out, const ScanPatterns& patterns);

private:
    std::vector<std::string> m_patterns;
    bool m_sidecarsWithShots = false;
};

// The patterns of an extension text: "*." and the text when it holds neither
// ";" nor "," (exactly as typed, blanks included); otherwise "*." and each
// extension of the list, with the blanks around it and one leading "." left
// out and empty ones skipped ("jpg; .jpeg,cr2" gives *.jpg, *.jpeg, *.cr2).
[[nodiscard]] ScanPatterns ExtensionPatterns(std::string_view text);

// Whether an extension text is a list of several (holds ";" or ",").
[[nodiscard]] bool IsExtensionList(std::string_view text);

}  // namespace tessaly
