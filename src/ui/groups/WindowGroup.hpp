#pragma once

#include "ui/dialogs/SimpleWindow.hpp"
#include "ui/groups/TabbedWindow.hpp"

namespace ruvid::ui {

/// A window group with a row of picture tabs on top: the global textures "<id>_up" and "<id>_selected".
/// A member without pictures gets a plain tab with its title.
class WindowGroup : public TabbedWindow<SimpleWindow> {
public:
    using TabbedWindow::TabbedWindow;

    [[nodiscard]] static std::shared_ptr<WindowGroup> create(TabList list, TextureSource textureSource = {},
                                                             std::optional<ResourceName> textureID = {});

protected:
    void initialize() override;
};

} // namespace ruvid::ui
