#pragma once

#include "engine/display/SlicedImage.hpp"
#include "engine/display/Sprite.hpp"
#include "framework/number/BigDecimal.hpp"

namespace ruvid::widgets {
class AmountTag;
}

namespace ruvid::world {

/// The plate on an island: the mine's name and, beneath it, a price or the idle earnings. Its origin is the
/// middle of its top edge.
class CitySign : public Sprite {
public:
    CitySign(std::string_view name, int currencyId);

    /// Without an amount the plate holds only the name.
    void setAmount(const std::optional<BigDecimal>& amount);

private:
    SlicedImage& m_plate;
    widgets::AmountTag& m_amount;
};

} // namespace ruvid::world
