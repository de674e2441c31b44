/*
 * Sends quads to OpenGL ES in batches, through one shader program, one index buffer filled at the
 * start and one vertex buffer refilled by each draw. The buffers, blending and clear colour are
 * set once and then relied on, so code that changes such state has to put it back, as halving
 * does. A frame begins with its size, which the context keeps for halving to return to and for
 * reading pixels back. Textures hold the context weakly, and on the software renderer are stored
 * slightly larger than asked.
 */
#include "platform/graphics/Gpu.hpp"

#include "platform/graphics/QuadProgram.hpp"

#include <GLES2/gl2.h>

#include <bit>

namespace ruvid::platform {

namespace {

// Two triangles that share the diagonal from the first corner to the third, which is why a quad's
// vertices must go round it.
constexpr std::array<std::uint16_t, 6> quadIndices{0, 1, 2, 0, 2, 3};

void bindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
}

// The highest index is 4 * 8191 + 3 = 32767, which fits the 16 bits that the draw call reads; more
// than 16384 quads would wrap around.
void uploadIndices() {
    std::vector<std::uint16_t> indices;
    indices.reserve(Gpu::maxQuads * quadIndices.size());
    for (std::size_t quad = 0; quad < Gpu::maxQuads; ++quad)
        for (const std::uint16_t index : quadIndices)
            indices.push_back(static_cast<std::uint16_t>(4 * quad + index));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

bool isSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && std::string_view(name).starts_with("llvmpipe");
}

/// The software renderer stalls for a third of a second to compile the shader anew for each mix of textures
/// whose sides are and are not powers of two. So there, none are.
int storedLength(int length, bool isSoftware) {
    // One step is not always enough: 64 becomes 65, but 1 passes through 2, also a power of two,
    // and ends at 3.
    while (isSoftware && std::has_single_bit(static_cast<unsigned>(length)))
        ++length;
    return length;
}

void writeArea(int left, int top, int width, std::span<const Pixel> pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, width, static_cast<int>(pixels.size()) / width, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.data());
}

// OpenGL ES 2 uploads only tightly packed rows, so a column has to be gathered from its rows
// first.
std::vector<Pixel> lastColumn(std::span<const Pixel> rows, std::size_t width) {
    std::vector<Pixel> column(rows.size() / width);
    for (std::size_t y = 0; y < column.size(); ++y)
        column[y] = rows[y * width + width - 1];
    return column;
}

QuadProgram prepareContext(bool isSoftware) {
    bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    uploadIndices();
    bindNewBuffer(GL_ARRAY_BUFFER);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // Colours are expected already multiplied by their alpha: half-transparent red is (128, 0, 0,
    // 128).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    return QuadProgram(isSoftware);
}

} // namespace

// The members initialise in this order, and the program needs to know the renderer.
struct Gpu::Context {
    bool isSoftware = isSoftwareRenderer();
    QuadProgram program = prepareContext(isSoftware);
    Size frameSize;
};

// The blank texture reads the context as it is built, so the context must be declared first. It is
// also destroyed last, so the blank texture can still free its name.
Gpu::Gpu() : m_context(std::make_shared<Context>()), m_blank(*this, 1, 1) {
    if (m_context->isSoftware)
        compileAhead();
}

void Gpu::compileAhead() {
    // A quad of no size, which draws nothing, and the halving of a texture, which draws into another.
    const std::array<Vertex, 4> quad{};
    draw({quad, {}, {}});
    const GpuTexture half(*this, 1, 1);
    halve(m_blank, half);
}

Gpu::~Gpu() = default;

bool Gpu::isSoftware() const {
    return m_context->isSoftware;
}

void Gpu::beginFrame(Size size) {
    m_context->frameSize = size;
    m_context->program.setFrameSize(size);
    glViewport(0, 0, static_cast<GLsizei>(size.width), static_cast<GLsizei>(size.height));
    glClear(GL_COLOR_BUFFER_BIT);
}

// Binds all units anew, because creating or writing a texture binds it to whichever unit is
// active. This also unbinds the target of a halving, which must not be sampled while it is drawn
// into. A batch may hold at most `maxQuads` quads, as the index buffer ends there.
void Gpu::draw(const Batch& batch) {
    m_context->program.setFilters(batch.filters);
    for (GLenum unit = 0; unit < maxTextures; ++unit) {
        const GpuTexture& texture = unit < batch.textures.size() ? *batch.textures[unit] : m_blank;
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, texture.m_name);
        m_context->program.setTextureSize(unit, {texture.m_storedWidth, texture.m_storedHeight});
    }
    glBufferData(GL_ARRAY_BUFFER, batch.vertices.size_bytes(), batch.vertices.data(), GL_STREAM_DRAW);
    const auto indices = static_cast<GLsizei>(batch.vertices.size() / 4 * quadIndices.size());
    glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_SHORT, nullptr);
}

bool Gpu::halve(const GpuTexture& source, const GpuTexture& target) {
    GLuint frame = 0;
    glGenFramebuffers(1, &frame);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.m_name, 0);
    const bool drawable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (drawable) {
        // Sampled between four texels, the filter takes a quarter of each. The padding takes the last column
        // or row, so that it repeats what the texture ends with.
        struct Span {
            float from, to, sourceFrom, sourceTo;
        };
        const auto spans = [](int length, int stored) {
            const auto end = static_cast<float>(length);
            // A target of 64 stored as 65 gives 0 to 64 sampling 0 to 128, then 64 to 65 sampling
            // 127 throughout. The last real pixel, centred at 63.5, samples 127 too, so the
            // padding matches it.
            std::vector<Span> result{{0, end, 0, 2 * end}};
            if (stored > length)
                result.push_back({end, static_cast<float>(stored), 2 * end - 1, 2 * end - 1});
            return result;
        };
        // The frame's rows run from its top, and the texture's from its first row, which is the bottom.
        const auto height = static_cast<float>(target.m_storedHeight);
        std::vector<Vertex> vertices;
        for (const Span& across : spans(target.m_width, target.m_storedWidth)) {
            for (const Span& down : spans(target.m_height, target.m_storedHeight)) {
                const auto corner = [&](float x, float u, float y, float v) {
                    vertices.push_back({x, height - y, u, v, Pixel::of(0xFFFFFF), 1, 0});
                };
                corner(across.from, across.sourceFrom, down.from, down.sourceFrom);
                corner(across.to, across.sourceTo, down.from, down.sourceFrom);
                corner(across.to, across.sourceTo, down.to, down.sourceTo);
                corner(across.from, across.sourceFrom, down.to, down.sourceTo);
            }
        }
        const Size size{target.m_storedWidth, target.m_storedHeight};
        m_context->program.setFrameSize(size);
        glViewport(0, 0, target.m_storedWidth, target.m_storedHeight);
        // The target's old or undefined pixels would otherwise show through translucent ones.
        glDisable(GL_BLEND);
        const std::array textures{&source};
        draw({vertices, textures, {}});
        glEnable(GL_BLEND);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &frame);
    // Back to the frame under way.
    const Size frameSize = m_context->frameSize;
    // Runs even when nothing could be drawn.
    m_context->program.setFrameSize(frameSize);
    glViewport(0, 0, static_cast<GLsizei>(frameSize.width), static_cast<GLsizei>(frameSize.height));
    return drawable;
}

Bitmap Gpu::readPixels() const {
    Bitmap bitmap(static_cast<int>(m_context->frameSize.width),
                  static_cast<int>(m_context->frameSize.height));
    glReadPixels(0, 0, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels().data());
    // OpenGL returns the bottom row first, so rows swap from both ends inwards; the middle one of
    // an odd height stays.
    for (int top = 0, bottom = bitmap.height() - 1; top < bottom; ++top, --bottom)
        std::ranges::swap_ranges(bitmap.row(top), bitmap.row(bottom));
    return bitmap;
}

GpuTexture::GpuTexture(Gpu& gpu, int width, int height)
    : m_context(gpu.m_context),
      m_width(width),
      m_height(height),
      m_storedWidth(storedLength(width, gpu.m_context->isSoftware)),
      m_storedHeight(storedLength(height, gpu.m_context->isSoftware)) {
    glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    // The default filter wants mipmaps and the default wrapping repeats; with either, OpenGL ES 2
    // samples a texture whose sides are not powers of two as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_storedWidth, m_storedHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
}

GpuTexture::~GpuTexture() {
    // Once the context has gone, the name could belong to another context's texture.
    if (!isLost())
        glDeleteTextures(1, &m_name);
}

// The pixels must make up whole rows of `m_width`.
void GpuTexture::write(std::span<const Pixel> rows, int top) {
    if (rows.empty())
        return;
    glBindTexture(GL_TEXTURE_2D, m_name);
    writeArea(0, top, m_width, rows);
    for (int x = m_width; x < m_storedWidth; ++x)
        writeArea(x, top, 1, lastColumn(rows, m_width));
    // Only the write that reaches the last row fills the rows below it. The nested call starts at
    // or past `m_height`, so it ends beyond it and goes no deeper, but still pads its own columns,
    // corner included.
    if (top + std::ssize(rows) / m_width == m_height)
        for (int y = m_height; y < m_storedHeight; ++y)
            write(rows.last(m_width), y);
}

} // namespace ruvid::platform
