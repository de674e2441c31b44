/*
 * Shows a cog picture that turns by half a turn at a time.
 */
#include "mine/elevator/Wheel.hpp"

#include "engine/animation/Tween.hpp"
#include "mine/scene/SceneArt.hpp"

#include <numbers>

namespace ruvid::mine {

Wheel::Wheel(std::string_view picture) : Image(art::scene(picture)) {
    // Makes the given position the axle, so the cog turns on the spot.
    centerPivot();
    setTouchable(false);
}

void Wheel::halfTurn(Seconds duration, bool counterClockwise) {
    // Relative to the present angle, so successive turns add up.
    Tween::by(*this, duration, {.rotation = counterClockwise ? -std::numbers::pi : std::numbers::pi});
}

} // namespace ruvid::mine
