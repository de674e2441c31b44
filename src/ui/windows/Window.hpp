#pragma once

#include "engine/controls/Control.hpp"
#include "engine/render/Texture.hpp"
#include "ui/navigation/IGWindow.hpp"

namespace ruvid::ui {

class GIcon;

/// Anything that a navigator opens and closes: a window, a dialog, a screen, a loading view.
///
/// It builds its content once, in `initialize`, when its id is known and its textures are there, and keeps it
/// for every later opening. One that is opened with data also derives from `Receives`.
class Window : public Control, public IGWindow {
public:
    Window();
    ~Window() override;

    /// An error in either listener is logged and dropped. A window that is open only takes the new `vars`,
    /// and runs `onOpen` again.
    void show(Sprite& container, ViewVars vars = {}, Listener onOpened = {}, Listener onClosed = {}) override;
    void hide() override;
    void prepareOpen(Callback<> onPrepared = {}) override;

    [[nodiscard]] bool isOpen() const final { return m_isOpen; }
    [[nodiscard]] bool isInitialized() const final { return Control::isInitialized(); }

    [[nodiscard]] ViewId windowID() const final { return m_windowID; }
    void setWindowID(ViewId id) final { m_windowID = id; }

    [[nodiscard]] const std::shared_ptr<IEffect>& effect() const final { return m_effect; }
    void setEffect(std::shared_ptr<IEffect> effect) final { m_effect = std::move(effect); }

    [[nodiscard]] const std::optional<Rect>& viewPort() const override { return m_viewPort; }
    void setViewPort(const std::optional<Rect>& area) final { m_viewPort = area; }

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
    /// Builds the content, if that is still to do.
    virtual void checkInitialize() { ensureInitialized(); }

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
