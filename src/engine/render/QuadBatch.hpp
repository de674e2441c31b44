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

    QuadBatch();

    void begin(platform::Gpu& gpu);
    void add(const std::array<Corner, 4>& corners, const Style& style);
    FrameStatistics finish();

private:
    [[nodiscard]] bool hasRoomFor(const Style& style) const;
    void flush();
    void clear();

    platform::Gpu* m_gpu = nullptr;
    std::vector<platform::Vertex> m_vertices;
    std::vector<Source> m_sources;
    std::vector<ColorMatrix> m_filters;
    FrameStatistics m_statistics;
};

} // namespace ruvid::engine
