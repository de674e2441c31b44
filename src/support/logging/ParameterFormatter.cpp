/*
 * Turns a log pattern and its arguments into text in three ways, each in one pass from left to
 * right that builds a new string. Arguments left over are dropped. The variant for known places
 * relies on its caller having scanned the pattern already, while the other two find the places
 * themselves.
 */
#include "support/logging/ParameterFormatter.hpp"

#include "framework/number/NumberText.hpp"
#include "support/logging/ParameterizedMessage.hpp"

#include <algorithm>

namespace ruvid::support {

// `escapes` counts the backslashes just read, which are held back until the next character shows
// what they mean.
std::string ParameterFormatter::formatMessage(std::string_view pattern, const LogArguments& arguments) {
    constexpr char escape = ParameterizedMessage::ESCAPE_CHAR;
    std::string text;
    auto argument = arguments.begin();
    std::size_t escapes = 0;
    for (std::size_t position = 0; position < pattern.size(); ++position) {
        if (pattern[position] == escape) {
            ++escapes;
            continue;
        }
        if (pattern.substr(position).starts_with(placeholder)) {
            // After one backslash the "{}" is kept and 1 / 2 = 0 backslashes are written; after
            // two, one is written and the argument follows. The iterator moves only when a place
            // is filled, so a kept "{}" uses up no argument.
            const bool fills = escapes % 2 == 0 && argument != arguments.end();
            text.append(escapes / 2, escape).append(fills ? (argument++)->text : placeholder);
            // Passes the opening brace; the loop itself passes the closing one.
            ++position;
        } else {
            // Backslashes that do not stand before a place are plain text and keep their full
            // number.
            text.append(escapes, escape).push_back(pattern[position]);
        }
        escapes = 0;
    }
    return text.append(escapes, escape);
}

// `places` must ascend and each must point at a "{}", since the length copied is the unsigned
// distance from the end of the last place.
std::string ParameterFormatter::formatMessage2(std::string_view pattern, const LogArguments& arguments,
                                               std::span<const std::size_t> places) {
    std::string text;
    std::size_t copied = 0;
    for (std::size_t index = 0; index < places.size() && index < arguments.size(); ++index) {
        text.append(pattern, copied, places[index] - copied).append(arguments[index].text);
        copied = places[index] + placeholder.size();
    }
    return text.append(pattern, copied);
}

std::string ParameterFormatter::formatNumbered(std::string_view pattern, const LogArguments& arguments) {
    // One pass: the text of an argument is never searched for places, whatever braces it holds.
    std::string text;
    for (std::size_t position = 0; position < pattern.size(); ++position) {
        if (pattern[position] == ParameterizedMessage::DELIM_START) {
            const std::string_view rest = pattern.substr(position + 1);
            const std::size_t digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
            // At most four digits are read, so the number stays small. Any other run gets an index
            // that fails the test below, and "{12345}" stays as text.
            const std::size_t index = digits > 0 && digits <= 4
                                          ? static_cast<std::size_t>(parseInt(rest.substr(0, digits)))
                                          : arguments.size();
            if (rest.substr(digits).starts_with(ParameterizedMessage::DELIM_STOP) &&
                index < arguments.size()) {
                text += arguments[index].text;
                // For "{12}" this moves 3 characters, onto the closing brace, which the loop then
                // passes.
                position += digits + 1;
                continue;
            }
        }
        text += pattern[position];
    }
    return text;
}

} // namespace ruvid::support
