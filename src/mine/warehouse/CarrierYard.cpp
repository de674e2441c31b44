/*
 * Settles before each drawing which amounts can be read, by comparing each carrier with those
 * drawn after him.
 */
#include "mine/warehouse/CarrierYard.hpp"

#include "mine/warehouse/CarrierFigure.hpp"
#include "mine/warehouse/CarryWorker.hpp"
#include "widgets/AmountTag.hpp"

namespace ruvid::mine {

namespace {

constexpr double widestTag = 140;

} // namespace

void CarrierYard::draw(engine::Painter& painter) {
    const auto figure = [this](int index) -> const CarrierFigure& {
        return static_cast<CarryWorker&>(childAt(index)).figure();
    };
    for (int index = 0; index < numChildren(); ++index) {
        bool covered = false;
        // With carriers at 100 and 200 the gap of 100 is under 140, so the rear amount is hidden;
        // at 100 and 300 both show.
        for (int front = index + 1; front < numChildren(); ++front)
            covered |= figure(front).tag().isVisible() &&
                       std::abs(figure(front).x() - figure(index).x()) < widestTag;
        // Alpha is used because visibility belongs to `showAmount` and is what the loop above
        // reads.
        figure(index).tag().setAlpha(covered ? 0 : 1);
    }
    Sprite::draw(painter);
}

} // namespace ruvid::mine
