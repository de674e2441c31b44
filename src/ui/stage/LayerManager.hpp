#pragma once

#include "engine/display/Sprite.hpp"
#include "platform/core/SingletonFactory.hpp"

#include <array>

namespace ruvid::ui {

/// The six layers in which everything that is shown lives.
class LayerManager final : public Singleton<LayerManager> {
public:
    /// From the bottom up.
    enum class Layer {
        LAYER_NAME_BG,
        LAYER_NAME_SCREEN,
        LAYER_NAME_UI,
        LAYER_NAME_WINDOW, ///< Windows and alert boxes.
        LAYER_NAME_TOP,    ///< Loading views and the tutorial.
        LAYER_NAME_TIP,    ///< Tips and bubbles.
    };
    using enum Layer;

    LayerManager();

    static void initialize(Sprite& layerRoot);

    static Sprite& getLayer(Layer layer) { return *instance().m_layers[static_cast<std::size_t>(layer)]; }

    /// Puts `target` on top of the layer, also when it is in it already.
    static void addToLayer(DisplayObject& target, Layer layer) { getLayer(layer).addChild(target); }

    /// Does nothing when `target` is not in that layer.
    static void removeFromLayer(DisplayObject& target, Layer layer) { getLayer(layer).removeChild(target); }

    static void showLayer(Layer layer) { getLayer(layer).setVisible(true); }
    static void hideLayer(Layer layer) { getLayer(layer).setVisible(false); }

private:
    static constexpr std::array names{"background", "screen", "ui", "window", "top", "tip"};

    std::array<std::shared_ptr<Sprite>, names.size()> m_layers;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::LayerManager;
}
