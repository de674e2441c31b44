#pragma once

#include "engine/display/Quad.hpp"
#include "engine/display/Sprite.hpp"

namespace ruvid::ui {

/// Covers the layout, whatever its size, so that nothing beneath can be touched.
class StageModalBlocker final : public Sprite {
public:
    StageModalBlocker(Callback<> onTouchEnded, Color color, double alpha);

private:
    void onTouch(TouchEvent& event) override;
    void cover();

    Quad& m_quad;
    Callback<> m_onTouchEnded;
};

} // namespace ruvid::ui
