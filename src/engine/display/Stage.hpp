#pragma once

#include "engine/display/Sprite.hpp"

namespace ruvid::engine {

/// The root of a display tree. Its coordinates, `stageSize` across, are stretched over its viewport on the
/// screen; both are the whole screen until they are set.
class Stage final : public Sprite {
public:
    explicit Stage(Size screenSize);
    ~Stage() override;

    [[nodiscard]] Size stageSize() const { return m_stageSize; }
    void setStageSize(Size size) { m_stageSize = size; }

    [[nodiscard]] const Rect& viewport() const { return m_viewport; }
    void setViewport(const Rect& viewport) { m_viewport = viewport; }

    /// From stage coordinates to the screen's.
    [[nodiscard]] Matrix toScreen() const { return Matrix::mapping(Rect(m_stageSize), m_viewport); }

    /// The screen has another size.
    Signal<> resized;

    /// For each object of a subtree that reaches the stage, before the object hears of it itself.
    Signal<DisplayObject&> objectAdded;

private:
    /// Objects that outlive the stage must forget it. Nobody is told, since the game is ending.
    static void detach(DisplayObject& object);

    Size m_stageSize;
    Rect m_viewport;
};

} // namespace ruvid::engine

namespace ruvid {
using engine::Stage;
}
