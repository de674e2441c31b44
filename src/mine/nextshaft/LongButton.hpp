#pragma once

#include "ui/controls/GButton.hpp"

namespace ruvid::mine {

/// Adds one of the next shaft's long buttons. Its label is as large as the scene's other texts, and stands
/// `labelShift` right of the middle, to make room for an icon or a price.
GButton& addLongButton(Sprite& parent, std::string_view style, const Rect& area, double labelShift);

} // namespace ruvid::mine
