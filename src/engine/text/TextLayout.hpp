#pragma once

#include "engine/text/TextFormat.hpp"

#include <span>
#include <variant>
#include <vector>

namespace ruvid::platform {
class FontFace;
}

namespace ruvid::engine {

class BitmapFont;

using GlyphSource = std::variant<const BitmapFont*, const platform::FontFace*>;

/// A glyph with the place of the pen that draws it, on the baseline.
struct PlacedGlyph {
    GlyphSource source;
    std::uint32_t index = 0;
    /// Its format among those of the layout.
    std::uint32_t format = 0;
    /// The position in the whole text of the first character that it stands for.
    std::uint32_t character = 0;
    double x = 0;
    double y = 0;
    double advance = 0;
};

/// Text that has been shaped, broken into lines and aligned. Its measures do not depend on the size at which
/// it comes to be shown. It is good only until the bitmap fonts change.
class TextLayout {
public:
    struct Options {
        /// The width to align the lines in; without one, that of the longest line.
        std::optional<double> width;
        /// The width at which lines break; without one, they end only at line feeds.
        std::optional<double> wrapWidth;
    };

    /// Lays out another text in the memory of the last, so that a label that counts allocates nothing.
    void assign(std::span<const TextSpan> spans, const Options& options);
    void assign(std::string_view text, const TextFormat& format, const Options& options);

    /// The extent of the text itself: its longest line, and all lines with the leading between them.
    [[nodiscard]] double width() const { return m_width; }
    [[nodiscard]] double height() const { return m_height; }

    [[nodiscard]] std::size_t lineCount() const { return m_lines.size(); }
    [[nodiscard]] std::span<const PlacedGlyph> glyphs() const { return m_glyphs; }
    [[nodiscard]] const TextFormat& formatOf(const PlacedGlyph& glyph) const {
        return m_formats[glyph.format];
    }

    /// For text of one line: where a caret stands before the character at `position`, and the other way
    /// round.
    [[nodiscard]] double caretX(std::size_t position) const;
    [[nodiscard]] std::size_t caretPositionAt(double x) const;

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        /// From the left edge to the first glyph.
        double inset;
        /// With the margins.
        double width;
    };

    void clear();
    void addGlyphs(const TextFormat& look, std::size_t begin);
    void arrange(const Options& options);
    void addBitmapRun(const BitmapFont& font, std::uint32_t format, std::size_t begin, std::size_t end);
    void addOutlineRun(const platform::FontFace& face, std::uint32_t format, std::size_t begin,
                       std::size_t end);
    void breakLines(std::optional<double> limit);
    [[nodiscard]] const TextFormat& lineFormat(std::size_t begin) const;
    [[nodiscard]] std::size_t lineEnd(std::size_t begin, std::optional<double> limit) const;
    [[nodiscard]] double lineWidth(std::size_t begin, std::size_t end) const;
    void placeLines(double boxWidth);
    [[nodiscard]] char32_t characterOf(std::size_t glyph) const { return m_text[m_glyphs[glyph].character]; }

    std::u32string m_text;
    std::vector<TextFormat> m_formats;
    std::vector<PlacedGlyph> m_glyphs;
    std::vector<Line> m_lines;
    double m_width = 0;
    double m_height = 0;
};

} // namespace ruvid::engine
