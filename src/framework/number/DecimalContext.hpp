#pragma once

#include "framework/number/NumberError.hpp"

namespace ruvid::framework {

/// What becomes of the last kept digit when digits that are not all zero are discarded.
enum class DecimalRounding {
    UP,   ///< Away from zero.
    DOWN, ///< Toward zero.
    CEILING,
    FLOOR,
    HALF_UP,
    HALF_DOWN,
    HALF_EVEN,
    UNNECESSARY, ///< Discarding such digits is an error.
};

/// How many significant digits a result keeps, and how it loses the others. Precision 0 keeps them all.
class DecimalContext {
public:
    constexpr explicit DecimalContext(int precision, DecimalRounding rounding = DecimalRounding::HALF_UP)
        : m_precision(precision), m_rounding(rounding) {
        if (precision < 0)
            throw NumberArgumentError("precision must be >= 0");
    }

    [[nodiscard]] constexpr int precision() const { return m_precision; }
    [[nodiscard]] constexpr DecimalRounding rounding() const { return m_rounding; }
    [[nodiscard]] constexpr bool isExact() const { return m_precision == 0; }

private:
    int m_precision;
    DecimalRounding m_rounding;
};

} // namespace ruvid::framework
