/*
 * Shows an object as grey, brighter or darker by setting the one colour filter it holds. Each call
 * replaces the filter of the one before, so grey and light don't add up.
 */
#include "config/ColorUtil.hpp"

#include "engine/display/DisplayObject.hpp"

namespace ruvid::config::ColorUtil {

namespace {

constexpr ColorMatrix gray = ColorMatrix::gray(0.3F, 0.6F, 0);
constexpr float highLight = 1.4F;
constexpr float lowLight = 0.7F;

} // namespace

void addDisplayObjectGrayFilter(engine::DisplayObject& object) {
    object.setFilter(gray);
}

void removeDisplayObjectGrayFilter(engine::DisplayObject& object) {
    object.setFilter(std::nullopt);
}

void addDisplayObjectLight(engine::DisplayObject& object, float factor) {
    // Exactly 1 would leave the colours as they are, so no filter is set at all.
    object.setFilter(factor == 1 ? std::nullopt : std::optional(ColorMatrix::brightness(factor)));
}

void addDisplayObjectHigtLightFilter(engine::DisplayObject& object) {
    addDisplayObjectLight(object, highLight);
}

void addDisplayObjectLowLightFilter(engine::DisplayObject& object) {
    addDisplayObjectLight(object, lowLight);
}

} // namespace ruvid::config::ColorUtil
