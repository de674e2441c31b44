/*
 * Converts between UTF-8 and whole characters, and lowers ASCII letters. Decoding and encoding
 * share one table of least values and one test for valid characters, and both put U+FFFD in place
 * of what fails.
 */
#include "engine/text/Utf8.hpp"

#include <array>
#include <bit>
#include <optional>

namespace ruvid::engine {

namespace {

constexpr char32_t replacement = 0xFFFD;

/// The least character that needs one, two, three and four bytes.
constexpr std::array<char32_t, 4> leastOfLength{0, 0x80, 0x800, 0x10000};

// Surrogates are code points but not characters, so they are refused in both directions.
bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

std::optional<char32_t> decodeSequence(std::string_view text, std::size_t length) {
    if (length < 2 || length > 4 || length > text.size())
        return std::nullopt;
    // The mask drops the length bits of the lead byte. For E2 82 AC the length is 3 and the mask
    // 0x0F, which leaves 2; the next bytes make it 0x82 and then 0x20AC.
    char32_t code = text[0] & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    // A value that fits a shorter form is refused: C0 80 would give 0, below 0x80.
    return code >= leastOfLength[length - 1] && isCharacter(code) ? std::optional(code) : std::nullopt;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    decodeUtf8(text, characters);
    return characters;
}

void decodeUtf8(std::string_view text, std::u32string& characters) {
    // No character takes less than a byte, so this is always enough.
    characters.reserve(characters.size() + text.size());
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text[0]);
        const std::size_t length = std::countl_one(lead);
        const auto sequence = decodeSequence(text, length);
        characters += length == 0 ? lead : sequence.value_or(replacement);
        // After a failure only one byte is skipped, so a valid character right behind it is still
        // found.
        text.remove_prefix(sequence ? length : 1);
    }
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const char32_t code = isCharacter(character) ? character : replacement;
        int trailing = 3;
        while (code < leastOfLength[trailing])
            --trailing;
        // The cast keeps the low byte: with two trailing bytes, 0x3FE0 becomes E0.
        const unsigned lead = trailing == 0 ? 0 : 0xFF80 >> trailing;
        text += static_cast<char>(lead | code >> 6 * trailing);
        while (trailing-- > 0)
            text += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3F));
    }
    return text;
}

std::string asciiLowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    return lower;
}

} // namespace ruvid::engine
