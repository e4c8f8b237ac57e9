/*
 * Builds small movie files in memory, byte by byte, for tests to write out or pass on. Atom puts a
 * size and a type before some content, and callers nest its results from the inside out, so an
 * outer size counts inner boxes that are already finished. MovieFile joins such boxes, handed over
 * in MovieParts, into one whole file.
 */
#include "movie_fixture.h"

namespace tessaly::test {
namespace {

std::string BigEndian(std::uint64_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    return out;
}

std::string FullBoxStart() {
    return std::string(4, '\0');
}

}  // namespace

std::string Atom(std::string_view type, std::string_view content) {
    // The size counts its own eight header bytes too, so an empty box says 8.
    return BigEndian(content.size() + 8, 4) + std::string(type) + std::string(content);
}

std::uint64_t Since1904(std::int64_t secondsSince1970) {
    return static_cast<std::uint64_t>(secondsSince1970 + 2082844800);
}

std::string MovieFile(const MovieParts& parts) {
    std::string header = FullBoxStart();
    header +=
        BigEndian(Since1904(parts.headerSeconds), 4) + BigEndian(Since1904(parts.headerSeconds), 4);
    header += BigEndian(600, 4) + BigEndian(6000, 4) + std::string(80, '\0');
    const std::string major = parts.brands.substr(0, 4);
    return Atom("ftyp", major + BigEndian(0, 4) + parts.brands) +
           Atom("moov", Atom("mvhd", header) + parts.movieExtra) + parts.topExtra +
           Atom("mdat", std::string(64, 'm'));
}

std::string UserDataMark(std::string_view type) {
    return Atom("udta", Atom(type, ""));
}

std::string UuidBox(std::string_view uuid, std::string_view content) {
    return Atom("uuid", std::string(uuid) + std::string(content));
}

std::string AppleCreationDate(std::string_view date, bool fullBox) {
    const auto key = [](std::string_view name) { return Atom("mdta", name); };
    const std::string keys =
        Atom("keys", FullBoxStart() + BigEndian(2, 4) + key("com.apple.quicktime.make") +
                         key("com.apple.quicktime.creationdate"));
    // An item carries the number of its key in place of a type, counted from 1, so the date under
    // 2 belongs to the second key above. Its size adds 8 for its own header and 16 for the data
    // box around the text: "Apple" gives 29.
    const auto item = [](std::uint32_t index, std::string_view text) {
        return BigEndian(8 + 16 + text.size(), 4) + BigEndian(index, 4) +
               Atom("data", BigEndian(1, 4) + BigEndian(0, 4) + std::string(text));
    };
    const std::string items = Atom("ilst", item(1, "Apple") + item(2, date));
    const std::string handler = Atom("hdlr", FullBoxStart() + std::string(4, '\0') + "mdta" +
                                                 std::string(12, '\0') + std::string(1, '\0'));
    return Atom("meta", (fullBox ? FullBoxStart() : std::string()) + handler + keys + items);
}

}  // namespace tessaly::test
