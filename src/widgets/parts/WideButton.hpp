#pragma once

#include "ui/controls/GButton.hpp"

namespace ruvid::widgets {

/// A window's blue or green button, in any size. Its corners keep their shape, and its label grows with its
/// height.
class WideButton : public GButton {
public:
    enum class Face { Blue, Green };

    WideButton(Face face, Size size, std::string_view label, Callback<> onClick);

    /// The middle of the face, which lies a little above that of the button, in the button's own coordinates.
    [[nodiscard]] Point faceCenter() const;
};

WideButton& addWideButton(Sprite& parent, WideButton::Face face, const Rect& area, std::string_view label,
                          Callback<> onClick);

} // namespace ruvid::widgets

namespace ruvid {
using widgets::addWideButton;
using widgets::WideButton;
} // namespace ruvid
