#include "ui/windows/FadeEffect.hpp"

#include "engine/animation/Tween.hpp"

namespace ruvid::ui {

namespace {

constexpr Seconds fadeIn = 0.25s;
constexpr Seconds fadeOut = 0.15s;

} // namespace

void FadeEffect::show(DisplayObject& target, Callback<> onComplete) {
    Tween::cancelAll(target);
    target.setAlpha(0);
    Tween::to(target, fadeIn, {.alpha = 1}).then(std::move(onComplete));
}

void FadeEffect::hide(DisplayObject& target, Callback<> onComplete) {
    Tween::cancelAll(target);
    Tween::to(target, fadeOut, {.alpha = 0}).then(std::move(onComplete));
}

} // namespace ruvid::ui
