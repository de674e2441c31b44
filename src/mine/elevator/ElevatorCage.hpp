#pragma once

#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "framework/number/BigDecimal.hpp"
#include "platform/core/Time.hpp"

namespace ruvid::widgets {
class AmountTag;
}

namespace ruvid::mine {

class Wheel;
class WorkerMovieClip;

/// What can be seen of the elevator's car: the cage on its cables, its operator and its load. It goes where
/// it is told, and knows nothing of trips.
class ElevatorCage : public Sprite {
public:
    ElevatorCage();

    /// Travels at an even speed to a floor, 0 being the surface.
    void moveTo(int floor, Seconds duration, Callback<> onArrived);

    /// Stands idle at the surface at once.
    void park();

    void showLoad(const BigDecimal& ore);

    /// Takes the ore of the mine on screen.
    void setFallImg();

    /// The operator works the lever, once.
    void pullLever();

    /// Ore rises out of the cage, again and again.
    void startUnloading();
    void stopUnloading();

    [[nodiscard]] DisplayObject& liftOperator() const;

protected:
    void draw(engine::Painter& painter) override;

private:
    void rest();
    void resetRisingOre();

    TexturePtr m_cables;
    Wheel* m_bigWheel;
    WorkerMovieClip* m_operator;
    Image* m_risingOre;
    Wheel* m_smallWheel;
    widgets::AmountTag* m_tag;
};

} // namespace ruvid::mine
