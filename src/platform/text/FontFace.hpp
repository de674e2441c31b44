#pragma once

#include "platform/core/Bytes.hpp"

#include <filesystem>
#include <memory>
#include <string_view>

namespace ruvid::platform {

/// One glyph of shaped text. Its measures are fractions of the font size, with y pointing down.
struct ShapedGlyph {
    std::uint32_t index;
    /// The position in the text of the first character that the glyph stands for.
    std::uint32_t cluster;
    double advance;
    double offsetX;
    double offsetY;
};

/// How a glyph is to be drawn. All measures are pixels.
struct GlyphRaster {
    double size = 0;
    /// The fraction of a pixel by which the pen stands right of the pixel grid.
    double shift = 0;
    /// How far the glyph is grown on every side, to serve as its own outline.
    double spread = 0;
    bool bold = false;
    bool italic = false;

    auto operator<=>(const GlyphRaster&) const = default;
};

/// The coverage of a glyph, a byte for each pixel, and where its top-left corner lies from the pen.
struct GlyphMask {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    Bytes coverage;
};

/// One face of an outline font file: it turns characters into glyphs, and glyphs into pixels of any size.
/// Weight and slant that the face does not have are made from its outlines.
class FontFace {
public:
    /// Gives null when the file is missing or holds no scalable font.
    static std::unique_ptr<FontFace> open(const std::filesystem::path& file, int faceIndex = 0);

    ~FontFace();

    [[nodiscard]] bool hasCharacter(char32_t character) const;
    [[nodiscard]] std::vector<ShapedGlyph> shape(std::u32string_view text, bool bold) const;
    [[nodiscard]] GlyphMask rasterize(std::uint32_t glyph, const GlyphRaster& raster) const;

private:
    struct Handles;

    explicit FontFace(std::unique_ptr<Handles> handles);

    [[nodiscard]] bool isBold() const;

    std::unique_ptr<Handles> m_handles;
};

} // namespace ruvid::platform
