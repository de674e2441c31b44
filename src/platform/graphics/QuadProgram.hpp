#pragma once

#include "platform/graphics/Gpu.hpp"

namespace ruvid::platform {

/// The one shader, which draws a batch of quads. It stays in use for as long as its graphics context lives.
class QuadProgram {
public:
    /// The vertex buffer must be bound. Throws `std::runtime_error` with the compiler's message.
    explicit QuadProgram(bool isSoftware);

    void setFrameSize(Size size) const;
    void setTextureSize(std::size_t unit, Size size) const;
    void setFilters(std::span<const ColorMatrix> filters) const;

private:
    int m_pixelSize;
    int m_filters;
    std::array<int, Gpu::maxTextures> m_texelSizes{};
};

} // namespace ruvid::platform
