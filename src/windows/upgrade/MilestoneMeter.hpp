#pragma once

#include "widgets/parts/DialogParts.hpp"

namespace ruvid::windows {

struct UpgradeOffer;

/// A station's way to its next milestone: how far it has come, how far the chosen step takes it, and the
/// bonus in super cash.
class MilestoneMeter : public Sprite {
public:
    explicit MilestoneMeter(double width);

    void show(const UpgradeOffer& offer);

private:
    GLabel* m_milestone;
    GProgressBar* m_nextBar;
    GProgressBar* m_currentBar;
    AmountTag* m_bonus;
};

} // namespace ruvid::windows
