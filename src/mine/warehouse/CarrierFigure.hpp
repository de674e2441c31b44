#pragma once

#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "framework/number/BigDecimal.hpp"
#include "platform/core/Time.hpp"

namespace ruvid::widgets {
class AmountTag;
}

namespace ruvid::mine {

class WorkerMovieClip;

/// What can be seen of a carrier: the figure with its cart, and the load in it.
class CarrierFigure : public Sprite {
public:
    enum class Facing { Storage, Warehouse };

    CarrierFigure();

    /// Turns on the spot.
    void face(Facing facing);

    /// Pushes the cart at an even speed, and stands still when it is there.
    void walkTo(double x, Seconds duration, Callback<> onArrived);
    void stand();

    /// The heap in the cart, of the ore of the mine on screen.
    void showGoods(bool shown);

    /// Nothing is shown for 0.
    void showAmount(const BigDecimal& ore);

    [[nodiscard]] widgets::AmountTag& tag() const { return *m_tag; }

private:
    Sprite* m_body;
    Image* m_goods;
    WorkerMovieClip* m_clip;
    widgets::AmountTag* m_tag;
};

} // namespace ruvid::mine
