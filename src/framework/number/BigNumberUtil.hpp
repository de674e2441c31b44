#pragma once

#include "framework/number/BigDecimal.hpp"

namespace ruvid::framework {

/// The one way an amount is shown: three significant digits, rounded down, and a unit for each factor of 1000
/// ("12.3K", "1.5T", "999aa").
class BigNumberUtil {
public:
    /// Amounts below 1000 are shown as whole numbers, unless they are below 1 and `smallnumber` is set.
    static std::string print(const BigDecimal& number, bool smallnumber = false);

    /// For the decimal text of a table row.
    static std::string print(std::string_view text, bool smallnumber = false) {
        return print(BigDecimal(text), smallnumber);
    }

    /// The unit for ten to the power of `exponent`, a multiple of three.
    static std::string getSign(std::int64_t exponent);
};

} // namespace ruvid::framework

namespace ruvid {
using framework::BigNumberUtil;
}
