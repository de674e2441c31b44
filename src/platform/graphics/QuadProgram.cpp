/*
 * Builds the GLSL program that draws textured, tinted and colour-filtered quads, and sets its
 * uniforms. `link` puts the same generated definitions before both shaders, so that their array
 * sizes agree with `Gpu`, and ties the layout of `Vertex` to attribute locations. The constructor
 * then makes the program current and looks up its uniforms. The setters write to whichever program
 * is current, so this one must stay in use.
 */
#include "platform/graphics/QuadProgram.hpp"

#include <GLES2/gl2.h>
#include <fmt/format.h>

namespace ruvid::platform {

namespace {

struct Attribute {
    const char* name;
    GLint size;
    GLenum type;
    bool normalized;
    std::size_t offset;
};

// An entry's index is its attribute location. `a_slots` reads two adjacent bytes, the texture's
// slot and then the filter's, so these must stay side by side in `Vertex`.
constexpr std::array attributes{
    Attribute{"a_place", 4, GL_FLOAT, false, offsetof(Vertex, x)},
    Attribute{"a_tint", 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, tint)},
    Attribute{"a_slots", 2, GL_UNSIGNED_BYTE, false, offsetof(Vertex, texture)},
};

// Slots count from 1, and 0 means none: slot 3 gives 2.5, which truncates to index 2, while slot 0
// leaves `v_sample.z` at -0.5, the sign for no texture. The half keeps the value clear of whole
// numbers, where interpolation could tip it to a neighbour. The text must open with its line
// break, since the definitions put before it end in a `#define` without one.
constexpr std::string_view vertexShader = R"(
attribute vec4 a_place;
attribute vec4 a_tint;
attribute vec2 a_slots;
uniform vec2 u_pixelSize;
uniform vec2 u_texelSizes[TEXTURES];
uniform mat3 u_filters[FILTERS];
varying vec3 v_sample;
varying vec4 v_tint;
varying mat3 v_filter;

void main() {
    ivec2 index = ivec2(max(a_slots - 0.5, 0.0));
    gl_Position = vec4(a_place.xy * u_pixelSize + vec2(-1.0, 1.0), 0.0, 1.0);
    v_sample = vec3(a_place.zw * u_texelSizes[index.x], a_slots.x - 0.5);
    v_tint = a_tint;
    v_filter = a_slots.y < 0.5 ? mat3(1.0) : u_filters[index.y];
}
)";

// Without a texture the tint stands alone. The clamp keeps each colour within its alpha, as
// premultiplied colours require, whatever the filter yields.
constexpr std::string_view fragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_textures[TEXTURES];
varying vec3 v_sample;
varying vec4 v_tint;
varying mat3 v_filter;

#define TEXEL(unit) texture2D(u_textures[unit], v_sample.xy)

void main() {
    vec4 color = v_tint * (v_sample.z < 0.0 ? vec4(1.0) : CHOSEN_TEXEL);
    gl_FragColor = vec4(clamp(color.rgb * v_filter, 0.0, color.a), color.a);
}
)";

/// OpenGL ES 2 only promises samplers indexed by constants, so the choice among them is spelled out. The
/// software renderer would work through every branch of that; it takes a variable index instead.
std::string definitions(bool isSoftware) {
    // With three textures this would read `v_sample.z < 1.0 ? TEXEL(0) : v_sample.z < 2.0 ?
    // TEXEL(1) : TEXEL(2)`; slot 2 arrives as 1.5 and so takes unit 1.
    std::string choice;
    for (std::size_t unit = 0; unit + 1 < Gpu::maxTextures; ++unit)
        choice += fmt::format("v_sample.z < {}.0 ? TEXEL({}) : ", unit + 1, unit);
    choice += fmt::format("TEXEL({})", Gpu::maxTextures - 1);
    return fmt::format("#define TEXTURES {}\n#define FILTERS {}\n#define CHOSEN_TEXEL {}", Gpu::maxTextures,
                       Gpu::maxFilters, isSoftware ? "TEXEL(int(max(v_sample.z, 0.0)))" : choice);
}

void attachShader(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("A shader does not compile: {}", log.data()));
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint link(bool isSoftware) {
    const GLuint program = glCreateProgram();
    const std::string head = definitions(isSoftware);
    attachShader(program, GL_VERTEX_SHADER, head + std::string(vertexShader));
    attachShader(program, GL_FRAGMENT_SHADER, head + std::string(fragmentShader));
    for (GLuint index = 0; index < attributes.size(); ++index) {
        const Attribute& attribute = attributes[index];
        // Locations take effect at linking, so they are bound before it.
        glBindAttribLocation(program, index, attribute.name);
        glEnableVertexAttribArray(index);
        // The last argument is an offset into the vertex buffer bound at this moment.
        glVertexAttribPointer(index, attribute.size, attribute.type, attribute.normalized, sizeof(Vertex),
                              reinterpret_cast<const void*>(attribute.offset));
    }
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("The shaders do not link");
    return program;
}

} // namespace

QuadProgram::QuadProgram(bool isSoftware) {
    const GLuint program = link(isSoftware);
    const auto uniform = [program](const std::string& name) {
        return glGetUniformLocation(program, name.c_str());
    };
    glUseProgram(program);
    m_pixelSize = uniform("u_pixelSize");
    m_filters = uniform("u_filters");
    for (std::size_t unit = 0; unit < Gpu::maxTextures; ++unit) {
        m_texelSizes[unit] = uniform(fmt::format("u_texelSizes[{}]", unit));
        glUniform1i(uniform(fmt::format("u_textures[{}]", unit)), static_cast<GLint>(unit));
    }
}

// A frame of 1000 by 500 gives 0.002 and -0.004, so pixel (250, 125) lands at (-0.5, 0.5). The
// minus turns y, which counts downwards here, to OpenGL's upwards.
void QuadProgram::setFrameSize(Size size) const {
    glUniform2f(m_pixelSize, static_cast<float>(2 / size.width), static_cast<float>(-2 / size.height));
}

void QuadProgram::setTextureSize(std::size_t unit, Size size) const {
    glUniform2f(m_texelSizes[unit], static_cast<float>(1 / size.width), static_cast<float>(1 / size.height));
}

// The first filter is the one that slot 1 selects.
void QuadProgram::setFilters(std::span<const ColorMatrix> filters) const {
    // Rows arrive as columns, which the shader makes up for by multiplying from the left.
    if (!filters.empty())
        glUniformMatrix3fv(m_filters, static_cast<GLsizei>(filters.size()), GL_FALSE,
                           filters.front().rows.front().data());
}

} // namespace ruvid::platform
