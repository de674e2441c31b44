#include "engine/render/TexturePage.hpp"

#include "platform/core/Diagnostics.hpp"
#include "platform/graphics/AppWindow.hpp"
#include "platform/graphics/Gpu.hpp"

#include <fmt/format.h>

namespace ruvid::engine {

TexturePage::TexturePage(ByteView file, std::string id)
    : m_id(std::move(id)), m_size(Bitmap::measure(file)), m_file(file.begin(), file.end()) {}

TexturePage::TexturePage(Bitmap bitmap, std::string id)
    : m_id(std::move(id)), m_size(bitmap.size()), m_bitmap(std::move(bitmap)) {}

TexturePage::~TexturePage() = default;

Bitmap& TexturePage::edit(const Rect& area) {
    m_changed = (m_changed.isEmpty() ? area : m_changed.united(area)).intersection(Rect(m_size));
    m_edited = true;
    return m_bitmap;
}

void TexturePage::unload() {
    m_gpuTextures = {};
}

void TexturePage::reload() {
    if (auto& window = platform::AppWindow::instance(); window.isOpen())
        upload(window.gpu());
}

void TexturePage::restore() {
    if (const auto& texture = m_gpuTextures.front(); texture && texture->isLost())
        reload();
}

bool TexturePage::isOnGpu() const {
    return std::ranges::any_of(m_gpuTextures,
                               [](const auto& texture) { return texture && !texture->isLost(); });
}

platform::GpuTexture& TexturePage::upload(platform::Gpu& gpu, int level) {
    auto& texture = m_gpuTextures.at(level);
    if (!texture || texture->isLost()) {
        Bitmap pixels = m_file.empty() ? m_bitmap : decode();
        for (int halvings = 0; halvings < level; ++halvings)
            pixels = pixels.halved();
        texture = std::make_unique<platform::GpuTexture>(gpu, pixels);
    } else if (level == 0 && !m_changed.isEmpty()) {
        texture->update(m_bitmap, static_cast<int>(m_changed.y),
                        static_cast<int>(std::ceil(m_changed.bottom())));
    }
    if (level == 0)
        m_changed = {};
    return *texture;
}

Bitmap TexturePage::decode() const {
    try {
        return m_file.empty() ? m_bitmap : Bitmap::decode(m_file);
    } catch (const platform::PictureError& error) {
        platform::Diagnostics::problem(fmt::format("Cannot decode the picture {}: {}", m_id, error.what()));
        return {1, 1};
    }
}

} // namespace ruvid::engine
