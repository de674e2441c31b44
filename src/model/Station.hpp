#pragma once

#include "model/economy/SkillFactors.hpp"

namespace ruvid::model {

/// A shaft, the elevator or the warehouse of the mine on screen, as far as the formulas and the windows need
/// it: only the scene knows which skill is at work there. Its level and its manager are the game model's.
class Station {
public:
    virtual ~Station() = default;

    [[nodiscard]] virtual SkillFactors skillFactors() const = 0;

    /// Puts every factor back to 1.
    virtual void removeBuff() = 0;

    [[nodiscard]] double getWorkerBuff(DirectorEffectType effect) const { return skillFactors().of(effect); }
};

/// The shafts of the mine on screen.
class ShaftColumn {
public:
    virtual ~ShaftColumn() = default;

    /// Null for a shaft that is not open.
    [[nodiscard]] virtual Station* getItemByIndex(int index) = 0;
};

} // namespace ruvid::model
