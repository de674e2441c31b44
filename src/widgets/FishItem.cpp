/*
 * Runs a decoration through an endless chain of tweens. m_next holds the step to come: each step
 * sets it first, then starts a tween whose end calls nextPlay. stop therefore lets the running
 * tween finish, and nextPlay then finds Stopped and starts nothing.
 */
#include "widgets/FishItem.hpp"

#include "engine/animation/Tween.hpp"
#include "ui/resources/TextureResource.hpp"

namespace ruvid::widgets {

namespace {

constexpr Seconds hiddenTime = 1s;
constexpr Seconds fadeTime = 0.4s;

} // namespace

// The picture is made from m_row, as row has been moved from by then; m_row must stay declared
// before m_image.
FishItem::FishItem(model::FishRow row, const ui::TextureResource& pictures)
    : m_row(std::move(row)), m_image(addChild(pictures.createImage(m_row.intro))) {
    m_image.setTouchable(false);
    m_image.setScale(m_row.scale);
    m_image.setRotation(m_row.rotation);
}

void FishItem::play() {
    if (m_next != Step::Stopped)
        return;
    m_next = m_row.fadeend ? Step::FadeIn : Step::Move;
    nextPlay();
}

void FishItem::nextPlay() {
    switch (m_next) {
    case Step::Stopped:
        return;
    case Step::FadeIn:
        return fadeIn();
    case Step::Move:
        return move();
    case Step::FadeOut:
        return fadeOut();
    case Step::MoveBack:
        return moveBack();
    }
}

void FishItem::fadeIn() {
    m_next = Step::Move;
    m_image.setAlpha(0);
    m_image.setPosition(m_row.from);
    Tween::to(m_image, fadeTime, {.alpha = 1})
        .ease(Ease::Linear)
        .delay(hiddenTime)
        .then({this, &FishItem::nextPlay});
}

void FishItem::fadeOut() {
    m_next = Step::FadeIn;
    Tween::to(m_image, fadeTime, {.alpha = 0}).ease(Ease::Linear).then({this, &FishItem::nextPlay});
}

void FishItem::move() {
    // Fading wins over moving back when a row asks for both; with neither, the next Move jumps to
    // the start.
    m_next = m_row.fadeend ? Step::FadeOut : m_row.playback ? Step::MoveBack : Step::Move;
    if (facesItsWay())
        m_image.setScaleX(1);
    travel(m_row.from, m_row.to);
}

void FishItem::moveBack() {
    m_next = Step::Move;
    Point shift;
    if (facesItsWay()) {
        // Mirrored about its left edge, the picture would jump by its own width.
        m_image.setScaleX(-1);
        // With a width of 80 the mirrored picture covers x - 80 to x; the shift of 80 brings it
        // back to x to x + 80.
        shift.x = m_image.localBounds().width;
    }
    travel(m_row.to + shift, m_row.from + shift);
}

void FishItem::travel(Point from, Point to) {
    m_image.setPosition(from);
    Tween::to(m_image, m_row.time, {.x = to.x, .y = to.y})
        .ease(Ease::Linear)
        .then({this, &FishItem::nextPlay});
}

} // namespace ruvid::widgets
