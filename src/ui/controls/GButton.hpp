#pragma once

#include "engine/controls/Button.hpp"

namespace ruvid::ui {

/// The game's button. It clicks when it is touched; without a skin for the purpose it swells while pressed
/// and turns grey while disabled or dimmed.
///
/// It is placed by the top-left corner of its skin but scales about its centre, so `x` and `y` read back the
/// centre. Always write absolute positions.
class GButton : public Button {
public:
    GButton();

    /// The scale that the button comes back to after a press.
    [[nodiscard]] double initScale() const { return m_initScale; }
    void setInitScale(double scale) { m_initScale = scale; }

    /// Whether a press makes it swell.
    void setScaleMode(bool swells) { m_scaleMode = swells; }

    /// Also registers it under that name for the tutorial.
    void setName(std::string name) override;

    /// A dimmed button looks disabled but can still be pressed, so that it can tell why it would do nothing:
    /// a purchase that the player cannot afford.
    [[nodiscard]] bool isDimmed() const { return m_dimmed; }
    void setDimmed(bool dimmed);

    void setX(double x) override;
    void setY(double y) override;
    void setEnabled(bool enabled) override;
    void setSkin(Skin kind, std::shared_ptr<DisplayObject> skin) override;

protected:
    void onStateChanged(State state) override;
    void onTouch(TouchEvent& event) override;

private:
    void centerOnSkin(Size skinSize);
    [[nodiscard]] Point compensation() const;
    void updateFilter();

    double m_initScale = 1;
    bool m_scaleMode = true;
    bool m_swollen = false;
    bool m_dimmed = false;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::GButton;
}
