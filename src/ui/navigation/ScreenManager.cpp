/*
 * Forwards the static screen calls to one shared navigator on the screen layer, turning a
 * `ScreenType` into a `ViewId` on the way in and back on the way out. A request runs through the
 * navigator's `setCurrentView`, which restarts an opening that has not finished. Once the screen
 * has opened, `onViewOpen` announces it.
 */
#include "ui/navigation/ScreenManager.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/log/Log.hpp"
#include "ui/navigation/ViewNavigator.hpp"
#include "ui/stage/LayerManager.hpp"
#include "ui/windows/Screen.hpp"
#include "ui/windows/WindowLoader.hpp"

namespace ruvid::ui {

namespace {

class ScreenNavigator final : public ViewNavigator {
public:
    ScreenNavigator()
        : ViewNavigator(LayerManager::getLayer(LayerManager::LAYER_NAME_SCREEN), make<WindowLoader>()) {}

    // Dropping an unfinished entry first lets a screen that is still loading be requested again,
    // which the base would ignore as already active. An open entry survives `resetActiving`, so
    // the base still returns early for it. `showView` also lands here for a screen that is not
    // open, because the method is virtual.
    void setCurrentView(std::optional<ViewId> id) override {
        Log::log(this, "开始进入场景:", id.value_or(-1).value);
        if (id)
            resetActiving(*id);
        ViewNavigator::setCurrentView(id);
    }

private:
    void onViewOpen(Window& screen) override {
        NResponder::dispatch(ApplicationCMD::SCREEN_ENTER, screen.windowID().screen());
        Log::log(this, "进入场景完成:", screen.windowID().value);
    }
};

ScreenNavigator& navigator() {
    return SingletonFactory::get<ScreenNavigator>();
}

std::optional<ScreenType> asScreen(std::optional<ViewId> id) {
    return id ? std::optional(id->screen()) : std::nullopt;
}

} // namespace

void ScreenManager::registScreen(ScreenType id, ViewContent screen) {
    navigator().registView(id, std::move(screen));
}

void ScreenManager::unRegisterScene(ScreenType id) {
    navigator().unRegisterView(id);
}

bool ScreenManager::hasScene(ScreenType id) {
    return navigator().hasView(id);
}

// An id that is not registered throws from `getView`; the null result is left for a registered
// view of another class.
Screen* ScreenManager::getScene(ScreenType id) {
    return dynamic_cast<Screen*>(&navigator().getView(id));
}

std::optional<ScreenType> ScreenManager::currentScreen() {
    return asScreen(navigator().currentView());
}

std::optional<ScreenType> ScreenManager::previousScreen() {
    return asScreen(navigator().previousView());
}

void ScreenManager::setCurrentScreen(std::optional<ScreenType> id) {
    navigator().setCurrentView(id);
}

void ScreenManager::showScreen(ScreenType id, WindowData data) {
    navigator().showView(id, std::move(data));
}

void ScreenManager::hideScreen(ScreenType id) {
    navigator().hideView(id);
}

bool ScreenManager::loadingState() {
    return navigator().loadingState();
}

void ScreenManager::setLoadingState(bool loading) {
    navigator().setLoadingState(loading);
}

void ScreenManager::hideLoading() {
    navigator().hideLoading();
}

bool ScreenManager::isOpen(ScreenType id) {
    return navigator().isOpen(id);
}

bool ScreenManager::isActiving(ScreenType id) {
    return navigator().isActiving(id);
}

} // namespace ruvid::ui
