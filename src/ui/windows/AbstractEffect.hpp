#pragma once

#include "ui/windows/IEffect.hpp"

namespace ruvid::ui {

/// The base of effects. It only remembers what it was last played on: moving that, and calling back, is left
/// to the subclass.
class AbstractEffect : public IEffect {
public:
    void show(DisplayObject& target, Callback<> = {}) override { m_target = shared(target); }
    void hide(DisplayObject& target, Callback<> = {}) override { m_target = shared(target); }

protected:
    /// Null before the first use, and once that object has died.
    [[nodiscard]] std::shared_ptr<DisplayObject> target() const { return m_target.lock(); }

private:
    std::weak_ptr<DisplayObject> m_target;
};

} // namespace ruvid::ui
