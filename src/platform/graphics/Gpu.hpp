#pragma once

#include "platform/graphics/Bitmap.hpp"
#include "platform/graphics/ColorMatrix.hpp"

#include <memory>

namespace ruvid::platform {

class Gpu;

/// A picture in the GPU's memory, freed with this object. It may outlive its GPU.
class GpuTexture {
public:
    /// Its pixels are undefined until they are written.
    GpuTexture(Gpu& gpu, int width, int height);
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    /// True once the graphics context has gone, and the picture with it.
    [[nodiscard]] bool isLost() const { return m_context.expired(); }

    /// Uploads whole rows, the first of them to `top`.
    void write(std::span<const Pixel> rows, int top);

private:
    friend class Gpu;

    std::weak_ptr<const void> m_context;
    unsigned m_name = 0;
    int m_width;
    int m_height;

    /// With any padding, which repeats the last column and row.
    int m_storedWidth;
    int m_storedHeight;
};

struct Vertex {
    float x, y; ///< In the window's pixels, from the top left.
    float u, v; ///< In the texture's pixels.
    Pixel tint;
    std::uint8_t texture; ///< 0 for none, else 1 + the index in the batch.
    std::uint8_t filter;  ///< Likewise.
};

/// All that the game asks of OpenGL ES 2: drawing batches of tinted, filtered and textured quads.
class Gpu {
public:
    static constexpr std::size_t maxQuads = 8192;
    static constexpr std::size_t maxTextures = 8;
    static constexpr std::size_t maxFilters = 8;

    /// What one draw call draws. A quad's four vertices go round it.
    struct Batch {
        std::span<const Vertex> vertices;
        std::span<const GpuTexture* const> textures;
        std::span<const ColorMatrix> filters;
    };

    /// Takes over the current graphics context.
    Gpu();
    ~Gpu();

    /// Clears a window of `size` pixels to black.
    void beginFrame(Size size);
    void draw(const Batch& batch);

    /// Fills `target`, which is half the size of `source` rounded up, with the mean of each square of four of
    /// its texels. Costs a draw call, and none of the processor's time. False where the GPU cannot draw into
    /// a texture.
    bool halve(const GpuTexture& source, const GpuTexture& target);

    /// What has been drawn since `beginFrame`.
    [[nodiscard]] Bitmap readPixels() const;

    /// Whether the processor draws, and keeps the textures in the program's own memory.
    [[nodiscard]] bool isSoftware() const;

private:
    friend class GpuTexture;
    struct Context;

    /// The software renderer compiles what each kind of draw needs when it is first asked to, some 5 ms,
    /// which would otherwise fall in the first frames that show pictures.
    void compileAhead();

    std::shared_ptr<Context> m_context;
    GpuTexture m_blank; ///< For the texture units that a batch leaves unused.
};

} // namespace ruvid::platform
