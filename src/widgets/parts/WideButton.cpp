/*
 * Builds a button from a colour skin in the requested size and a caption sized by the height. The
 * letter spacing is set before the caption size, because `setCaptionSize` starts from the format
 * that the button already has.
 */
#include "widgets/parts/WideButton.hpp"

#include "ui/controls/Builders.hpp"
#include "widgets/parts/DialogParts.hpp"

#include <cmath>

namespace ruvid::widgets {

namespace {

constexpr Rect skinGrid{30, 30, 140, 14};

constexpr double labelShareOfHeight = 0.42;

} // namespace

WideButton::WideButton(Face face, Size size, std::string_view label, Callback<> onClick) {
    applySkins(*this, face == Face::Green ? "green" : "blue", size, skinGrid);

    TextFormat format = StyleManager::getButtonTextformat();
    format.letterSpacing = -1;
    setLabelFormat(format);
    // A height of 90 gives 37.8, which is rounded to 38.
    setCaptionSize(*this, std::round(size.height * labelShareOfHeight));
    setLabel(label);
    triggered.connect(onClick);
}

Point WideButton::faceCenter() const {
    // Bounds of {0, 0, 300, 100} give {150, 46}.
    return localBounds().center() + faceOffset;
}

WideButton& addWideButton(Sprite& parent, WideButton::Face face, const Rect& area, std::string_view label,
                          Callback<> onClick) {
    return parent.addAt<WideButton>(area.origin(), face, area.size(), label, std::move(onClick));
}

} // namespace ruvid::widgets
