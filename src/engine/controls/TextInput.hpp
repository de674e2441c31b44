#pragma once

#include "engine/controls/Control.hpp"
#include "engine/display/Quad.hpp"
#include "engine/text/TextField.hpp"
#include "platform/core/Timer.hpp"

namespace ruvid::engine {

/// One line of text that the player types. A touch on it gives it the focus, a touch elsewhere takes the
/// focus away, and the tab key passes it on.
class TextInput : public Control {
public:
    explicit TextInput(Size size, TextFormat format = {});

    [[nodiscard]] std::string text() const;

    /// Puts the caret at the end.
    void setText(std::string_view text);

    void setTextFormat(const TextFormat& format);
    void setDisplayAsPassword(bool password) { change(m_password, password); }
    void setMaxChars(std::size_t count) { m_maxChars = count; }

    /// The skin is stretched to the control's size, and the text keeps `padding` away from its sides.
    void setBackgroundSkin(const std::shared_ptr<DisplayObject>& skin, double padding);

    [[nodiscard]] bool hasFocus() const { return m_focused; }

    /// Does nothing off the stage.
    void setFocus();
    void clearFocus();

    void setEnabled(bool enabled) override;

    Signal<> changed;
    Signal<> entered;
    Signal<> focusLost;

protected:
    void layout() override;
    void onTouch(TouchEvent& event) override;
    void onRemovedFromStage() override { clearFocus(); }
    [[nodiscard]] DisplayObject* hitTest(Point point) override;

private:
    void onStageTouch(TouchEvent& event);
    void onTextEntered(std::string_view typed);
    void onKey(Key key);
    void replace(std::size_t position, std::size_t count, std::u32string_view characters);
    void moveCaret(std::size_t position);
    void focusNext();
    void blink() { m_caretBar.setVisible(!m_caretBar.isVisible()); }

    Sprite& m_window;
    TextField& m_field;
    Quad& m_caretBar;
    std::shared_ptr<DisplayObject> m_background;
    platform::Timer m_blink;
    std::u32string m_characters;
    std::size_t m_caret = 0;
    std::size_t m_maxChars = 256;
    double m_padding = 0;
    bool m_password = false;
    bool m_focused = false;
};

} // namespace ruvid::engine

namespace ruvid {
using engine::TextInput;
}
