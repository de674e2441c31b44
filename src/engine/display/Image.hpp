#pragma once

#include "engine/display/Quad.hpp"
#include "engine/render/Texture.hpp"

namespace ruvid::engine {

/// Shows a texture, at first in its own size. Without a texture it shows nothing.
class Image : public Quad {
public:
    explicit Image(TexturePtr texture = nullptr);

    [[nodiscard]] const TexturePtr& texture() const { return m_texture; }

    /// The new picture is stretched to the size of the old one, if there was one, until `readjustSize`.
    void setTexture(TexturePtr texture);

    /// Takes the texture's size as the unscaled size.
    void readjustSize();

    /// An image is sized by its scale.
    void setWidth(double width) override { DisplayObject::setWidth(width); }
    void setHeight(double height) override { DisplayObject::setHeight(height); }

protected:
    void draw(Painter& painter) override;

private:
    TexturePtr m_texture;
};

} // namespace ruvid::engine

namespace ruvid {
using engine::Image;
}
