/*
 * Switches the spout clip and a repeating fall of ore on and off together. While it pours, each
 * completed fall puts the ore image back at the top and emits `poured`, so listeners get one
 * signal per 0.4 seconds of falling.
 */
#include "mine/warehouse/OreChute.hpp"

#include "engine/animation/Tween.hpp"
#include "mine/scene/SceneArt.hpp"

namespace ruvid::mine {

namespace {

constexpr Point spoutPosition{274, 734};
constexpr double spoutFps = 8;

constexpr Point fallStart{310, 800};
constexpr double fallHeight = 150;
constexpr Seconds fallTime = 0.4s;

} // namespace

OreChute::OreChute()
    : m_fallingOre(&add<Image>()),
      m_spout(&addAt<MovieClip>(spoutPosition, art::frames("output"), spoutFps)) {
    setTouchable(false);
    setPouring(false);
}

void OreChute::setPouring(bool pouring) {
    // The clip's own state tells whether ore is pouring, so a repeated call does not cut a fall
    // short.
    if (pouring == m_spout->isPlaying())
        return;
    Tween::cancelAll(*m_fallingOre);
    resetFall();
    if (!pouring)
        return m_spout->stop();

    m_spout->play();
    m_fallingOre->setTexture(art::ore("fall"));
    // Ore falls from y 800 to 950.
    Tween::to(*m_fallingOre, fallTime, {.y = fallStart.y + fallHeight, .alpha = 1})
        .then({this,
               [this] {
                   resetFall();
                   poured.emit();
               }})
        .repeat();
}

void OreChute::resetFall() {
    m_fallingOre->setPosition(fallStart);
    m_fallingOre->setAlpha(0);
}

} // namespace ruvid::mine
