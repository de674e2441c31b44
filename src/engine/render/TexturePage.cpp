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
    return m_bitmap;
}

void TexturePage::unload() {
    m_gpuTexture.reset();
}

void TexturePage::reload() {
    if (auto& window = platform::AppWindow::instance(); window.isOpen())
        upload(window.gpu());
}

bool TexturePage::isOnGpu() const {
    return m_gpuTexture && !m_gpuTexture->isLost();
}

platform::GpuTexture& TexturePage::upload(platform::Gpu& gpu) {
    if (!isOnGpu()) {
        m_gpuTexture = m_file.empty() ? std::make_unique<platform::GpuTexture>(gpu, m_bitmap)
                                      : std::make_unique<platform::GpuTexture>(gpu, decode());
    } else if (!m_changed.isEmpty()) {
        m_gpuTexture->update(m_bitmap, static_cast<int>(m_changed.y),
                             static_cast<int>(std::ceil(m_changed.bottom())));
    }
    m_changed = {};
    return *m_gpuTexture;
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
