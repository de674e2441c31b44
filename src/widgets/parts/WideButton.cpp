#include "widgets/parts/WideButton.hpp"

#include "ui/controls/Builders.hpp"

#include <cmath>

namespace ruvid::widgets {

namespace {

constexpr Rect skinGrid{30, 30, 140, 14};
constexpr Point faceOffset{0, -4};
constexpr double labelShareOfHeight = 0.42;

} // namespace

WideButton::WideButton(Face face, Size size, std::string_view label, Callback<> onClick) {
    applySkins(*this, face == Face::Green ? "green" : "blue", size, skinGrid);

    TextFormat format = StyleManager::getButtonTextformat();
    format.size = std::round(size.height * labelShareOfHeight);
    format.letterSpacing = -1;
    setLabelFormat(format);
    setLabelOffset(faceOffset);
    setLabel(label);
    triggered.connect(onClick);
}

Point WideButton::faceCenter() const {
    return localBounds().center() + faceOffset;
}

} // namespace ruvid::widgets
