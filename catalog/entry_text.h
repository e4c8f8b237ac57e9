#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <memory>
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
// in it: the entries share one copy. It reads as a std::string and is never
// changed in place; assigning a new text replaces the shared copy.
class SharedText : public ReadsAsText<SharedText> {
public:
    SharedText() = default;
    SharedText(std::string text) : m_text(std::make_shared<const std::string>(std::move(text))) {}
    SharedText(std::string_view text) : SharedText(std::string(text)) {}
    SharedText(const char* text) : SharedText(std::string(text)) {}

    [[nodiscard]] const std::string& str() const { return m_text ? *m_text : Empty(); }
    [[nodiscard]] std::string_view view() const { return str(); }
    operator const std::string&() const { return str(); }
    operator std::string_view() const { return str(); }

    [[nodiscard]] const char* c_str() const { return str().c_str(); }
    [[nodiscard]] const char* data() const { return str().data(); }
    [[nodiscard]] std::size_t size() const { return str().size(); }
    [[nodiscard]] bool empty() const { return str().empty(); }

private:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }

    std::shared_ptr<const std::string> m_text;
};

// A short text kept inside the entry itself, without storage of its own: the
// modification time text, 19 bytes for every year of four digits and at most
// 26 for any year the calendar gives. A longer text cannot be held.
class TimeText : public ReadsAsText<TimeText> {
public:
    static constexpr std::size_t kCapacity = 31;

    TimeText() = default;
    TimeText(std::string_view text) { Assign(text); }
    TimeText(const char* text) { Assign(text); }
    TimeText(const std::string& text) { Assign(text); }

    [[nodiscard]] std::string_view view() const { return {m_bytes, m_size}; }
    operator std::string_view() const { return view(); }
    operator std::string() const { return std::string(view()); }

    [[nodiscard]] const char* data() const { return m_bytes; }
    [[nodiscard]] std::size_t size() const { return m_size; }
    [[nodiscard]] bool empty() const { return m_size == 0; }

private:
    void Assign(std::string_view text) {
        m_size = static_cast<unsigned char>(std::min(text.size(), kCapacity));
        std::copy_n(text.data(), m_size, m_bytes);
    }

    char m_bytes[kCapacity] = {};
    unsigned char m_size = 0;
};

}  // namespace tessaly
