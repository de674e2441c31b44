/*
 * Links three things: the shared list of window ids, the tab bar and a navigator that shows one
 * child window. A change of the list rebuilds the tabs, while a change of the selected tab ends in
 * `showSelected`, which announces the id and then shows its window.
 */
#include "ui/groups/WindowTabs.hpp"

#include "ui/controls/UIModelLocator.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/windows/Window.hpp"

namespace ruvid::ui {

void WindowTabs::attach(TabBar& tabBar, Sprite& content, Dresser dress) {
    m_tabBar = &tabBar;
    m_navigator.emplace(content);
    m_dress = std::move(dress);
    tabBar.changed.connect({this, &WindowTabs::onTabChanged});
    rebuild();
}

void WindowTabs::setList(IGWindowGroup::TabList list) {
    // Connecting the same list again would make each change rebuild the tabs twice.
    if (list == m_list)
        return;
    // The list is shared and may live on elsewhere; its changes must no longer reach this group.
    if (m_list)
        m_list->changed.disconnectAll(this);
    m_list = std::move(list);
    if (m_list)
        m_list->changed.connect({this, &WindowTabs::rebuild});
    rebuild();
}

void WindowTabs::rebuild() {
    // `attach` and `setList` may come in either order, and the later one does the work.
    if (!m_tabBar || !m_list)
        return;
    for (const WindowType id : *m_list)
        if (Window* child = WindowManager::getWindow(id))
            m_navigator->registView(id, shared(*child));

    // With index 2 selected, a list cut to two entries falls back to 0. An empty index compares as
    // less than any number, so no selection stays none.
    if (m_lastIndex >= m_list->size())
        m_lastIndex = 0;
    const auto dress = [this](Button& tab, int index) {
        const WindowType id = m_list->at(index);
        tab.setName(std::to_string(ViewId(id).value));
        UIModelLocator::instance().addUI(tab.name(), tab);
        m_dress(tab, id);
    };
    m_tabBar->setTabs(m_list->size(), {this, dress}, m_lastIndex);
}

void WindowTabs::select(WindowGroupData request) {
    m_request = std::move(request);
    if (!m_tabBar || !m_list || m_list->empty())
        return;
    const std::optional<int> wanted = m_request.selectedID ? m_list->indexOf(*m_request.selectedID) : 0;
    // The index would not change here, so the window is shown directly, with the new request.
    if (wanted == 0 && m_tabBar->selectedIndex() == 0)
        showSelected();
    else
        m_tabBar->setSelectedIndex(wanted);
}

void WindowTabs::deselect() {
    if (m_tabBar)
        m_tabBar->setSelectedIndex(std::nullopt);
}

void WindowTabs::closeChild() {
    if (m_navigator)
        m_navigator->setCurrentView(std::nullopt);
}

void WindowTabs::onTabChanged() {
    // Remembered so that a rebuild can restore the selection; after `deselect` it is none.
    m_lastIndex = m_tabBar->selectedIndex();
    showSelected();
}

void WindowTabs::showSelected() {
    const std::optional<int> index = m_tabBar->selectedIndex();
    const std::optional<WindowType> id = index ? std::optional(m_list->at(*index)) : std::nullopt;
    selected.emit(id);
    // Only the window that was asked for gets the request's data; the others get an empty one.
    // With no id the current view stays until `closeChild`.
    if (id)
        m_navigator->showView(*id, id == m_request.selectedID ? m_request.tabData : WindowData());
}

} // namespace ruvid::ui
