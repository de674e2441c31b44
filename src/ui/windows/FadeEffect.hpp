#pragma once

#include "platform/core/Time.hpp"
#include "ui/windows/AbstractEffect.hpp"

namespace ruvid::ui {

/// Fades in and out. Each fade cancels what was running, so a window shown again while it fades out stays.
class FadeEffect final : public AbstractEffect {
public:
    void show(DisplayObject& target, Callback<> onComplete = {}) override;
    void hide(DisplayObject& target, Callback<> onComplete = {}) override;

private:
    void fade(double alpha, Seconds duration, Callback<> onComplete) const;
};

} // namespace ruvid::ui
