#include "engine/render/QuadBatch.hpp"

#include "engine/render/TexturePage.hpp"

namespace ruvid::engine {

using platform::Gpu;

namespace {

/// The number by which a vertex names `item`, which joins the list if it is new: 1 for the first.
template <typename T>
std::uint8_t slotOf(std::vector<T>& slots, const T& item) {
    const auto index = std::ranges::find(slots, item) - slots.begin();
    if (index == std::ssize(slots))
        slots.push_back(item);
    return static_cast<std::uint8_t>(index + 1);
}

template <typename T>
bool fits(const std::vector<T>& slots, const T& item, std::size_t limit) {
    return slots.size() < limit || std::ranges::find(slots, item) != slots.end();
}

} // namespace

QuadBatch::QuadBatch() {
    m_vertices.reserve(4 * Gpu::maxQuads);
    m_sources.reserve(Gpu::maxTextures);
    m_filters.reserve(Gpu::maxFilters);
}

void QuadBatch::begin(Gpu& gpu) {
    m_gpu = &gpu;
    m_statistics = {};
    clear();
}

void QuadBatch::add(const std::array<Corner, 4>& corners, const Style& style) {
    if (!hasRoomFor(style))
        flush();

    const std::uint8_t page = style.source.page ? slotOf(m_sources, style.source) : 0;
    const std::uint8_t filter = style.filter ? slotOf(m_filters, *style.filter) : 0;
    for (const auto& [position, texel] : corners)
        m_vertices.push_back({static_cast<float>(position.x), static_cast<float>(position.y),
                              static_cast<float>(texel.x), static_cast<float>(texel.y), style.tint, page,
                              filter});
    ++m_statistics.quads;
}

FrameStatistics QuadBatch::finish() {
    flush();
    return m_statistics;
}

bool QuadBatch::hasRoomFor(const Style& style) const {
    return m_vertices.size() < 4 * Gpu::maxQuads &&
           (!style.source.page || fits(m_sources, style.source, Gpu::maxTextures)) &&
           (!style.filter || fits(m_filters, *style.filter, Gpu::maxFilters));
}

void QuadBatch::flush() {
    if (m_vertices.empty())
        return;

    std::array<const platform::GpuTexture*, Gpu::maxTextures> textures{};
    std::ranges::transform(m_sources, textures.begin(), [this](const Source& source) {
        return &source.page->upload(*m_gpu, source.level);
    });
    m_gpu->draw({m_vertices, std::span(textures).first(m_sources.size()), m_filters});
    ++m_statistics.drawCalls;
    clear();
}

void QuadBatch::clear() {
    m_vertices.clear();
    m_sources.clear();
    m_filters.clear();
}

} // namespace ruvid::engine
