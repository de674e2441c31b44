/*
 * Shows a loading spinner in its own container or the top layer. initialize adds the blocker once,
 * and onOpen adds the pictures above it as soon as the global group is loaded.
 */
#include "ui/windows/WindowLoader.hpp"

#include "ui/resources/ResourceManager.hpp"
#include "ui/stage/LayerManager.hpp"
#include "ui/stage/StageManager.hpp"

namespace ruvid::ui {

namespace {

constexpr double spinnerFrameRate = 12;

} // namespace

WindowLoader::WindowLoader(bool hasBlock, Sprite* container)
    : m_hasBlock(hasBlock), m_container(container ? shared(*container) : nullptr) {}

void WindowLoader::show(Sprite&, ViewVars vars, Listener onOpened, Listener onClosed) {
    Window::show(home(), std::move(vars), std::move(onOpened), std::move(onClosed));
}

void WindowLoader::initialize() {
    if (m_hasBlock)
        addChild(StageManager::createStageModalBlocker({}, 0x000000, 0));
}

void WindowLoader::onOpen() {
    // The first screen opens before the global pictures are there, and goes without a spinner.
    const auto global = ResourceManager::getTextureResource("global");
    // Runs at every show, so a loader first shown too early gets its spinner at a later one, and
    // the flag keeps a second from being added.
    if (m_hasSpinner || !global || !global->isLoaded())
        return;

    m_hasSpinner = true;
    auto& plate = addChild(global->createImage("loadingBg"));
    auto& spinner = addChild(global->createMovieClip("Loading", spinnerFrameRate));
    if (m_hasBlock) {
        StageManager::centerInLayout(plate);
        StageManager::centerInLayout(spinner);
    }
}

Sprite& WindowLoader::home() const {
    // A container that is gone gives way to the top layer.
    const auto container = m_container.lock();
    return container ? *container : LayerManager::getLayer(LayerManager::LAYER_NAME_TOP);
}

} // namespace ruvid::ui
