#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ruvid::framework {

/// The text of a double, wherever the game shows or stores one: its shortest digits, written out from
/// 0.000001 to below 1e+21 and with an exponent beyond. Making it allocates nothing.
class NumberText {
public:
    explicit NumberText(double value);

    [[nodiscard]] std::string_view view() const { return {m_characters.data(), m_length}; }

private:
    void append(std::string_view text);

    std::array<char, 32> m_characters;
    std::size_t m_length = 0;
};

inline std::string numberToString(double value) {
    return std::string(NumberText(value).view());
}

/// None unless all of `text`, blanks around it aside, is a finite number.
std::optional<double> parseNumber(std::string_view text);

/// The whole part of the number in `text`; 0 when there is none.
int parseInt(std::string_view text);

} // namespace ruvid::framework

namespace ruvid {
using framework::numberToString;
using framework::parseInt;
using framework::parseNumber;
} // namespace ruvid
