/*
 * Flies coins from random places into a target image and makes it throb while they arrive. play
 * remembers the target's place and scale, and one linear tween then drives showMoment, which works
 * out every coin and the throb from the elapsed time alone. finish restores the target; m_target
 * doubles as the mark of a shower under way.
 */
#include "widgets/FlyMoneyEffect.hpp"

#include "engine/animation/Tween.hpp"
#include "platform/core/Random.hpp"
#include "ui/controls/Builders.hpp"
#include "widgets/parts/Skins.hpp"

namespace ruvid::widgets {

namespace {

constexpr int coinCount = 20;
constexpr double coinScale = 1.1;
constexpr Rect startArea{40, 1018, 1000, 300};
constexpr Seconds firstFlight = 900ms;
constexpr Seconds arrivalGap = 60ms;

/// The target grows by a step at each beat, and after the last step starts again.
constexpr Seconds throbBeat = 50ms;
constexpr int throbSteps = 3;
constexpr double throbStep = 0.12;

} // namespace

FlyMoneyEffect::FlyMoneyEffect() {
    setTouchable(false);
}

bool FlyMoneyEffect::play(Image& target, config::Currency currency) {
    if (m_target)
        return false;
    m_target = shared(target);
    m_targetPlace = target.position();
    m_targetScale = target.scaleX();
    m_destination = target.boundsIn(*this).origin();

    if (m_coins.empty())
        makeCoins();
    auto& random = platform::Random::instance();
    const TexturePtr picture = findTexture(iconOf(currency));
    for (Coin& coin : m_coins) {
        coin.image->setTexture(picture);
        coin.start = {random.between(startArea.x, startArea.right()),
                      random.between(startArea.y, startArea.bottom())};
    }

    // The last coin flies longest: 900 + 19 * 60 = 2040 ms.
    const Seconds length = m_coins.back().flightTime;
    showMoment(0);
    Tween::number(0, length.count(), length, {this, &FlyMoneyEffect::showMoment})
        .ease(Ease::Linear)
        .then({this, &FlyMoneyEffect::finish});
    return true;
}

void FlyMoneyEffect::makeCoins() {
    for (int index = 0; index < coinCount; ++index) {
        m_coins.push_back({.image = &add<Image>(), .flightTime = firstFlight + index * arrivalGap});
        m_coins.back().image->setScale(coinScale);
    }
}

void FlyMoneyEffect::showMoment(double seconds) {
    const Seconds now{seconds};
    for (const Coin& coin : m_coins) {
        coin.image->setVisible(now < coin.flightTime);
        coin.image->setPosition(coin.start +
                                (m_destination - coin.start) * std::min(1.0, now / coin.flightTime));
    }
    // At 1.06 s three whole beats have passed since 0.9 s, and 3 % 3 = 0 gives the first step,
    // 0.12, again.
    if (now >= firstFlight)
        swellTarget(throbStep * (1 + static_cast<int>((now - firstFlight) / throbBeat) % throbSteps));
}

void FlyMoneyEffect::swellTarget(double extraScale) const {
    m_target->setScale(m_targetScale + extraScale);
    // Growing about the origin would push the centre away by centre * extraScale; taking that off
    // keeps it in place.
    m_target->setPosition(m_targetPlace - m_target->localBounds().center() * extraScale);
}

void FlyMoneyEffect::finish() {
    // Needs m_target, so it comes before the reset that lets play start again.
    swellTarget(0);
    m_target.reset();
}

} // namespace ruvid::widgets
