/*
 * Puts a row of picture tabs on the framed window and lets `WindowTabs` show the chosen window in
 * the frame's container.
 */
#include "ui/groups/WindowGroup.hpp"

#include "ui/controls/Builders.hpp"
#include "ui/dialogs/WindowNames.hpp"
#include "ui/style/StyleManager.hpp"

#include <fmt/format.h>

namespace ruvid::ui {

namespace {

constexpr Point tabBarCorner{24, 6};
constexpr double tabGap = 5;

void dressTab(Button& tab, WindowType id) {
    tab.setIcon(StyleManager::createImage(fmt::format("{}_up", ViewId(id).value)));
    tab.setSelectedIcon(StyleManager::createImage(fmt::format("{}_selected", ViewId(id).value)));
    // Only the "_up" picture decides: a tab that has it gets no label, even if the "_selected" one
    // is absent.
    if (!tab.icon()) {
        tab.setLabel(tabWindowTitle(id));
        StyleManager::buttonLabelFormat(tab);
    }
}

} // namespace

std::shared_ptr<WindowGroup> WindowGroup::create(TabList list, TextureSource textureSource,
                                                 std::optional<ResourceName> textureID) {
    // Read before the source is moved from, since its state cannot be relied on afterwards.
    const bool hasTextures = !textureSource.empty();
    auto group = make<WindowGroup>(std::move(textureSource), std::move(textureID), hasTextures);
    group->setDataProvider(std::move(list));
    return group;
}

void WindowGroup::initialize() {
    SimpleWindow::initialize();
    // The member windows fill the container themselves, so the frame's own box is taken off the
    // display.
    windowBox().removeFromParent();
    tabs().attach(addAt<TabBar>(tabBarCorner, TabBar::Direction::Horizontal, tabGap), windowContainer(),
                  &dressTab);
}

} // namespace ruvid::ui
