#pragma once

#include "engine/controls/TabBar.hpp"
#include "ui/groups/IGWindowGroup.hpp"
#include "ui/navigation/ViewNavigator.hpp"

namespace ruvid::ui {

/// The workings of a window group: it keeps a tab bar in step with the tab list, and shows the window of the
/// selected tab in the content area.
class WindowTabs : public Owner {
public:
    using Dresser = Callback<void(Button& tab, WindowType id)>;

    /// Starts the work, once the group has built these two. `dress` gives each new tab its look.
    void attach(TabBar& tabBar, Sprite& content, Dresser dress);

    [[nodiscard]] const IGWindowGroup::TabList& list() const { return m_list; }
    void setList(IGWindowGroup::TabList list);

    /// Selects the tab of the window that was asked for, or else the first.
    void select(WindowGroupData request);
    void deselect();
    void closeChild();

    /// With the window of the selected tab, just before it is shown; with none when no tab is selected.
    Signal<std::optional<WindowType>> selected;

private:
    void rebuild();
    void onTabChanged();
    void showSelected();

    IGWindowGroup::TabList m_list;
    TabBar* m_tabBar = nullptr;
    std::optional<ViewNavigator> m_navigator;
    Dresser m_dress;
    WindowGroupData m_request;
    std::optional<int> m_lastIndex;
};

} // namespace ruvid::ui
