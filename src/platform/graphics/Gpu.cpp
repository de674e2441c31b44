#include "platform/graphics/Gpu.hpp"

#include "platform/graphics/QuadProgram.hpp"

#include <GLES2/gl2.h>

#include <bit>

namespace ruvid::platform {

namespace {

constexpr int rowsPerUpload = 64;
constexpr std::array<std::uint16_t, 6> quadIndices{0, 1, 2, 0, 2, 3};

void bindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
}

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
    while (isSoftware && std::has_single_bit(static_cast<unsigned>(length)))
        ++length;
    return length;
}

/// Rows of a bitmap, with its last column and row repeated to fill the size.
Bitmap paddedRows(const Bitmap& bitmap, int top, int width, int height) {
    Bitmap rows(width, height);
    for (int y = 0; y < height; ++y) {
        const auto source = bitmap.row(std::min(top + y, bitmap.height() - 1));
        std::ranges::fill(std::ranges::copy(source, rows.row(y).begin()).out, rows.row(y).end(),
                          source.back());
    }
    return rows;
}

QuadProgram prepareContext(bool isSoftware) {
    bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    uploadIndices();
    bindNewBuffer(GL_ARRAY_BUFFER);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    return QuadProgram(isSoftware);
}

} // namespace

struct Gpu::Context {
    bool isSoftware = isSoftwareRenderer();
    QuadProgram program = prepareContext(isSoftware);
    Size frameSize;
};

Gpu::Gpu() : m_context(std::make_shared<Context>()), m_blank(*this, Bitmap(1, 1)) {}

Gpu::~Gpu() = default;

void Gpu::beginFrame(Size size) {
    m_context->frameSize = size;
    m_context->program.setFrameSize(size);
    glViewport(0, 0, static_cast<GLsizei>(size.width), static_cast<GLsizei>(size.height));
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::draw(const Batch& batch) {
    m_context->program.setFilters(batch.filters);
    for (GLenum unit = 0; unit < maxTextures; ++unit) {
        const GpuTexture& texture = unit < batch.textures.size() ? *batch.textures[unit] : m_blank;
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, texture.m_name);
        m_context->program.setTextureSize(unit, {texture.m_width, texture.m_height});
    }
    glBufferData(GL_ARRAY_BUFFER, batch.vertices.size_bytes(), batch.vertices.data(), GL_STREAM_DRAW);
    const auto indices = static_cast<GLsizei>(batch.vertices.size() / 4 * quadIndices.size());
    glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_SHORT, nullptr);
}

Bitmap Gpu::readPixels() const {
    Bitmap bitmap(static_cast<int>(m_context->frameSize.width),
                  static_cast<int>(m_context->frameSize.height));
    glReadPixels(0, 0, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels().data());
    for (int top = 0, bottom = bitmap.height() - 1; top < bottom; ++top, --bottom)
        std::ranges::swap_ranges(bitmap.row(top), bitmap.row(bottom));
    return bitmap;
}

GpuTexture::GpuTexture(Gpu& gpu, const Bitmap& bitmap)
    : m_context(gpu.m_context),
      m_width(storedLength(bitmap.width(), gpu.m_context->isSoftware)),
      m_height(storedLength(bitmap.height(), gpu.m_context->isSoftware)) {
    glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    update(bitmap, 0, bitmap.height());
}

GpuTexture::~GpuTexture() {
    if (!isLost())
        glDeleteTextures(1, &m_name);
}

void GpuTexture::update(const Bitmap& bitmap, int top, int bottom) {
    if (bitmap.pixels().empty())
        return;
    glBindTexture(GL_TEXTURE_2D, m_name);
    const int end = bottom < bitmap.height() ? bottom : m_height;
    for (int y = top; y < end; y += rowsPerUpload) {
        const Bitmap rows = paddedRows(bitmap, y, m_width, std::min(rowsPerUpload, end - y));
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, rows.width(), rows.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        rows.pixels().data());
    }
}

} // namespace ruvid::platform
