#pragma once

#include "engine/controls/Control.hpp"
#include "engine/text/TextFormat.hpp"

#include <array>

namespace ruvid::engine {

class TextField;

/// Something to tap: a skin for each state, with an icon and a label on it. Children that are added to a
/// button lie on top, and a touch on them is a touch on the button.
///
/// It takes the size of its default skin unless it is given one. A label too wide for it shrinks to fit.
class Button : public Control {
public:
    enum class State { Up, Down, Disabled };

    /// A skin that is missing is stood in for by the default one.
    enum class Skin { Default, Down, Selected, Disabled };

    /// What a tap does to the selection.
    enum class Toggle { Never, Flip, Select };

    Button();

    [[nodiscard]] DisplayObject* skin(Skin kind) const { return m_skins[static_cast<int>(kind)].get(); }
    virtual void setSkin(Skin kind, std::shared_ptr<DisplayObject> skin);

    /// The icon stands left of the label, and the two are centred together.
    [[nodiscard]] DisplayObject* icon() const { return m_icon.get(); }
    void setIcon(std::shared_ptr<DisplayObject> icon) { change(m_icon, icon); }
    void setSelectedIcon(std::shared_ptr<DisplayObject> icon) { change(m_selectedIcon, icon); }

    /// Pins the icon's corner to a point instead.
    void setIconPosition(std::optional<Point> position) { change(m_iconPosition, position); }

    [[nodiscard]] const std::string& label() const;
    void setLabel(std::string_view label);

    [[nodiscard]] const TextFormat& labelFormat() const;
    void setLabelFormat(const TextFormat& format);

    [[nodiscard]] Point labelOffset() const { return m_labelOffset; }
    void setLabelOffset(Point offset) { change(m_labelOffset, offset); }

    /// A smaller button answers to touches in an area of this size around its centre.
    void setMinTouchSize(Size size) { m_minTouchSize = size; }

    void setToggle(Toggle toggle) { m_toggle = toggle; }
    [[nodiscard]] bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    [[nodiscard]] State state() const { return m_state; }
    void setEnabled(bool enabled) override;

    /// A touch that began on the enabled button was lifted over it.
    Signal<> triggered;

    /// The button was selected or deselected, by a tap or otherwise.
    Signal<> changed;

protected:
    virtual void onStateChanged(State) {}

    [[nodiscard]] std::optional<Size> measure() const override;
    void layout() override;
    void onTouch(TouchEvent& event) override;
    void onRemovedFromStage() override;
    [[nodiscard]] DisplayObject* hitTest(Point point) override;

private:
    [[nodiscard]] const std::shared_ptr<DisplayObject>& currentSkin() const;
    [[nodiscard]] const std::shared_ptr<DisplayObject>& currentIcon() const;
    [[nodiscard]] Size inlineIconSize() const;
    [[nodiscard]] Rect touchArea() const;
    void layOutContent(Size size);
    void setState(State state);
    void endPress();
    void trigger();

    std::array<std::shared_ptr<DisplayObject>, 4> m_skins;
    std::optional<Size> m_skinSize;
    std::shared_ptr<DisplayObject> m_icon;
    std::shared_ptr<DisplayObject> m_selectedIcon;
    std::shared_ptr<DisplayObject> m_shownSkin;
    std::shared_ptr<DisplayObject> m_shownIcon;
    std::shared_ptr<TextField> m_label;
    std::optional<Point> m_iconPosition;
    Point m_labelOffset;
    Size m_minTouchSize;
    std::optional<int> m_finger;
    State m_state = State::Up;
    Toggle m_toggle = Toggle::Never;
    bool m_selected = false;
};

} // namespace ruvid::engine

namespace ruvid {
using engine::Button;
}
