/*
 * Adds a column of text tabs to the flat frame and leaves the switching of windows to
 * `WindowTabs`, whose `selected` signal also drives the title.
 */
#include "ui/groups/WindowFlatGroup.hpp"

#include "ui/controls/Builders.hpp"
#include "ui/controls/GTabBarFlatButton.hpp"
#include "ui/dialogs/WindowNames.hpp"

namespace ruvid::ui {

namespace {

constexpr double tabColumnWidth = 146;
constexpr Rect tabColumnGrid{0, 10, 150, 220};

} // namespace

std::shared_ptr<WindowFlatGroup> WindowFlatGroup::create(TabList list, TextureSource textureSource,
                                                         std::optional<ResourceName> textureID) {
    auto group = make<WindowFlatGroup>(std::move(textureSource), std::move(textureID), true);
    // The list may come before the tab bar exists: `WindowTabs` keeps it and fills the bar on
    // `attach`.
    group->setDataProvider(std::move(list));
    return group;
}

void WindowFlatGroup::initialize() {
    SimpleFlatWindow::initialize();
    // The column spans y = 56 to 720, and the content starts at its right edge, at (146, 56).
    const Rect column = Rect::fromEdges(0, titleBarHeight, tabColumnWidth, designSize.height);
    addPanel(*this, "flat_group_left_bg", column, tabColumnGrid);
    auto& tabBar = addAt<TabBar>(column.origin(), TabBar::Direction::Vertical);
    tabBar.setTabFactory([] { return make<GTabBarFlatButton>(); });

    // The tab factory and this connection come before `attach`, which may build the tabs at once.
    tabs().selected.connect({this, &WindowFlatGroup::showTitle});
    tabs().attach(tabBar, addAt<Sprite>({column.right(), column.y}),
                  [](Button& tab, WindowType id) { tab.setLabel(tabWindowTitle(id)); });
}

void WindowFlatGroup::showTitle(std::optional<WindowType> id) {
    labelTitle().setText(id ? tabWindowTitle(*id) : "");
}

} // namespace ruvid::ui
