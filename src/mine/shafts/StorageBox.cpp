/*
 * Shows the ore of one shaft and keeps no amount of its own: content() and setContent() go to the
 * game model each time. A change made here marks the tag as stale, and the next draw() writes it
 * anew, so many loads between two draws cost one text. A change made directly in the model shows
 * only after updata() or the next put() or take().
 */
#include "mine/shafts/StorageBox.hpp"

#include "engine/animation/Tween.hpp"
#include "mine/scene/SceneArt.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "ui/style/StyleNames.hpp"
#include "widgets/AmountTag.hpp"
#include "widgets/parts/Skins.hpp"

#include <numbers>

namespace ruvid::mine {

namespace {

/// The box tips about this point of its left side.
constexpr Point hinge{0, 48};
constexpr Point hingePosition{10, 343};
constexpr double tippedAngle = -std::numbers::pi / 4;
constexpr Seconds tipTime = 0.2s;

constexpr Point tagPosition{-10, 270};

constexpr Point throwStart{-130, 210};
constexpr Point throwEnd{-190, 230};
constexpr double thrownOreScale = 0.6;
constexpr Seconds throwTime = 0.3s;
constexpr Seconds throwPeriod = 1.5s;

} // namespace

StorageBox::StorageBox(int shaftIndex)
    : m_shaftIndex(shaftIndex),
      m_box(&addAt<Image>(hingePosition)),
      m_tag(&addAt<widgets::AmountTag>(tagPosition, oreIcon, STYLE_BLACK_GROW_30)),
      m_thrownOre(&add<Image>()) {
    setTouchable(false);
    m_box->setPivot(hinge);
    m_thrownOre->setScale(thrownOreScale);
    resetThrow();
}

void StorageBox::updata(int boxPicture) {
    m_box->setTexture(art::scene("box", boxPicture));
    m_thrownOre->setTexture(art::ore("CoalElevator"));
    m_tagIsStale = true;
}

BigDecimal StorageBox::content() const {
    return GameWorldModelLocator::instance().getRuvidStorageVaule(m_shaftIndex);
}

void StorageBox::setContent(const BigDecimal& ore) {
    GameWorldModelLocator::instance().setRuvidStorageVaule(m_shaftIndex, ore);
    m_tagIsStale = true;
}

void StorageBox::startPouring() {
    Tween::to(*m_box, tipTime, {.rotation = tippedAngle});
    // The ore flies for 0.3 seconds, is put back unseen by resetThrow() and waits 1.2 more, which
    // makes up the period of 1.5.
    Tween::to(*m_thrownOre, throwTime, {.x = throwEnd.x, .y = throwEnd.y, .alpha = 1})
        .then({this, &StorageBox::resetThrow})
        .thenWait(throwPeriod - throwTime)
        .repeat();
}

void StorageBox::stopPouring() {
    Tween::to(*m_box, tipTime, {.rotation = 0});
    // Cancelled before the reset, or the throw would go on moving the ore and making it visible.
    Tween::cancelAll(*m_thrownOre);
    resetThrow();
}

void StorageBox::draw(engine::Painter& painter) {
    // The tag needs its text before the children are drawn, or this frame would show the old
    // amount.
    if (std::exchange(m_tagIsStale, false))
        m_tag->show(content());
    Sprite::draw(painter);
}

void StorageBox::resetThrow() {
    m_thrownOre->setPosition(throwStart);
    m_thrownOre->setAlpha(0);
}

} // namespace ruvid::mine
