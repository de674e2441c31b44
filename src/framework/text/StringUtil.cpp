/*
 * Fills named or numbered places in a text and splits texts at a separator. Both forms of
 * substitute work on a copy and make one pass per value, so a place that an earlier value brings
 * in can be filled by a later one.
 */
#include "framework/text/StringUtil.hpp"

#include <algorithm>
#include <cctype>

namespace ruvid::framework {

namespace {

void fillPlace(std::string& text, std::string_view key, std::string_view value) {
    // Doubled braces are literal ones in fmt, so the key 0 gives "{0}".
    const std::string place = fmt::format("{{{}}}", key);
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (std::size_t from = 0;;) {
        const auto found = std::ranges::search(std::string_view(text).substr(from), place, {}, lower, lower);
        if (found.empty())
            return;
        const auto position = static_cast<std::size_t>(found.data() - text.data());
        text.replace(position, place.size(), value);
        // Goes on behind the inserted value; a value that contains its own place would otherwise
        // be filled for ever.
        from = position + value.size();
    }
}

} // namespace

std::string StringUtil::substitute(std::string_view text, const std::vector<std::string>& values) {
    std::string filled(text);
    for (std::size_t index = 0; index < values.size(); ++index)
        fillPlace(filled, std::to_string(index), values[index]);
    return filled;
}

std::string StringUtil::substitute(std::string_view text, const Dictionary& values) {
    std::string filled(text);
    for (const auto& [key, value] : values)
        fillPlace(filled, key, value);
    return filled;
}

// The pieces are views into the text, which must outlive them. After the last separator start
// equals the size, so "a," gives "a" and an empty piece.
std::vector<std::string_view> StringUtil::split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; !text.empty() && start <= text.size(); start += pieces.back().size() + 1)
        pieces.push_back(text.substr(start, text.find(separator, start) - start));
    return pieces;
}

} // namespace ruvid::framework
