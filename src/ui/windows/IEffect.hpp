#pragma once

#include "engine/display/DisplayObject.hpp"

namespace ruvid::ui {

/// The animation with which a window comes and goes.
class IEffect {
public:
    virtual ~IEffect() = default;

    virtual void show(DisplayObject& target, Callback<> onComplete = {}) = 0;
    virtual void hide(DisplayObject& target, Callback<> onComplete = {}) = 0;
};

} // namespace ruvid::ui
