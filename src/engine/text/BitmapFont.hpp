#pragma once

#include "engine/text/FontPage.hpp"
#include "platform/graphics/Bitmap.hpp"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace pugi {
class xml_node;
}

namespace ruvid::engine {

/// The pixels of one glyph, and where their top-left corner lies from the pen.
struct GlyphPicture {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

/// A font whose glyphs are ready-made pictures on a page. They are resampled to the very size at which they
/// are shown, so the page itself never goes to the GPU.
class BitmapFont {
public:
    /// Measures are pixels of the page; the offset is from the top left of the line.
    struct Character {
        Rect region;
        Point offset;
        double advance = 0;
    };

    /// Reads a description in the BMFont XML layout. Throws `std::runtime_error` when it gives no size. A
    /// glyph far larger than that size is left without a picture.
    [[nodiscard]] static std::shared_ptr<BitmapFont> parse(const pugi::xml_node& description,
                                                           std::shared_ptr<FontPage> page);

    [[nodiscard]] const std::string& face() const { return m_face; }

    /// The size at which the glyphs were drawn. The other measures are for that size.
    [[nodiscard]] double size() const { return m_size; }
    [[nodiscard]] double lineHeight() const { return m_lineHeight; }
    [[nodiscard]] double base() const { return m_base; }
    [[nodiscard]] double outline() const { return m_outline; }
    [[nodiscard]] bool isBold() const { return m_bold; }

    /// Null when the font lacks the character.
    [[nodiscard]] const Character* find(char32_t character) const;
    [[nodiscard]] double kerning(char32_t first, char32_t second) const;

    /// The character at a size of `pixels`, for a pen that stands `shift` of a pixel right of the grid.
    [[nodiscard]] GlyphPicture rasterize(char32_t character, double pixels, double shift) const;

private:
    std::shared_ptr<FontPage> m_page;
    std::string m_face;
    double m_size = 0;
    double m_lineHeight = 0;
    double m_base = 0;
    double m_outline = 0;
    bool m_bold = false;
    std::unordered_map<char32_t, Character> m_characters;
    std::map<std::pair<char32_t, char32_t>, double> m_kernings;
};

} // namespace ruvid::engine
