#include "platform/graphics/Gpu.hpp"

#include "platform/graphics/QuadProgram.hpp"

#include <GLES2/gl2.h>

#include <bit>
#include <map>
#include <utility>

namespace ruvid::platform {

namespace {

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

bool hasExtension(std::string_view name) {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find(name) != std::string_view::npos;
}

bool isPowerOfTwo(int size) {
    return std::has_single_bit(static_cast<unsigned>(size));
}

} // namespace

struct Gpu::Context {
    const QuadProgram& program(const Batch& batch) {
        const std::size_t textures = std::bit_ceil(batch.textures.size());
        const bool filtered = !batch.filters.empty();
        return programs.try_emplace({textures, filtered}, textures, filtered).first->second;
    }

    std::map<std::pair<std::size_t, bool>, QuadProgram> programs;
    Size frameSize;
    bool mipmapsAnySize = hasExtension("GL_OES_texture_npot");
};

Gpu::Gpu() : m_context(std::make_shared<Context>()) {
    bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    uploadIndices();
    bindNewBuffer(GL_ARRAY_BUFFER);
    QuadProgram::describeVertices();
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

Gpu::~Gpu() = default;

void Gpu::beginFrame(Size size) {
    m_context->frameSize = size;
    glViewport(0, 0, static_cast<GLsizei>(size.width), static_cast<GLsizei>(size.height));
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::draw(const Batch& batch) {
    m_context->program(batch).use(m_context->frameSize, batch.filters);
    for (GLenum unit = 0; unit < batch.textures.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, batch.textures[unit]->m_name);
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
      m_canMipmap(gpu.m_context->mipmapsAnySize ||
                  (isPowerOfTwo(bitmap.width()) && isPowerOfTwo(bitmap.height()))) {
    glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width(), bitmap.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels().data());
}

GpuTexture::~GpuTexture() {
    if (!isLost())
        glDeleteTextures(1, &m_name);
}

void GpuTexture::update(const Bitmap& bitmap, int top, int bottom) {
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, bitmap.width(), bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels().subspan(top * bitmap.width()).data());
    if (std::exchange(m_hasMipmaps, false))
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void GpuTexture::ensureMipmaps() {
    if (m_hasMipmaps || !m_canMipmap)
        return;
    glBindTexture(GL_TEXTURE_2D, m_name);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    m_hasMipmaps = true;
}

} // namespace ruvid::platform
