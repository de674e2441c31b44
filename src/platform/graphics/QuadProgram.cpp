#include "platform/graphics/QuadProgram.hpp"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <numeric>

namespace ruvid::platform {

namespace {

struct Attribute {
    const char* name;
    GLint size;
    GLenum type;
    bool normalized;
    std::size_t offset;
};

constexpr std::array attributes{
    Attribute{"a_place", 4, GL_FLOAT, false, offsetof(Vertex, x)},
    Attribute{"a_tint", 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, tint)},
    Attribute{"a_choice", 4, GL_UNSIGNED_BYTE, false, offsetof(Vertex, texture)},
};

constexpr std::string_view vertexShader = R"(
attribute vec4 a_place;
attribute vec4 a_tint;
attribute vec4 a_choice;
uniform vec2 u_pixelSize;
varying vec4 v_sample;
varying vec4 v_tint;
#if FILTERS
uniform mat3 u_filters[FILTERS];
varying mat3 v_filter;
#endif

void main() {
    gl_Position = vec4(a_place.xy * u_pixelSize + vec2(-1.0, 1.0), 0.0, 1.0);
    // The bias keeps a quad on the full-size picture, or else on the sharper of the two nearest mipmaps.
    v_sample = vec4(a_place.zw, a_choice.x, mix(-15.0, -0.6, a_choice.z));
    v_tint = a_tint;
#if FILTERS
    v_filter = a_choice.y < 0.5 ? mat3(1.0) : u_filters[int(max(a_choice.y - 0.5, 0.0))];
#endif
}
)";

constexpr std::string_view fragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_textures[TEXTURES];
varying vec4 v_sample;
varying vec4 v_tint;
#if FILTERS
varying mat3 v_filter;
#endif

#define SAMPLE(i) else if (v_sample.z < float(i) + 1.5) color *= texture2D(u_textures[i], v_sample.xy, v_sample.w);

void main() {
    vec4 color = v_tint;
    if (v_sample.z < 0.5) {}
    SAMPLES
#if FILTERS
    color.rgb = clamp(color.rgb * v_filter, 0.0, color.a);
#endif
    gl_FragColor = color;
}
)";

/// OpenGL ES 2 indexes samplers by constants only, so the choice among them is spelled out.
std::string definitions(std::size_t textures, bool filtered) {
    std::string text = fmt::format("#define TEXTURES {}\n#define FILTERS {}\n#define SAMPLES", textures,
                                   filtered ? Gpu::maxFilters : 0);
    for (std::size_t index = 0; index < textures; ++index)
        text += fmt::format(" SAMPLE({})", index);
    return text;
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

} // namespace

QuadProgram::QuadProgram(std::size_t textures, bool filtered) : m_name(glCreateProgram()) {
    const std::string head = definitions(textures, filtered);
    attachShader(m_name, GL_VERTEX_SHADER, head + std::string(vertexShader));
    attachShader(m_name, GL_FRAGMENT_SHADER, head + std::string(fragmentShader));
    for (GLuint index = 0; index < attributes.size(); ++index)
        glBindAttribLocation(m_name, index, attributes[index].name);
    glLinkProgram(m_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("The shaders do not link");

    m_pixelSize = glGetUniformLocation(m_name, "u_pixelSize");
    m_filters = glGetUniformLocation(m_name, "u_filters");

    std::array<GLint, Gpu::maxTextures> units{};
    std::iota(units.begin(), units.end(), 0);
    glUseProgram(m_name);
    glUniform1iv(glGetUniformLocation(m_name, "u_textures"), static_cast<GLsizei>(textures), units.data());
}

void QuadProgram::describeVertices() {
    for (GLuint index = 0; index < attributes.size(); ++index) {
        const Attribute& attribute = attributes[index];
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, attribute.size, attribute.type, attribute.normalized, sizeof(Vertex),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

void QuadProgram::use(Size frameSize, std::span<const ColorMatrix> filters) const {
    glUseProgram(m_name);
    glUniform2f(m_pixelSize, static_cast<float>(2 / frameSize.width),
                static_cast<float>(-2 / frameSize.height));
    // Rows arrive as columns, which the shader makes up for by multiplying from the left.
    if (!filters.empty())
        glUniformMatrix3fv(m_filters, static_cast<GLsizei>(filters.size()), GL_FALSE,
                           filters.front().rows.front().data());
}

} // namespace ruvid::platform
