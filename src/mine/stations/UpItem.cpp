/*
 * Keeps a fixed stack of arrows, shows the first few of them, and bounces their common parent so
 * that they move as one.
 */
#include "mine/stations/UpItem.hpp"

#include "engine/animation/Tween.hpp"
#include "ui/controls/Builders.hpp"

namespace ruvid::mine {

namespace {

constexpr Size arrowSize{31, 35};
constexpr double arrowPitch = 10;
constexpr double bounceDepth = 10;
constexpr Seconds bounceTime = 1s;

} // namespace

UpItem::UpItem() : m_arrows(&add<Sprite>()) {
    setTouchable(false);
    // The arrows overlap: they are 35 high but start at 0, 10 and 20.
    for (int index = 0; index < arrowCount; ++index)
        addImage(*m_arrows, "sj_jt", {0, arrowPitch * index}, arrowSize);
    setLevel(0);
}

void UpItem::setLevel(int level) {
    setVisible(level > 0);
    for (int index = 0; index < arrowCount; ++index)
        m_arrows->childAt(index).setVisible(index < level);

    // Without this, each call would add another endless bounce to the last. At level 0 none is
    // left running.
    Tween::cancelAll(*m_arrows);
    if (level > 0)
        Tween::to(*m_arrows, bounceTime, {.y = bounceDepth}).thenTo(bounceTime, {.y = 0}).repeat();
}

} // namespace ruvid::mine
