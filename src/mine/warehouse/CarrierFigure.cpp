/*
 * Splits a carrier into a body that turns and a tag that doesn't, so the amount is never mirrored.
 * A walk moves the whole figure with one tween, and `stand` ends it, both on arrival and when a
 * trip is broken off. The goods are added before the clip, and are therefore drawn behind it.
 */
#include "mine/warehouse/CarrierFigure.hpp"

#include "engine/animation/Tween.hpp"
#include "mine/scene/SceneArt.hpp"
#include "mine/scene/WorkerMovieClip.hpp"
#include "ui/style/StyleNames.hpp"
#include "widgets/AmountTag.hpp"
#include "widgets/parts/Skins.hpp"

namespace ruvid::mine {

namespace {

/// The pictures face the storage, and are mirrored within this width.
constexpr double turningWidth = 220;

constexpr Point goodsPosition{10, 60};
constexpr double goodsScale = 1.5;

/// The tag rides above him on the way to the warehouse.
constexpr Point tagPosition{56, -8};
constexpr double tagIconSize = 40;

} // namespace

CarrierFigure::CarrierFigure()
    : m_body(&add<Sprite>()),
      m_goods(&m_body->addAt<Image>(goodsPosition)),
      m_clip(&m_body->add<WorkerMovieClip>(std::vector<std::string>{"idle", "carry"})),
      m_tag(&addAt<widgets::AmountTag>(tagPosition, oreIcon, STYLE_BLACK_GROW_30, tagIconSize)) {
    m_goods->setScale(goodsScale);
}

void CarrierFigure::face(Facing facing) {
    const bool mirrored = facing == Facing::Warehouse;
    // Flipping happens about the body's left edge, and the shift makes up for it: the goods'
    // corner at x = 10 goes to 220 - 10 = 210.
    m_body->setScaleX(mirrored ? -1 : 1);
    m_body->setX(mirrored ? turningWidth : 0);
}

void CarrierFigure::walkTo(double x, Seconds duration, Callback<> onArrived) {
    m_clip->play("carry");
    Tween::to(*this, duration, {.x = x}).ease(Ease::Linear).then({this, [this, onArrived] {
                                                                      // Must come before `onArrived`, which may start the
                                                                      // next walk at once, as it does at an empty storage.
                                                                      // Standing afterwards would cancel that walk.
                                                                      stand();
                                                                      onArrived();
                                                                  }});
}

void CarrierFigure::stand() {
    // Ends a walk that is under way, so that its arrival isn't reported after the trip has been
    // stopped.
    Tween::cancelAll(*this);
    m_clip->play("idle");
}

void CarrierFigure::showGoods(bool shown) {
    m_goods->setVisible(shown);
    // Fetched at each showing, since the ore depends on the mine.
    if (shown)
        m_goods->setTexture(art::ore("transportCoal"));
}

void CarrierFigure::showAmount(const BigDecimal& ore) {
    m_tag->setVisible(!ore.isZero());
    m_tag->show(ore);
}

} // namespace ruvid::mine
