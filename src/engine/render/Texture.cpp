/*
 * Makes textures as views of shared pages: a picture from a file or bitmap covers a page of its
 * own, while a region shares the page and scale of its parent.
 */
#include "engine/render/Texture.hpp"

namespace ruvid::engine {

namespace {

// Region and frame are both the full page, so nothing counts as trimmed. At a scale of 0.5, a page
// 100 pixels wide gives a texture 200 wide.
TexturePtr wholePage(const std::shared_ptr<TexturePage>& page, double scale = 1) {
    return std::make_shared<Texture>(page, Rect(page->size()), Rect(page->size()), page->id(), scale);
}

} // namespace

TexturePtr Texture::fromFile(ByteView file, std::string id, double scale) {
    return wholePage(std::make_shared<TexturePage>(file, std::move(id)), scale);
}

TexturePtr Texture::fromFile(Bytes&& file, std::string id, double scale) {
    return wholePage(std::make_shared<TexturePage>(std::move(file), std::move(id)), scale);
}

TexturePtr Texture::fromBitmap(Bitmap bitmap, std::string id) {
    return wholePage(std::make_shared<TexturePage>(std::move(bitmap), std::move(id)));
}

TexturePtr Texture::fromRegion(const Texture& parent, const Rect& region, std::optional<Rect> frame,
                               std::string id) {
    // Stored regions are measured from the page's corner: one at (10, 5) of a parent at (100, 50)
    // is kept at (110, 55).
    return std::make_shared<Texture>(parent.m_page, region.translated(parent.m_region.origin()),
                                     frame.value_or(Rect(region.size())), std::move(id), parent.m_scale);
}

Texture::Texture(std::shared_ptr<TexturePage> page, const Rect& region, const Rect& frame, std::string id,
                 double scale)
    : m_page(std::move(page)), m_region(region), m_frame(frame), m_id(std::move(id)), m_scale(scale) {}

} // namespace ruvid::engine
