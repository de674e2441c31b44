/*
 * Stretches a framed picture over the given area, keeping its borders unstretched, and takes no
 * touches.
 */
#include "mine/scene/Plate.hpp"

#include "mine/scene/SceneArt.hpp"

namespace ruvid::mine {

namespace {

constexpr Rect stretchingPart{18, 18, 40, 40};

} // namespace

Plate::Plate(const Rect& area) : SlicedImage(art::scene("kcjs_djs_bj"), stretchingPart, area.size()) {
    setPosition(area.origin());
    setTouchable(false);
}

} // namespace ruvid::mine
