#pragma once

#include "ui/dialogs/SimpleFlatWindow.hpp"
#include "ui/groups/TabbedWindow.hpp"

namespace ruvid::ui {

/// A window group with a column of text tabs on its left. Its title is that of the selected tab.
class WindowFlatGroup : public TabbedWindow<SimpleFlatWindow> {
public:
    using TabbedWindow::TabbedWindow;

    [[nodiscard]] static std::shared_ptr<WindowFlatGroup>
    create(TabList list, TextureSource textureSource = {}, std::optional<ResourceName> textureID = {});

protected:
    void initialize() override;

private:
    void showTitle(std::optional<WindowType> id);
};

} // namespace ruvid::ui
