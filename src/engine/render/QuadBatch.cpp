/*
 * Collects vertices that name their page and filter by a slot number, and hands them to the GPU
 * together with the lists of both. Each add() first makes sure of room, flushing if there is none,
 * and looks up the slots only then, since a flush empties the lists and makes older numbers
 * meaningless. A frame runs from begin() to finish(). A batch that was never begun serves as a
 * recording, which another batch can take in whole.
 */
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
    // An item already in the list takes no new slot, so it fits even when the list is full.
    return slots.size() < limit || std::ranges::find(slots, item) != slots.end();
}

template <typename T>
bool fitAll(const std::vector<T>& slots, const std::vector<T>& items, std::size_t limit) {
    // Counts only what is new. The items are free of duplicates, having been listed by slotOf(),
    // so none is counted twice.
    const auto added = std::ranges::count_if(
        items, [&](const T& item) { return std::ranges::find(slots, item) == slots.end(); });
    return slots.size() + added <= limit;
}

/// For each slot of `items`, and for none (0), the slot that it has in `slots`.
template <typename T, std::size_t limit>
std::array<std::uint8_t, limit + 1> slotsOf(std::vector<T>& slots, const std::vector<T>& items) {
    std::array<std::uint8_t, limit + 1> numbers{};
    for (std::size_t index = 0; index < items.size(); ++index)
        numbers[index + 1] = slotOf(slots, items[index]);
    return numbers;
}

} // namespace

QuadBatch::QuadBatch(std::size_t quads) {
    m_vertices.reserve(4 * quads);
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

void QuadBatch::add(const QuadBatch& recorded, Placement& last) {
    if (!hasRoomFor(recorded))
        flush();

    const Slots slots{slotsOf<Source, Gpu::maxTextures>(m_sources, recorded.m_sources),
                      slotsOf<ColorMatrix, Gpu::maxFilters>(m_filters, recorded.m_filters)};
    // Vertices of the recording carry its own slot numbers. If its page 1 is the third page of
    // this batch, each 1 becomes 3, while 0 stays 0 for none. The result is reused as long as the
    // slots and the number of vertices are the same; other changes to the recording go unnoticed
    // here.
    if (slots != last.slots || last.vertices.size() != recorded.m_vertices.size()) {
        last.slots = slots;
        last.vertices = recorded.m_vertices;
        for (platform::Vertex& vertex : last.vertices) {
            vertex.texture = slots.pages[vertex.texture];
            vertex.filter = slots.filters[vertex.filter];
        }
    }
    m_vertices.insert(m_vertices.end(), last.vertices.begin(), last.vertices.end());
    m_statistics.quads += recorded.m_statistics.quads;
}

FrameStatistics QuadBatch::finish() {
    flush();
    return m_statistics;
}

void QuadBatch::discard() {
    m_statistics = {};
    clear();
}

bool QuadBatch::hasRoomFor(const Style& style) const {
    return m_vertices.size() < 4 * Gpu::maxQuads &&
           (!style.source.page || fits(m_sources, style.source, Gpu::maxTextures)) &&
           (!style.filter || fits(m_filters, *style.filter, Gpu::maxFilters));
}

bool QuadBatch::hasRoomFor(const QuadBatch& recorded) const {
    // A recording is never split. After a flush it fits into the empty batch, because it was
    // gathered under the same limits.
    return m_vertices.size() + recorded.m_vertices.size() <= 4 * Gpu::maxQuads &&
           fitAll(m_sources, recorded.m_sources, Gpu::maxTextures) &&
           fitAll(m_filters, recorded.m_filters, Gpu::maxFilters);
}

void QuadBatch::flush() {
    if (m_vertices.empty())
        return;
    // Without a GPU there is nowhere to draw to, so a full recording fails here instead of losing
    // quads.
    if (!m_gpu)
        throw std::length_error("A recording of quads has no room for more");

    std::array<const platform::GpuTexture*, Gpu::maxTextures> textures{};
    // Every page is uploaded before the results are looked at, so one that is not ready does not
    // hold back the request for the others.
    std::ranges::transform(m_sources, textures.begin(), [this](const Source& source) {
        return source.page->upload(*m_gpu, source.level);
    });
    const auto used = std::span(textures).first(m_sources.size());
    if (std::ranges::find(used, nullptr) != used.end()) {
        ++m_statistics.drawsLeftOut;
    } else {
        m_gpu->draw({m_vertices, used, m_filters});
        ++m_statistics.drawCalls;
    }
    // The batch is emptied even if its draw was left out, so that the next quads have room.
    clear();
}

void QuadBatch::clear() {
    // Clearing a vector keeps its capacity, so later frames fill the same memory.
    m_vertices.clear();
    m_sources.clear();
    m_filters.clear();
}

} // namespace ruvid::engine
