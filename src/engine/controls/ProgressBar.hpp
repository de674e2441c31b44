#pragma once

#include "engine/controls/Control.hpp"

namespace ruvid::engine {

/// A track with a fill that grows from the left. It takes the size of its track unless it is given one.
class ProgressBar : public Control {
public:
    void setBackgroundSkin(const std::shared_ptr<DisplayObject>& skin);

    /// The width that `skin` has now is the least that it is shown with, so that its ends are never squeezed.
    void setFillSkin(const std::shared_ptr<DisplayObject>& skin);

    [[nodiscard]] DisplayObject* fillSkin() const { return m_fill.get(); }

    /// From 0 to 1; anything else is brought into that range.
    [[nodiscard]] double value() const { return m_value; }
    void setValue(double value) { change(m_value, value > 0 ? std::min(value, 1.0) : 0); }

protected:
    [[nodiscard]] std::optional<Size> measure() const override { return m_trackSize; }
    void layout() override;

private:
    std::shared_ptr<DisplayObject> m_background;
    std::shared_ptr<DisplayObject> m_fill;
    Size m_trackSize;
    double m_leastFill = 0;
    double m_value = 0;
};

} // namespace ruvid::engine

namespace ruvid {
using engine::ProgressBar;
}
