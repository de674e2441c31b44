#pragma once

#include <array>

namespace ruvid {

/// A colour filter. Its rows give the new red, green and blue as weights of the old ones; alpha is kept.
struct ColorMatrix {
    std::array<std::array<float, 3>, 3> rows{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

    static constexpr ColorMatrix gray(float red, float green, float blue) {
        return {{{{red, green, blue}, {red, green, blue}, {red, green, blue}}}};
    }

    static constexpr ColorMatrix brightness(float factor) {
        return {{{{factor, 0, 0}, {0, factor, 0}, {0, 0, factor}}}};
    }

    constexpr bool operator==(const ColorMatrix&) const = default;

    /// `inner` first, then this.
    constexpr ColorMatrix operator*(const ColorMatrix& inner) const {
        ColorMatrix product = brightness(0);
        for (std::size_t row = 0; row < 3; ++row)
            for (std::size_t column = 0; column < 3; ++column)
                for (std::size_t k = 0; k < 3; ++k)
                    product.rows[row][column] += rows[row][k] * inner.rows[k][column];
        return product;
    }
};

} // namespace ruvid
