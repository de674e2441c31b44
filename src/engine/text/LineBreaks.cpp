/*
 * Decides whether a line may end between two neighbouring characters by testing them against lists
 * and code point ranges. The tests run in order and the first that applies settles it: blanks,
 * then punctuation, then scripts.
 */
#include "engine/text/LineBreaks.hpp"

#include <string_view>

namespace ruvid::engine {

namespace {

constexpr std::u32string_view neverFirst = U",.;:!?%)]}、。，．：；！？％）】》」』〉”’…ー々";
constexpr std::u32string_view neverLast = U"([{$（【《「『〈“‘￥";

/// Thai is written without blanks, but these vowels always open a syllable.
constexpr std::u32string_view thaiLeadingVowels = U"เแโใไ";

bool isOneOf(char32_t character, std::u32string_view characters) {
    return characters.find(character) != std::u32string_view::npos;
}

bool standsAlone(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) {
        return character >= first && character <= last;
    };
    return within(0x2E80, 0x9FFF) || within(0xF900, 0xFAFF) || within(0xFF00, 0xFFEF) ||
           within(0x20000, 0x3FFFF);
}

bool isLetter(char32_t character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

} // namespace

bool isBlank(char32_t character) {
    return isOneOf(character, U" \t\n\r\u200B\u3000");
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // Testing `after` first keeps a run of blanks on the line it ends: "a  b" may break only
    // before the b.
    if (isBlank(after))
        return false;
    if (isBlank(before))
        return true;
    // Has to come before `standsAlone`: "。" is U+3002, inside its first range, and could otherwise
    // open a line.
    if (isOneOf(after, neverFirst) || isOneOf(before, neverLast))
        return false;
    return standsAlone(before) || standsAlone(after) || isOneOf(after, thaiLeadingVowels) ||
           (before == '-' && isLetter(after));
}

} // namespace ruvid::engine
