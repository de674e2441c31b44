/*
 * Keeps overlay elements in a map by id, places them on the UI layer and hands each to
 * `ResizeManager` for alignment. `setShown` later walks the same map to switch visibility, while
 * web pages go through `WindowManager` instead.
 */
#include "ui/navigation/UIFaceManager.hpp"

#include "ui/navigation/ScreenManager.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/stage/LayerManager.hpp"
#include "ui/stage/ResizeManager.hpp"
#include "ui/windows/Window.hpp"

namespace ruvid::ui {

void UIFaceManager::addUIElement(int id, std::shared_ptr<DisplayObject> element, Align align, Point offset,
                                 bool separateElement) {
    // The map shares ownership, so `element` is copied here and remains usable below.
    if (!instance().m_elements.try_emplace(id, element, separateElement).second)
        return;

    Sprite& layer = LayerManager::getLayer(LayerManager::LAYER_NAME_UI);
    // A window goes through its own `show`; a plain element is added to the layer directly.
    if (auto* window = dynamic_cast<IGWindow*>(element.get())) {
        window->show(layer);
    } else {
        if (const auto* container = dynamic_cast<const Sprite*>(element.get()))
            validateControlsOf(*container);
        layer.addChild(element);
    }
    ResizeManager::add(*element, align, offset);
}

DisplayObject* UIFaceManager::getUIElement(int id) {
    const auto& elements = instance().m_elements;
    const auto found = elements.find(id);
    return found != elements.end() ? found->second.content.get() : nullptr;
}

void UIFaceManager::reset() {
    instance().chatOpening = true;
    instance().chatAvailable = false;
}

void UIFaceManager::showWebPage(std::string url, bool showCloseBtn, Callback<> onClose,
                                Callback<void(const std::string&)> onLocationChange) {
    WindowManager::showWindow(
        WindowType::WINDOW_WEB_PAGE,
        WebPageData{std::move(url), showCloseBtn, std::move(onClose), std::move(onLocationChange)});
}

// An empty optional equals no screen, so this is false before a screen is requested. It is already
// true while the game world is still loading.
bool UIFaceManager::showFaceByScreen() {
    return ScreenManager::currentScreen() == ScreenType::GAMEWORLD_SCREEN;
}

void UIFaceManager::setShown(bool shown) {
    m_shown = shown;
    for (const auto& [id, element] : m_elements)
        if (!element.separate)
            element.content->setVisible(shown);
}

} // namespace ruvid::ui
