#pragma once

#include <algorithm>
#include <atomic>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace tessaly {

// Comparison with any text, and printing, for a type that reads as a text
// through view().
template <typename Derived>
class ReadsAsText {
public:
    friend bool operator==(const Derived& a, const Derived& b) { return a.view() == b.view(); }
    template <typename Text>
    requires std::convertible_to<const Text&, std::string_view>
    friend bool operator==(const Derived& a, const Text& b) {
        return a.view() == std::string_view(b);
    }
    friend std::ostream& operator<<(std::ostream& out, const Derived& text) {
        return out << text.view();
    }
};

// A text that many entries hold alike, such as the folder of every file found
// in it: the entries share one copy, counted, behind a single pointer. It
// reads as a std::string and is never changed in place; assigning a new text
// replaces the shared copy.
class SharedText : public ReadsAsText<SharedText> {
public:
    SharedText() = default;
    SharedText(std::string text) : m_block(new Block{{1}, std::move(text)}) {}
    SharedText(std::string_view text) : SharedText(std::string(text)) {}
    SharedText(const char* text) : SharedText(std::string(text)) {}
    SharedText(const SharedText& other) noexcept : m_block(other.m_block) { Hold(); }
    SharedText(SharedText&& other) noexcept : m_block(other.m_block) { other.m_block = nullptr; }
    SharedText& operator=(SharedText other) noexcept {
        std::swap(m_block, other.m_block);
        return *this;
    }
    ~SharedText() { Release(); }

    [[nodiscard]] const std::string& str() const { return m_block ? m_block->text : Empty(); }
    [[nodiscard]] std::string_view view() const { return str(); }
    operator const std::string&() const { return str(); }
    operator std::string_view() const { return str(); }

    [[nodiscard]] const char* c_str() const { return str().c_str(); }
    [[nodiscard]] const char* data() const { return str().data(); }
    [[nodiscard]] std::size_t size() const { return str().size(); }
    [[nodiscard]] bool empty() const { return str().empty(); }
    // Whether both hold the very same copy (or both none).
    [[nodiscard]] bool SameCopy(const SharedText& other) const { return m_block == other.m_block; }

private:
    struct Block {
        std::atomic<std::uint32_t> holders;
        std::string text;
    };

    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }
    void Hold() noexcept {
        if (m_block != nullptr) {
            m_block->holders.fetch_add(1, std::memory_order_relaxed);
        }
    }
    void Release() noexcept {
        if (m_block != nullptr && m_block->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            delete m_block;
        }
    }

    Block* m_block = nullptr;
};

// A file name in 24 bytes: a name of up to 22 bytes, as nearly every name a
// camera or a phone gives, lies inside the entry itself; a longer one gets a
// block of its own of exactly its size. The bytes are always followed by a
// NUL, so that the name can be handed to the system as it is.
class NameText : public ReadsAsText<NameText> {
public:
    static constexpr std::size_t kInline = 22;

    NameText() noexcept { SetInline(0); }
    NameText(std::string_view text) { Take(text); }
    NameText(const std::string& text) : NameText(std::string_view(text)) {}
    NameText(const char* text) : NameText(std::string_view(text)) {}
    NameText(const NameText& other) : NameText(other.view()) {}
    NameText(NameText&& other) noexcept {
        std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        other.SetInline(0);
    }
    NameText& operator=(const NameText& other) { return Assign(other.view()); }
    NameText& operator=(NameText&& other) noexcept {
        if (this != &other) {
            Free();
            std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
            other.SetInline(0);
        }
        return *this;
    }
    NameText& operator=(std::string_view text) { return Assign(text); }
    NameText& operator=(const std::string& text) { return Assign(text); }
    NameText& operator=(const char* text) { return Assign(text); }
    ~NameText() { Free(); }

    void clear() noexcept {
        Free();
        SetInline(0);
    }
    void swap(NameText& other) noexcept { std::swap(*this, other); }

    // Replaces the text; the new one may be part of the old.
    NameText& Assign(std::string_view text) {
        NameText made(text);
        return *this = std::move(made);
    }

    [[nodiscard]] bool OnHeap() const { return Tag() == kOnHeap; }
    [[nodiscard]] const char* data() const { return OnHeap() ? Pointer() : m_bytes; }
    [[nodiscard]] const char* c_str() const { return data(); }
    [[nodiscard]] std::size_t size() const { return OnHeap() ? HeapSize() : Tag(); }
    [[nodiscard]] std::size_t length() const { return size(); }
    [[nodiscard]] bool empty() const { return size() == 0; }
    [[nodiscard]] std::string_view view() const { return {data(), size()}; }
    [[nodiscard]] std::string str() const { return std::string(view()); }
    operator std::string_view() const { return view(); }
    operator std::string() const { return str(); }

    [[nodiscard]] char operator[](std::size_t i) const { return data()[i]; }
    [[nodiscard]] char back() const { return data()[size() - 1]; }
    [[nodiscard]] const char* begin() const { return data(); }
    [[nodiscard]] const char* end() const { return data() + size(); }
    [[nodiscard]] std::size_t find(std::string_view part, std::size_t from = 0) const {
        return view().find(part, from);
    }
    [[nodiscard]] std::size_t find(char c, std::size_t from = 0) const {
        return view().find(c, from);
    }
    [[nodiscard]] std::size_t rfind(char c, std::size_t from = std::string_view::npos) const {
        return view().rfind(c, from);
    }
    [[nodiscard]] std::string substr(std::size_t from,
                                     std::size_t count = std::string_view::npos) const {
        return std::string(view().substr(from, count));
    }
    [[nodiscard]] bool starts_with(std::string_view part) const { return view().starts_with(part); }
    [[nodiscard]] bool starts_with(char c) const { return view().starts_with(c); }
    [[nodiscard]] bool ends_with(std::string_view part) const { return view().ends_with(part); }

    friend std::strong_ordering operator<=>(const NameText& a, const NameText& b) {
        return a.view() <=> b.view();
    }
    friend std::string operator+(const NameText& a, std::string_view b) {
        std::string joined;
        joined.reserve(a.size() + b.size());
        return joined.append(a.view()).append(b);
    }
    friend std::string operator+(std::string_view a, const NameText& b) {
        std::string joined;
        joined.reserve(a.size() + b.size());
        return joined.append(a).append(b.view());
    }
    friend std::string operator+(const char* a, const NameText& b) {
        return std::string_view(a) + b;
    }
    friend std::string operator+(const std::string& a, const NameText& b) {
        return std::string_view(a) + b;
    }
    friend std::string operator+(const NameText& a, const char* b) {
        return a + std::string_view(b);
    }
    friend std::string operator+(const NameText& a, const std::string& b) {
        return a + std::string_view(b);
    }
    friend std::string operator+(const NameText& a, char b) { return a + std::string_view(&b, 1); }

private:
    // The last byte tells where the text is: up to kInline, the size of a
    // text inside; kOnHeap, a pointer and a size in the first 16 bytes.
    static constexpr unsigned char kOnHeap = 0xFF;

    [[nodiscard]] unsigned char Tag() const {
        return static_cast<unsigned char>(m_bytes[sizeof m_bytes - 1]);
    }
    void SetInline(std::size_t size) {
        m_bytes[size] = '\0';
        m_bytes[sizeof m_bytes - 1] = static_cast<char>(size);
    }
    [[nodiscard]] char* Pointer() const {
        char* pointer = nullptr;
        std::memcpy(&pointer, m_bytes, sizeof pointer);
        return pointer;
    }
    [[nodiscard]] std::size_t HeapSize() const {
        std::size_t size = 0;
        std::memcpy(&size, m_bytes + sizeof(char*), sizeof size);
        return size;
    }
    void Take(std::string_view text) {
        if (text.size() <= kInline) {
            std::memcpy(m_bytes, text.data(), text.size());
            SetInline(text.size());
            return;
        }
        char* block = new char[text.size() + 1];
        std::memcpy(block, text.data(), text.size());
        block[text.size()] = '\0';
        const std::size_t size = text.size();
        std::memcpy(m_bytes, &block, sizeof block);
        std::memcpy(m_bytes + sizeof block, &size, sizeof size);
        m_bytes[sizeof m_bytes - 1] = static_cast<char>(kOnHeap);
    }
    void Free() noexcept {
        if (OnHeap()) {
            delete[] Pointer();
            SetInline(0);
        }
    }

    char m_bytes[kInline + 2];
};
static_assert(sizeof(NameText) == 24);

// A modification time as it is shown, "YYYY/MM/DD hh:mm:ss" in local time,
// kept as its parts in 8 bytes and written out when asked. Any year the
// calendar gives is kept; the year is written with at least four digits.
class TimeText {
public:
    TimeText() = default;
    // From the parts of a date and a time of day; month 1 to 12.
    TimeText(int year, int month, int day, int hour, int minute, int second)
        : m_year(year),
          m_rest(1u << 26 | static_cast<std::uint32_t>(month) << 22 |
                 static_cast<std::uint32_t>(day) << 17 | static_cast<std::uint32_t>(hour) << 12 |
                 static_cast<std::uint32_t>(minute) << 6 | static_cast<std::uint32_t>(second)) {}
    // From the text as Text() writes it; any other text leaves it empty.
    TimeText(std::string_view text);
    TimeText(const char* text) : TimeText(std::string_view(text)) {}
    TimeText(const std::string& text) : TimeText(std::string_view(text)) {}

    [[nodiscard]] std::string Text() const;
    [[nodiscard]] std::string view() const { return Text(); }
    operator std::string() const { return Text(); }
    [[nodiscard]] std::size_t size() const { return Text().size(); }
    [[nodiscard]] bool empty() const { return (m_rest >> 26) == 0; }

    friend bool operator==(const TimeText& a, const TimeText& b) = default;
    friend bool operator==(const TimeText& a, std::string_view b) { return a.Text() == b; }
    friend bool operator==(const TimeText& a, const char* b) { return a.Text() == b; }
    friend bool operator==(const TimeText& a, const std::string& b) { return a.Text() == b; }
    friend std::ostream& operator<<(std::ostream& out, const TimeText& time) {
        return out << time.Text();
    }

private:
    std::int32_t m_year = 0;
    // A set bit, then month, day, hour, minute and second, from the top.
    std::uint32_t m_rest = 0;
};
static_assert(sizeof(TimeText) == 8);

}  // namespace tessaly
