/*
 * Maps each effect to one member of the struct, so that reading and writing share a single switch
 * and cannot disagree about which factor an effect means.
 */
#include "model/economy/SkillFactors.hpp"

namespace ruvid::model {

namespace {

double SkillFactors::*memberFor(DirectorEffectType effect) {
    switch (effect) {
    case DirectorEffectType::SPEED:
        return &SkillFactors::moveSpeed;
    case DirectorEffectType::DEPRECIATE:
        return &SkillFactors::discount;
    case DirectorEffectType::LOADINGSPEED:
        return &SkillFactors::loadingSpeed;
    case DirectorEffectType::LOADINGCAPACITY:
        return &SkillFactors::capacity;
    }
    // Reached by a value outside the cases above; `of` then answers the neutral 1 and `set`
    // changes nothing.
    return nullptr;
}

} // namespace

double SkillFactors::of(DirectorEffectType effect) const {
    const auto member = memberFor(effect);
    return member ? this->*member : 1;
}

void SkillFactors::set(DirectorEffectType effect, double factor) {
    if (const auto member = memberFor(effect))
        this->*member = factor;
}

} // namespace ruvid::model
