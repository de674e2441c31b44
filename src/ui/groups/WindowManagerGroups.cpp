// The one operation of the window manager that knows the classes of the groups.

#include "ui/groups/WindowFlatGroup.hpp"
#include "ui/groups/WindowGroup.hpp"
#include "ui/navigation/WindowManager.hpp"

namespace ruvid::ui {

namespace {

std::shared_ptr<Window> createGroup(const WindowGroupOptions& group) {
    if (group.style == WindowGroupOptions::Style::Flat)
        return WindowFlatGroup::create(group.openList, group.texturePath, group.textureID);
    return WindowGroup::create(group.openList, group.texturePath, group.textureID);
}

} // namespace

void WindowManager::registWindowGroup(WindowType id, WindowGroupOptions group, const WindowOptions& options) {
    const ViewContent::Factory factory = [id] { return createGroup(getWindowData(id)->group.value()); };
    registWindow(id, ViewContent(factory), options);
    getWindowData(id)->group = std::move(group);
}

} // namespace ruvid::ui
