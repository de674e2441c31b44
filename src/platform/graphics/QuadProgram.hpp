#pragma once

#include "platform/graphics/Gpu.hpp"

namespace ruvid::platform {

/// The shader that draws a batch of quads. It is built for a number of textures, and with or without colour
/// filters, so that a plain batch does not pay for a rich one. It goes with its graphics context.
class QuadProgram {
public:
    /// Throws `std::runtime_error` with the compiler's message.
    QuadProgram(std::size_t textures, bool filtered);

    /// Tells the GPU how the bound buffer's vertices are laid out, which is the same for all programs.
    static void describeVertices();

    void use(Size frameSize, std::span<const ColorMatrix> filters) const;

private:
    unsigned m_name;
    int m_pixelSize;
    int m_filters;
};

} // namespace ruvid::platform
