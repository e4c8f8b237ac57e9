#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tessaly {

// A 128-bit digest of a file's content: SipHash-2-4 with a key drawn at
// random once per process, so that nobody can make two different contents
// that the program takes for one.
struct ContentDigest {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    friend bool operator==(const ContentDigest&, const ContentDigest&) = default;
};

// Digests bytes given in pieces of any size.
class DigestWriter {
public:
    DigestWriter();
    // With a key of one's own, as the published test values use.
    DigestWriter(std::uint64_t k0, std::uint64_t k1);
    void Add(std::string_view bytes);
    [[nodiscard]] ContentDigest Finish();

private:
    void Block(std::uint64_t block);

    std::uint64_t m_v0;
    std::uint64_t m_v1;
    std::uint64_t m_v2;
    std::uint64_t m_v3;
    std::uint64_t m_tail = 0;  // bytes of the block not yet complete, little-endian
    std::size_t m_tailLength = 0;
    std::uint64_t m_length = 0;
};

}  // namespace tessaly
