#pragma once

#include "protocol/tables/Kinds.hpp"

namespace ruvid::model {

/// What a manager's running skill does to a station. Each is 1 while no such skill runs.
struct SkillFactors {
    /// The factor of one effect; 1 for an effect that is not known.
    [[nodiscard]] double of(DirectorEffectType effect) const;
    void set(DirectorEffectType effect, double factor);

    bool operator==(const SkillFactors&) const = default;

    double moveSpeed = 1;
    /// Otherwise the share that is taken off the price of upgrades.
    double discount = 1;
    double loadingSpeed = 1;
    double capacity = 1;
};

} // namespace ruvid::model
