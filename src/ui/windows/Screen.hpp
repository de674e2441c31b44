#pragma once

#include "ui/navigation/IGScreen.hpp"
#include "ui/navigation/ViewNavigator.hpp"
#include "ui/windows/TextureWindow.hpp"

namespace ruvid::ui {

/// A window that fills the layout, with a navigator of its own for sub-views.
class Screen : public TextureWindow, public IGScreen {
public:
    /// `align` is that of the sub-views.
    explicit Screen(TextureSource textureSource = {}, std::optional<ResourceName> textureID = {},
                    Align align = Align::CENTER, bool autoDisposeTexture = false);

    [[nodiscard]] ScreenType screenID() const final { return windowID().screen(); }
    void setScreenID(ScreenType id) final { setWindowID(id); }

    void registView(ViewId id, ViewContent view) { m_viewNavigator.registView(id, std::move(view), m_align); }
    void unRegisterView(ViewId id) { m_viewNavigator.unRegisterView(id); }
    [[nodiscard]] bool hasView(ViewId id) const { return m_viewNavigator.hasView(id); }
    Window& getView(ViewId id) { return m_viewNavigator.getView(id); }

    [[nodiscard]] std::optional<ViewId> currentView() const final { return m_viewNavigator.currentView(); }
    void setCurrentView(std::optional<ViewId> id) final { m_viewNavigator.setCurrentView(id); }
    void showView(ViewId id, WindowData data = {}) final { m_viewNavigator.showView(id, std::move(data)); }

    void validate() override;

protected:
    /// Makes the background picture cover the layout.
    void onResize() override;
    void onClose() override;

    /// Fits a container that was designed for that size into the middle of the layout.
    static void resizeContainer(DisplayObject& container, double designWidth = 1280,
                                double designHeight = 720);

    [[nodiscard]] ViewNavigator& viewNavigator() { return m_viewNavigator; }

private:
    ViewNavigator m_viewNavigator;
    Align m_align;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::Screen;
}
