/*
 * Computes a keyed 128-bit digest over bytes that arrive in pieces. Add cuts the stream into
 * 8-byte little-endian blocks, holding an incomplete one in the tail between calls, and Block
 * mixes each into four state words. Finish folds in the tail and the length, then draws out both
 * halves. It alters the state, so a writer serves for one digest.
 */
#include "digest_writer.h"

#include <sys/random.h>

#include <bit>
#include <chrono>
#include <cstring>

namespace tessaly {
namespace {

struct Key {
    std::uint64_t k0;
    std::uint64_t k1;
};

Key MakeKey() {
    Key key{};
    if (getrandom(&key, sizeof key, 0) != static_cast<ssize_t>(sizeof key)) {
        // No randomness to be had: still a key nobody can know beforehand.
        const auto now =
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        key = {now ^ 0x9E3779B97F4A7C15ULL,
               std::rotl(now, 29) ^ reinterpret_cast<std::uintptr_t>(&key)};
    }
    return key;
}

// The static is initialised once, even when threads race here, so digests from default-made
// writers compare equal within one process but not between runs.
const Key& ProcessKey() {
    static const Key key = MakeKey();
    return key;
}

inline void Round(std::uint64_t& v0, std::uint64_t& v1, std::uint64_t& v2, std::uint64_t& v3) {
    v0 += v1;
    v1 = std::rotl(v1, 13);
    v1 ^= v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = std::rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = std::rotl(v1, 17);
    v1 ^= v2;
    v2 = std::rotl(v2, 32);
}

std::uint64_t LoadLittleEndian(const char* bytes) {
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t value = 0;
        // The bytes may start at any address, so they are copied rather than read through a cast
        // pointer.
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    }
    return value;
}

}  // namespace

DigestWriter::DigestWriter() : DigestWriter(ProcessKey().k0, ProcessKey().k1) {}

DigestWriter::DigestWriter(std::uint64_t k0, std::uint64_t k1)
    : m_v0(k0 ^ 0x736f6d6570736575ULL),
      m_v1(k1 ^ 0x646f72616e646f6dULL ^ 0xee),  // the 128-bit variant
      m_v2(k0 ^ 0x6c7967656e657261ULL),
      m_v3(k1 ^ 0x7465646279746573ULL) {}

void DigestWriter::Block(std::uint64_t block) {
    m_v3 ^= block;
    Round(m_v0, m_v1, m_v2, m_v3);
    Round(m_v0, m_v1, m_v2, m_v3);
    m_v0 ^= block;
}

void DigestWriter::Add(std::string_view bytes) {
    m_length += bytes.size();
    std::size_t at = 0;
    // Completes a block left over from an earlier call; the loops below find bytes left only once
    // the tail is empty. After 3 bytes, a piece of 10 gives 5 to the tail's block and leaves 5 as
    // the new tail.
    while (m_tailLength != 0 && at < bytes.size()) {
        m_tail |= std::uint64_t{static_cast<unsigned char>(bytes[at++])} << (8 * m_tailLength);
        if (++m_tailLength == 8) {
            Block(m_tail);
            m_tail = 0;
            m_tailLength = 0;
        }
    }
    for (; at + 8 <= bytes.size(); at += 8) {
        Block(LoadLittleEndian(bytes.data() + at));
    }
    for (; at < bytes.size(); ++at) {
        m_tail |= std::uint64_t{static_cast<unsigned char>(bytes[at])} << (8 * m_tailLength++);
    }
}

ContentDigest DigestWriter::Finish() {
    // The tail holds at most 7 bytes, so the top byte is free for the length modulo 256: 9 bytes
    // in all put 0x09 there.
    Block(m_tail | (m_length << 56));
    m_v2 ^= 0xee;
    for (int i = 0; i < 4; ++i) {
        Round(m_v0, m_v1, m_v2, m_v3);
    }
    ContentDigest digest;
    digest.low = m_v0 ^ m_v1 ^ m_v2 ^ m_v3;
    m_v1 ^= 0xdd;
    for (int i = 0; i < 4; ++i) {
        Round(m_v0, m_v1, m_v2, m_v3);
    }
    digest.high = m_v0 ^ m_v1 ^ m_v2 ^ m_v3;
    return digest;
}

}  // namespace tessaly
