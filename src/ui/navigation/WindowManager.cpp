/*
 * Fronts the shared window navigator with static calls and maintains the tab lists of window
 * groups. `showWindow` and `setCurrentWindow` drop a request while `ScaleManager::canNotClick()`
 * holds, but `hideWindow` still works then. Some queries and the hide calls look the navigator up
 * with `find`, so they answer none or do nothing when it does not exist yet.
 */
#include "ui/navigation/WindowManager.hpp"

#include "ui/navigation/WindowNavigator.hpp"
#include "ui/stage/ScaleManager.hpp"

namespace ruvid::ui {

namespace {

WindowNavigator& navigator() {
    return WindowNavigator::instance();
}

} // namespace

void WindowManager::registWindow(WindowType id, ViewContent window, const WindowOptions& options) {
    navigator().registView(id, std::move(window), options.align);
    // The registration must exist before its options can be stored, so `registView` comes first.
    getWindowData(id)->options = options;
}

void WindowManager::unRegisterWindow(WindowType id) {
    navigator().unRegisterView(id);
}

bool WindowManager::hasWindow(WindowType id) {
    return getWindowData(id) != nullptr;
}

ViewData* WindowManager::getWindowData(WindowType id) {
    const auto* windows = SingletonFactory::find<WindowNavigator>();
    return windows ? windows->getViewData(id) : nullptr;
}

Window* WindowManager::getWindow(WindowType id) {
    return hasWindow(id) ? &navigator().getView(id) : nullptr;
}

std::optional<WindowType> WindowManager::currentWindow() {
    const auto* windows = SingletonFactory::find<WindowNavigator>();
    const auto current = windows ? windows->currentView() : std::nullopt;
    return current ? std::optional(current->window()) : std::nullopt;
}

void WindowManager::setCurrentWindow(std::optional<WindowType> id) {
    if (!ScaleManager::canNotClick())
        navigator().setCurrentView(id);
}

void WindowManager::showWindow(WindowType id, WindowData data, bool hideCurrent) {
    if (!ScaleManager::canNotClick())
        navigator().showView(id, std::move(data), hideCurrent);
}

void WindowManager::hideWindow(WindowType id) {
    if (auto* windows = SingletonFactory::find<WindowNavigator>())
        windows->hideView(id);
}

void WindowManager::hideAllWindow() {
    if (auto* windows = SingletonFactory::find<WindowNavigator>())
        windows->hideAllView();
}

// `currentWindow` also names a window that is still loading. In that case nothing is hidden, not
// even an open window beneath it.
void WindowManager::hideCurrentWindow() {
    if (const auto current = currentWindow(); current && isOpen(*current))
        hideWindow(*current);
}

void WindowManager::toggleWindow(WindowType id) {
    navigator().toggleView(id);
}

void WindowManager::setLoadingState(bool loading) {
    navigator().setLoadingState(loading);
}

bool WindowManager::isOpen(WindowType id) {
    return navigator().isOpen(id);
}

bool WindowManager::isActiving(WindowType id) {
    return navigator().isActiving(id);
}

// Rebuilds each group's offered tabs in the order of `fullList`; ids outside a group are ignored
// there. With members A, B, C, of which C is offered, passing A gives A and C when `update` is
// true, but only A when it is false.
void WindowManager::setWindowOpenList(std::span<const WindowType> ids, bool update) {
    for (const auto& data : navigator().map()) {
        if (!data->group)
            continue;
        auto& openList = *data->group->openList;
        // Collected apart from `openList`, because the filter still reads the old list.
        std::vector<WindowType> offered;
        std::ranges::copy_if(data->group->fullList, std::back_inserter(offered), [&](WindowType member) {
            return std::ranges::count(ids, member) > 0 || (update && openList.contains(member));
        });
        openList.assign(std::move(offered));
    }
}

void WindowManager::setWindowOpen(WindowType id, bool open) {
    for (const ViewData* data : navigator().groupsOf(id)) {
        const auto& members = data->group->fullList;
        auto& openList = *data->group->openList;
        if (!open)
            openList.remove(id);
        else if (!openList.contains(id))
            openList.insert(static_cast<int>(std::ranges::find(members, id) - members.begin()), id);
    }
}

// An offered tab takes its whole group down if it is open, and is then withdrawn from the offered
// lists. Otherwise the window is hidden only if it is a group itself or marked `singleShow`; other
// windows are left as they are. Ids that are not registered are skipped.
void WindowManager::closeOpenWindows(std::span<const WindowType> ids) {
    for (const WindowType id : ids) {
        const ViewData* const data = getWindowData(id);
        if (!data)
            continue;

        const auto groups = navigator().groupsOf(id);
        if (!groups.empty() && groups.front()->group->openList->contains(id)) {
            if (isOpen(id))
                navigator().hideView(groups.front()->viewID);
            setWindowOpen(id, false);
        } else if (data->group || data->options.singleShow) {
            hideWindow(id);
        }
    }
}

} // namespace ruvid::ui
