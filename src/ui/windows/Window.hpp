#pragma once

#include "engine/controls/Control.hpp"
#include "engine/render/Texture.hpp"
#include "ui/navigation/ViewData.hpp"

namespace ruvid::ui {

class GIcon;
class IEffect;

/// Anything that a navigator opens and closes: a window, a dialog, a screen, a loading view.
///
/// It builds its content once, in `initialize`, when its id is known and its textures are there, and keeps it
/// for every later opening. One that is opened with data also derives from `Receives`.
class Window : public Control, public IViewPort {
public:
    /// It may leave out its argument.
    using Listener = Callback<void(Window&)>;

    Window();
    ~Window() override;

    /// `onOpened` follows the opening effect, `onClosed` the removal; an error in either is logged and
    /// dropped. A window that is open only takes the new `vars`, and runs `onOpen` again.
    virtual void show(Sprite& container, ViewVars vars = {}, Listener onOpened = {}, Listener onClosed = {});
    virtual void hide();

    /// Builds the content, if that is still to do, and calls back.
    virtual void prepareOpen(Callback<> onPrepared = {});

    /// From `show` to the start of `hide`.
    [[nodiscard]] bool isOpen() const { return m_isOpen; }

    [[nodiscard]] ViewId windowID() const { return m_windowID; }
    void setWindowID(ViewId id) { m_windowID = id; }

    [[nodiscard]] const std::shared_ptr<IEffect>& effect() const { return m_effect; }
    void setEffect(std::shared_ptr<IEffect> effect) { m_effect = std::move(effect); }

    /// The design area, by which the window is fitted into the layout and aligned in place of its bounds.
    [[nodiscard]] const std::optional<Rect>& viewPort() const override { return m_viewPort; }
    void setViewPort(const std::optional<Rect>& area) { m_viewPort = area; }

    /// A picture beneath all other children, from an address or a texture.
    void setBackGround(const std::string& address);
    void setBackGround(TexturePtr texture);
    [[nodiscard]] GIcon* backGroundContent() const { return m_backImage.get(); }

    /// Has the `ResizeManager` keep the window placed.
    [[nodiscard]] const std::optional<ResizeObject>& resizeObject() const { return m_resizeObject; }
    void setResizeObject(ResizeObject record);

    /// Lays out the controls among the children, and aligns the window again.
    void validate() override;

protected:
    /// After every `show`. It may hide the window.
    virtual void onOpen() {}

    /// After the window has left the display. It may open another. An override must call its base's.
    virtual void onClose() {}

    /// The last step of every hide.
    virtual void onDispose() {}

    /// After each alignment.
    virtual void onResize() {}

private:
    void finishHiding();
    void notify(Listener listener);
    GIcon& backImage();

    ViewId m_windowID;
    std::shared_ptr<IEffect> m_effect;
    std::optional<ResizeObject> m_resizeObject;
    std::optional<Rect> m_viewPort;
    std::shared_ptr<GIcon> m_backImage;
    Listener m_onOpened;
    Listener m_onClosed;
    bool m_isOpen = false;
};

/// Validates each direct child that is a control, from the bottom up.
void validateControlsOf(const Sprite& container);

} // namespace ruvid::ui

namespace ruvid {
using ui::Window;
}
