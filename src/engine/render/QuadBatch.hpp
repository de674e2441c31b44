#pragma once

#include "engine/render/FrameStatistics.hpp"
#include "platform/graphics/Gpu.hpp"

namespace ruvid::engine {

class TexturePage;

/// Gathers a frame's quads, and draws them in as few calls as the GPU allows: a batch ends only when it has
/// no room for another quad, page or filter.
class QuadBatch {
public:
    /// A corner of a quad: its place in the window, and on its page from 0 to 1.
    struct Corner {
        Point position;
        Point texel;
    };

    struct Style {
        TexturePage* page; ///< Null for a plain fill. It must live to the end of the frame.
        const ColorMatrix* filter;
        Pixel tint;
        bool minified;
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
    std::vector<TexturePage*> m_pages;
    std::vector<ColorMatrix> m_filters;
    std::array<bool, platform::Gpu::maxTextures> m_minified{};
    FrameStatistics m_statistics;
};

} // namespace ruvid::engine
