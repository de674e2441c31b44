#pragma once

#include "ui/windows/IEffect.hpp"

namespace ruvid::ui {

/// Fades in and out. Each fade cancels what was running, so a window shown again while it fades out stays.
class FadeEffect final : public IEffect {
public:
    void show(DisplayObject& target, Callback<> onComplete = {}) override;
    void hide(DisplayObject& target, Callback<> onComplete = {}) override;
};

} // namespace ruvid::ui
