#pragma once

#include "engine/text/TextFormat.hpp"
#include "platform/core/Callback.hpp"

namespace ruvid::ui {

/// How a label differs from its style. A 0 keeps what the style says.
struct LabelOptions {
    /// The width that the text is aligned in, and wraps at.
    double maxWidth = 0;
    HAlign align = HAlign::Left;
    Color color = 0;
    int size = 0;
    bool bold = false;
    bool html = false;
    bool touchable = true;
};

/// What `StyleWather::styleButton` does besides skinning. A 0 leaves the button as it is.
struct ButtonOptions {
    Callback<> onClick;
    Point position;
    Size size;
    /// Makes the skins nine-slice images.
    std::optional<Rect> grid;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::LabelOptions;
}
