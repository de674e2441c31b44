#pragma once

#include "engine/display/DisplayObject.hpp"
#include "engine/render/QuadRecording.hpp"
#include "engine/render/Texture.hpp"

#include <vector>

namespace ruvid::mine {

/// Lumps of ore strewn over rock. There are thousands in a mine, so they are rows of a table here rather
/// than display objects.
class OreScatter : public DisplayObject {
public:
    OreScatter() { setTouchable(false); }

    /// Adds a lump on top of the others, turned at random, with its middle anywhere in `area`.
    void scatter(const Rect& area, double scale);

    /// Takes the ore of the mine on screen.
    void showOre();

    [[nodiscard]] std::size_t lumpCount() const { return m_lumps.size(); }
    [[nodiscard]] Rect localBounds() const override { return {}; }

protected:
    void draw(engine::Painter& painter) override;

private:
    void drawLumps(engine::Painter& painter) const;

    /// Each leads from the picture, with its middle at the origin, to the rock.
    std::vector<Matrix> m_lumps;
    TexturePtr m_picture;

    /// The lumps as they were last drawn: while the rock lies still they are copied, not worked out again.
    engine::QuadRecording m_drawn;
};

} // namespace ruvid::mine
