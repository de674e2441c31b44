/*
 * Draws an arrow that bobs in an endless loop over a target and lets touches through to what lies
 * beneath.
 */
#include "widgets/tutorial/TutorialImg.hpp"

#include "engine/animation/Tween.hpp"
#include "ui/controls/Builders.hpp"

namespace ruvid::widgets {

namespace {

constexpr Point fromTarget{-50, -10};
constexpr double bobDepth = 20;
constexpr Seconds bobTime = 0.4s;

} // namespace

TutorialImg::TutorialImg() {
    setTouchable(false);
}

void TutorialImg::showTutorial(const DisplayObject& target, Point offset) {
    hideTutorial();
    Image& arrow = addImage(*this, "zjm_yd_jt");
    // A target at (300, 500) and an arrow 60 high give (250, 430); the arrow then moves between y
    // 430 and 450.
    const Point home = target.position() + fromTarget + offset - Point{0, arrow.height()};
    arrow.setPosition(home);
    Tween::to(arrow, bobTime, {.y = home.y + bobDepth}).thenTo(bobTime, {.y = home.y}).repeat();
}

void TutorialImg::hideTutorial() {
    removeChildren();
}

} // namespace ruvid::widgets
