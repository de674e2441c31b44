/*
 * Draws the elevator's car and plays its movements on command. A journey is a linear tween of the
 * whole sprite, with both wheels turning for the same time and a callback at its end. Unloading is
 * a second tween, on the ore picture alone, that repeats until it is stopped. `park` ends both and
 * brings back the state in which the constructor leaves the cage.
 */
#include "mine/elevator/ElevatorCage.hpp"

#include "engine/animation/Tween.hpp"
#include "engine/render/Painter.hpp"
#include "mine/elevator/Wheel.hpp"
#include "mine/scene/SceneArt.hpp"
#include "mine/scene/SceneLayout.hpp"
#include "mine/scene/WorkerMovieClip.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "ui/style/StyleNames.hpp"
#include "widgets/AmountTag.hpp"

namespace ruvid::mine {

namespace {

constexpr Point parkedPosition{23, 1200};
// How far below the top of a shaft the cage stops.
constexpr double depthInShaft = 90;

constexpr Point cagePosition{8, 0};
constexpr Point bigWheelAxle{187, 172};
constexpr Point smallWheelAxle{168, 288};
constexpr Point operatorPosition{15, 88};
constexpr Point tagPosition{30, 63};
// In the cage's own coordinates. The piece ends at y = 20, so it reaches a little way into the
// cage.
constexpr Rect lowestCables{30, -380, 156, 400};

constexpr Point riseStart{50, 0};
constexpr double riseHeight = 100;
constexpr Seconds riseTime = 0.5s;

constexpr const char* working = "elevatorworker_work";
constexpr const char* resting = "elevatorworker_idle";

} // namespace

ElevatorCage::ElevatorCage() : m_cables(art::scene("diantiesheng")) {
    m_bigWheel = &addAt<Wheel>(bigWheelAxle, "fangchilun");
    addAt<Image>(cagePosition, art::scene("diantixiang"));
    m_operator = &addAt<WorkerMovieClip>(operatorPosition, std::vector<std::string>{working, resting});
    m_risingOre = &add<Image>();
    // The ore lies over the operator, whose taps start a trip, and must not catch them.
    m_risingOre->setTouchable(false);
    m_smallWheel = &addAt<Wheel>(smallWheelAxle, "diantichilun_l");
    m_tag = &addAt<widgets::AmountTag>(tagPosition, "capital_4001", STYLE_BLACK_GROW_30);
    park();
}

void ElevatorCage::moveTo(int floor, Seconds duration, Callback<> onArrived) {
    const auto& shaftTops = GameWorldModelLocator::instance().mineWorkPosYList;
    // Floors count from 1 and the list from 0: with a shaft top of 2000 for floor 2, the cage
    // stops at 2090. `at` throws for a floor that has no position.
    const double target = floor == 0 ? parkedPosition.y : shaftTops.at(floor - 1) + depthInShaft;
    const bool goingUp = target < y();
    // y grows downwards, so a smaller target means a way up. The two wheels turn against each
    // other.
    m_bigWheel->halfTurn(duration, !goingUp);
    m_smallWheel->halfTurn(duration, goingUp);
    Tween::to(*this, duration, {.y = target}).ease(Ease::Linear).then(std::move(onArrived));
}

void ElevatorCage::park() {
    // Without this a journey under way would carry the cage off again after it was put in its
    // place.
    Tween::cancelAll(*this);
    setPosition(parkedPosition);
    stopUnloading();
    rest();
}

void ElevatorCage::showLoad(const BigDecimal& ore) {
    m_tag->show(ore);
}

void ElevatorCage::setFallImg() {
    m_risingOre->setTexture(art::ore("fall"));
}

void ElevatorCage::pullLever() {
    m_operator->play(working, {this, &ElevatorCage::rest});
}

void ElevatorCage::startUnloading() {
    Tween::to(*m_risingOre, riseTime, {.y = riseStart.y - riseHeight, .alpha = 1})
        .thenTo(riseTime, {.alpha = 0})
        .then({this, &ElevatorCage::resetRisingOre})
        .repeat();
}

void ElevatorCage::stopUnloading() {
    Tween::cancelAll(*m_risingOre);
    resetRisingOre();
}

DisplayObject& ElevatorCage::liftOperator() const {
    return *m_operator;
}

// Pieces are stacked upwards from the cage until one would end at or above the surface. With the
// cage at y = 2000 they end at 2020, 1620, 1220 and so on. Without a texture none is drawn.
void ElevatorCage::draw(engine::Painter& painter) {
    // The cables are as long as the cage is deep; the building hides their upper end.
    for (Rect length = lowestCables; m_cables && y() + length.bottom() > layout::surface;
         length.y -= length.height)
        painter.drawTexture(*m_cables, length);
    Sprite::draw(painter);
}

void ElevatorCage::rest() {
    m_operator->play(resting);
}

void ElevatorCage::resetRisingOre() {
    m_risingOre->setPosition(riseStart);
    m_risingOre->setAlpha(0);
}

} // namespace ruvid::mine
