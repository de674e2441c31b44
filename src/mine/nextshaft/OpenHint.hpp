#pragma once

#include "engine/display/Sprite.hpp"

namespace ruvid::mine {

/// The ring and the arrow that lead a new player to the second shaft. When that is open, the tutorial goes on
/// to the shop.
class OpenHint : public Sprite {
public:
    /// Add the hint to the button's own parent.
    explicit OpenHint(const DisplayObject& button) : m_button(button) {}

    void updata();

private:
    void show();
    void dismiss();

    const DisplayObject& m_button;
};

} // namespace ruvid::mine
