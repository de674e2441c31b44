/*
 * Animates the alpha of a window: show() starts from 0, while hide() starts from whatever alpha
 * the window has.
 */
#include "ui/windows/FadeEffect.hpp"

#include "engine/animation/Tween.hpp"

namespace ruvid::ui {

namespace {

constexpr Seconds fadeIn = 0.25s;
constexpr Seconds fadeOut = 0.15s;

} // namespace

void FadeEffect::show(DisplayObject& target, Callback<> onComplete) {
    AbstractEffect::show(target);
    target.setAlpha(0);
    fade(1, fadeIn, std::move(onComplete));
}

void FadeEffect::hide(DisplayObject& target, Callback<> onComplete) {
    AbstractEffect::hide(target);
    fade(0, fadeOut, std::move(onComplete));
}

// Works on the target remembered by the base class, so AbstractEffect's show() or hide() must run
// first.
void FadeEffect::fade(double alpha, Seconds duration, Callback<> onComplete) const {
    Tween::cancelAll(*target());
    Tween::to(*target(), duration, {.alpha = alpha}).then(std::move(onComplete));
}

} // namespace ruvid::ui
