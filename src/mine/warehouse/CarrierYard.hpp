#pragma once

#include "engine/display/Sprite.hpp"

namespace ruvid::mine {

/// The strip of ground on which the carriers walk. They pass through one another, so of amounts that would
/// overlap it shows only the one of the carrier in front. Its children must all be `CarryWorker`s.
class CarrierYard : public Sprite {
protected:
    void draw(engine::Painter& painter) override;
};

} // namespace ruvid::mine
