/*
 * Creates one named sprite per layer and adds them to the root in enum order, so later layers
 * cover earlier ones.
 */
#include "ui/stage/LayerManager.hpp"

namespace ruvid::ui {

LayerManager::LayerManager() {
    for (std::size_t index = 0; index < names.size(); ++index) {
        m_layers[index] = make<Sprite>();
        m_layers[index]->setName(names[index]);
    }
}

void LayerManager::initialize(Sprite& layerRoot) {
    for (const auto& layer : instance().m_layers)
        layerRoot.addChild(layer);
}

} // namespace ruvid::ui
