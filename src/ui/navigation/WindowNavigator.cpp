/*
 * Turns a request for a window into one for the first group that holds it, hands over the data,
 * and leaves the showing to `ViewNavigator`. The open and close hooks then tell the listeners and
 * place the blocker anew. `m_modal` remembers the window that the blocker belongs to, so that a
 * touch on it knows what to hide.
 */
#include "ui/navigation/WindowNavigator.hpp"

#include "framework/events/NResponder.hpp"
#include "framework/log/Log.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/stage/LayerManager.hpp"
#include "ui/stage/StageManager.hpp"
#include "ui/windows/WindowLoader.hpp"

namespace ruvid::ui {

WindowNavigator::WindowNavigator()
    : ViewNavigator(LayerManager::getLayer(LayerManager::LAYER_NAME_WINDOW), make<WindowLoader>()),
      m_blocker(StageManager::createStageModalBlocker({this, &WindowNavigator::onBlockerTouched})) {
    setContentScaleFactor(designSize.scaleToFit(StageManager::stageLayoutSize()));
}

void WindowNavigator::setCurrentView(std::optional<ViewId> id) {
    const std::vector<ViewData*> groups = id ? groupsOf(id->window()) : std::vector<ViewData*>();
    const std::optional<ViewId> real = groups.empty() ? id : groups.front()->viewID;
    Log::log(this, "打开窗口 ID:", id.value_or(-1).value, "|RealID:", real.value_or(-1).value);

    if (ViewData* const window = real ? getViewData(*real) : nullptr) {
        if (window->group) {
            // A group reached through a member gets that member and its registered data. One asked
            // for by its own id gets an empty `WindowGroupData`, which replaces what an earlier
            // request left there.
            window->vars.data =
                real == id ? WindowGroupData() : WindowGroupData{id->window(), registration(*id).vars.data};
        }
        // This must return before the single-show step below, which could hide the very window
        // that takes the data.
        if (isOpen(*real))
            return WindowData(window->vars.data).deliverTo(getView(*real));
    }

    if (const auto current = currentView(); current && registration(*current).options.singleShow)
        hideAllView();
    ViewNavigator::setCurrentView(real);
}

std::vector<ViewData*> WindowNavigator::groupsOf(WindowType member) const {
    std::vector<ViewData*> groups;
    for (const auto& data : map())
        if (data->group && std::ranges::count(data->group->fullList, member) > 0)
            groups.push_back(data.get());
    return groups;
}

void WindowNavigator::onViewOpen(Window& window) {
    // Listeners run first, so the blocker is placed by the windows that are active once they are
    // done.
    NResponder::dispatch(WindowManager::ON_WINDOW_OPEN, window.windowID().window());
    placeBlocker();
    Log::log(this, "打开窗口完成 ID:", window.windowID().value);
}

void WindowNavigator::onViewClose(Window& window) {
    placeBlocker();
    NResponder::dispatch(WindowManager::ON_WINDOW_CLOSE, window.windowID().window());
    Log::log(this, "窗口关闭完成 ID:", window.windowID().value);
}

void WindowNavigator::placeBlocker() {
    // Taken out before the index is read, or it could count itself. With the window at index 2,
    // the blocker takes 2 and the window moves to 3, directly above it.
    m_blocker->removeFromParent();
    const std::vector<ViewId> active = activeViews();
    const auto modal = std::ranges::find_if(active.rbegin(), active.rend(),
                                            [this](ViewId id) { return registration(id).options.hasModal; });
    m_modal = modal == active.rend() ? std::nullopt : std::optional(*modal);
    if (m_modal)
        container().addChildAt(m_blocker, container().childIndex(getView(*m_modal)).value_or(0));
}

void WindowNavigator::onBlockerTouched() {
    if (const ViewData* window = m_modal ? getViewData(*m_modal) : nullptr;
        window && window->options.modalAutoHide)
        hideView(window->viewID);
}

} // namespace ruvid::ui
