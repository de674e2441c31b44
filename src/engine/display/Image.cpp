/*
 * Draws a texture over the quad's rectangle, tinted with its colour. The rectangle takes a
 * texture's size by itself only while its own is zero, so later textures are stretched into it.
 */
#include "engine/display/Image.hpp"

#include "engine/render/Painter.hpp"

namespace ruvid::engine {

Image::Image(TexturePtr texture) : Quad(Size()) {
    setTexture(std::move(texture));
}

void Image::setTexture(TexturePtr texture) {
    m_texture = std::move(texture);
    if (Quad::localBounds().size() == Size())
        readjustSize();
}

void Image::readjustSize() {
    setLocalSize(m_texture ? m_texture->size() : Size());
}

void Image::draw(Painter& painter) {
    if (m_texture)
        painter.drawTexture(*m_texture, Quad::localBounds(), color());
}

} // namespace ruvid::engine
