#pragma once

#include "engine/render/FrameStatistics.hpp"
#include "platform/graphics/Gpu.hpp"

namespace ruvid::engine {

class TexturePage;

/// Gathers a frame's quads, and draws them in as few calls as the GPU allows: a batch ends only when it has
/// no room for another quad, page or filter.
class QuadBatch {
public:
    /// A corner of a quad: its place in the window, and in the pixels of its source.
    struct Corner {
        Point position;
        Point texel;
    };

    /// A level of a page, which must live to the end of the frame; no page for a plain fill.
    struct Source {
        TexturePage* page = nullptr;
        int level = 0;

        bool operator==(const Source&) const = default;
    };

    struct Style {
        Source source;
        const ColorMatrix* filter;
        Pixel tint;
    };

    /// Makes room for `quads` at once.
    explicit QuadBatch(std::size_t quads = platform::Gpu::maxQuads);

    void begin(platform::Gpu& gpu);
    void add(const std::array<Corner, 4>& corners, const Style& style);

    /// For each page and filter of a recording, its slot in the batch that it was added to.
    struct Slots {
        std::array<std::uint8_t, platform::Gpu::maxTextures + 1> pages{};
        std::array<std::uint8_t, platform::Gpu::maxFilters + 1> filters{};

        bool operator==(const Slots&) const = default;
    };

    /// The vertices of a recording as they were last added to a batch, with the slots that they had there.
    /// In a frame like the last they are the same again, and are copied as they are.
    struct Placement {
        std::vector<platform::Vertex> vertices;
        Slots slots;
    };

    /// Adds what `recorded` has gathered without ever being begun or drawn, as it was added there. `last`
    /// must be empty after a change to `recorded`.
    void add(const QuadBatch& recorded, Placement& last);

    FrameStatistics finish();

    /// Forgets what has been added, and keeps the memory for more.
    void discard();

private:
    [[nodiscard]] bool hasRoomFor(const Style& style) const;
    [[nodiscard]] bool hasRoomFor(const QuadBatch& recorded) const;
    void flush();
    void clear();

    platform::Gpu* m_gpu = nullptr;
    std::vector<platform::Vertex> m_vertices;
    std::vector<Source> m_sources;
    std::vector<ColorMatrix> m_filters;
    FrameStatistics m_statistics;
};

} // namespace ruvid::engine
