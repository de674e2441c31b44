/*
 * Turns formatted text into glyphs with places. Assigning a text first stores its characters and
 * adds glyphs for them, run by run, from a bitmap font or an outline face, with advances already
 * scaled to the format. Then the glyphs are cut into lines, and only after that do they get their
 * final x and y, since breaking needs the advances and aligning needs the width of the longest
 * line. Glyphs point to their characters and formats by index, so these arrays are cleared and
 * filled together. The caret functions read the finished places.
 */
#include "engine/text/TextLayout.hpp"

#include "engine/text/BitmapFonts.hpp"
#include "engine/text/LineBreaks.hpp"
#include "engine/text/Utf8.hpp"
#include "platform/text/FontLibrary.hpp"

#include <algorithm>
#include <utility>

namespace ruvid::engine {

namespace {

/// Every outline font gets the same line, so that a layout holds whichever font answers to a family's name.
constexpr double outlineAscent = 0.94;
constexpr double outlineDescent = 0.24;

/// Text that was measured at some width must still fit that width after rounding.
constexpr double fitTolerance = 0.01;

// Keeps the largest of each measure over the formats included, so the tallest format on a line
// sets its height.
struct LineMetrics {
    double ascent = 0;
    double descent = 0;
    double leading = 0;

    void include(const TextFormat& format) {
        if (const BitmapFont* font = BitmapFonts::instance().find(format.font)) {
            // A bitmap font brings its own measures. With a font of size 48, base 40 and line
            // height 60, text of size 24 has a scale of 0.5, an ascent of 20 and a descent of 10.
            // The leading stays as it was.
            const double scale = format.size / font->size();
            ascent = std::max(ascent, font->base() * scale);
            descent = std::max(descent, (font->lineHeight() - font->base()) * scale);
        } else {
            ascent = std::max(ascent, format.size * outlineAscent);
            descent = std::max(descent, format.size * outlineDescent);
            leading = std::max(leading, format.leading);
        }
    }
};

/// The format in which an outline font passes for `font`.
TextFormat imitation(const BitmapFont& font, TextFormat format) {
    // The font's outline is scaled like its glyphs: an outline of 4 in a font of size 40 becomes a
    // rim of 2 for text of size 20. That rim replaces any glow of the format and also widens the
    // letter spacing by 2.
    const double rim = font.outline() * format.size / font.size();
    format.bold = font.isBold();
    format.glow = rim > 0 ? std::optional(Glow{.width = rim}) : std::nullopt;
    format.letterSpacing += rim;
    return format;
}

/// Control characters have no glyphs; a blank holds their place.
char32_t drawnAs(char32_t character) {
    return character < ' ' ? ' ' : character;
}

// The bitmap font comes first, if it has the character. Otherwise the platform picks a face; a
// bitmap font's name is not passed on to it, and the default family stands in.
GlyphSource sourceFor(const BitmapFont* font, const TextFormat& format, char32_t character) {
    if (font && font->find(drawnAs(character)))
        return font;
    return platform::FontLibrary::instance().faceFor(font ? TextFormat().font : format.font, format.bold,
                                                     drawnAs(character));
}

double alignedStart(HAlign align, double room) {
    return align == HAlign::Left ? 0 : align == HAlign::Center ? room / 2 : room;
}

} // namespace

void TextLayout::assign(std::span<const TextSpan> spans, const Options& options) {
    clear();
    for (const TextSpan& span : spans) {
        m_text += span.text;
        // The text has already grown by this span, so the difference is where the span begins: 5
        // characters before and 3 in the span give 8 - 3 = 5.
        addGlyphs(span.format, m_text.size() - span.text.size());
    }
    arrange(options);
}

void TextLayout::assign(std::string_view text, const TextFormat& format, const Options& options) {
    clear();
    decodeUtf8(text, m_text);
    addGlyphs(format, 0);
    arrange(options);
}

void TextLayout::clear() {
    m_text.clear();
    m_formats.clear();
    m_glyphs.clear();
    m_lines.clear();
    m_width = m_height = 0;
}

void TextLayout::arrange(const Options& options) {
    // Without spans there is no format to measure a line by, so the layout keeps no lines and no
    // size. An empty text that has a format goes on and gets one line.
    if (m_formats.empty())
        return;
    breakLines(options.wrapWidth);
    placeLines(options.width.value_or(m_width));
}

/// For the text from `begin` to its end.
void TextLayout::addGlyphs(const TextFormat& look, std::size_t begin) {
    const BitmapFont* font = BitmapFonts::instance().find(look.font);
    const auto format = static_cast<std::uint32_t>(m_formats.size());
    m_formats.push_back(look);
    // A bitmap font takes two formats: one without glow for its own glyphs, and after it the
    // imitation for characters that it lacks. Otherwise both indices mean the same entry.
    if (font) {
        m_formats.back().glow.reset();
        m_formats.push_back(imitation(*font, look));
    }
    const auto outlineFormat = static_cast<std::uint32_t>(m_formats.size() - 1);
    const auto sourceAt = [&](std::size_t position) {
        return sourceFor(font, m_formats[outlineFormat], m_text[position]);
    };

    while (begin < m_text.size()) {
        // A run goes on while the source stays the same, so kerning and shaping never reach across
        // a change of font or span. Where the source is a null face, the run adds no glyphs, and
        // its characters are passed over.
        const GlyphSource source = sourceAt(begin);
        std::size_t end = begin + 1;
        while (end < m_text.size() && sourceAt(end) == source)
            ++end;

        if (std::holds_alternative<const BitmapFont*>(source))
            addBitmapRun(*font, format, begin, end);
        else if (const auto* face = std::get<const platform::FontFace*>(source))
            addOutlineRun(*face, outlineFormat, begin, end);
        begin = end;
    }
}

void TextLayout::addBitmapRun(const BitmapFont& font, std::uint32_t format, std::size_t begin,
                              std::size_t end) {
    const double scale = m_formats[format].size / font.size();
    for (std::size_t position = begin; position < end; ++position) {
        const char32_t character = drawnAs(m_text[position]);
        // The last character of a run has no partner to be kerned with.
        const double kerning = position + 1 < end ? font.kerning(character, m_text[position + 1]) : 0;
        m_glyphs.push_back(
            {.source = &font,
             .index = character,
             .format = format,
             .character = static_cast<std::uint32_t>(position),
             .advance = (font.find(character)->advance + kerning) * scale + m_formats[format].letterSpacing});
    }
}

void TextLayout::addOutlineRun(const platform::FontFace& face, std::uint32_t format, std::size_t begin,
                               std::size_t end) {
    std::u32string run = m_text.substr(begin, end - begin);
    // Characters are replaced one for one, so the clusters that shaping returns still count
    // positions in the text.
    std::ranges::transform(run, run.begin(), drawnAs);
    const TextFormat& look = m_formats[format];
    // Offsets and advances come as fractions of the font size. The offsets wait in x and y until
    // the line is placed. A glyph without advance gets no letter spacing either, or a mark would
    // push the next letter away.
    for (const platform::ShapedGlyph& glyph : face.shape(run, look.bold))
        m_glyphs.push_back(
            {.source = &face,
             .index = glyph.index,
             .format = format,
             .character = static_cast<std::uint32_t>(begin + glyph.cluster),
             .x = glyph.offsetX * look.size,
             .y = glyph.offsetY * look.size,
             .advance = glyph.advance == 0 ? 0 : glyph.advance * look.size + look.letterSpacing});
}

void TextLayout::breakLines(std::optional<double> limit) {
    std::size_t begin = 0;
    // The body runs at least once, so that an empty text has a line with a height.
    do {
        const TextFormat& format = lineFormat(begin);
        const bool opensParagraph = begin == 0 || characterOf(begin - 1) == '\n';
        // Only the first line of a paragraph is indented, not those that wrapping adds. With a
        // left margin of 10, an indent of 15, a right margin of 5 and a wrap width of 200, that
        // line has 170 for its glyphs.
        const double inset = format.leftMargin + (opensParagraph ? format.indent : 0);
        const double margins = inset + format.rightMargin;

        const std::size_t end = lineEnd(begin, limit ? std::optional(*limit - margins) : std::nullopt);
        m_lines.push_back({begin, end, inset, lineWidth(begin, end) + margins});
        m_width = std::max(m_width, m_lines.back().width);
        begin = end;
    } while (begin < m_glyphs.size());
}

// A line takes its margins and alignment from its first glyph. Without glyphs the first format
// serves, so there must be one.
const TextFormat& TextLayout::lineFormat(std::size_t begin) const {
    return begin < m_glyphs.size() ? formatOf(m_glyphs[begin]) : m_formats.front();
}

// Returns the index after the line's last glyph. With a limit of 50 and advances of 10, "ab cd ef"
// reaches 50 at "d"; the blank after it may hang over, and "e" ends the line at index 6 if a break
// is allowed there.
std::size_t TextLayout::lineEnd(std::size_t begin, std::optional<double> limit) const {
    std::size_t lastBreak = begin;
    double width = 0;
    for (std::size_t glyph = begin; glyph < m_glyphs.size(); ++glyph) {
        const char32_t character = characterOf(glyph);
        if (character == '\n')
            return glyph + 1;

        // Marks stay with the letter that they sit on, and every line takes at least one letter.
        const bool mayOpenLine = glyph > begin && m_glyphs[glyph].character != m_glyphs[glyph - 1].character;
        // The character before is read from the text, not from the previous glyph, as that glyph
        // may stand for several characters and names only the first.
        if (mayOpenLine && mayBreakBetween(m_text[m_glyphs[glyph].character - 1], character))
            lastBreak = glyph;
        width += m_glyphs[glyph].advance;
        // Without an earlier place to break, a word that is too long is cut before the glyph that
        // no longer fits.
        if (limit && width > *limit + fitTolerance && mayOpenLine && !isBlank(character))
            return lastBreak > begin ? lastBreak : glyph;
    }
    return m_glyphs.size();
}

double TextLayout::lineWidth(std::size_t begin, std::size_t end) const {
    // Blanks that close the whole text count, as they may part it from a neighbour.
    const bool closesText = end == m_glyphs.size() && (end == begin || characterOf(end - 1) != '\n');
    // Blanks at a wrapped edge would shift centred and right-aligned lines.
    while (!closesText && end > begin && isBlank(characterOf(end - 1)))
        --end;
    double width = 0;
    for (std::size_t glyph = begin; glyph < end; ++glyph)
        width += m_glyphs[glyph].advance;
    return width;
}

// Adds to the offsets already in the glyphs and to a height of zero, so it may run only once after
// the text is assigned.
void TextLayout::placeLines(double boxWidth) {
    double leading = 0;
    for (const Line& line : m_lines) {
        const std::span glyphs = std::span(m_glyphs).subspan(line.begin, line.end - line.begin);
        const TextFormat& first = lineFormat(line.begin);
        LineMetrics metrics;
        const TextFormat* included = &first;
        // The first format counts even if the line has no glyphs. After that, a format is included
        // only where it differs from that of the glyph before.
        metrics.include(first);
        for (const PlacedGlyph& glyph : glyphs)
            if (std::exchange(included, &formatOf(glyph)) != &formatOf(glyph))
                metrics.include(*included);

        // The leading comes from the line above, so none follows the last line. Two outline lines
        // of size 20 with a leading of 4 have baselines at 18.8 and 46.4, and a height of 51.2.
        const double baseline = m_height + leading + metrics.ascent;
        // The line's width includes its margins, so the inset is added to the free room: a centred
        // line of 200 in a box of 300 with an inset of 10 starts at 60.
        double pen = line.inset + alignedStart(first.align, boxWidth - line.width);
        for (PlacedGlyph& glyph : glyphs) {
            glyph.x += pen;
            glyph.y += baseline;
            pen += glyph.advance;
        }
        m_height = baseline + metrics.descent;
        leading = metrics.leading;
    }
}

double TextLayout::caretX(std::size_t position) const {
    // The search relies on glyphs standing in the order of their characters. A position inside a
    // glyph that covers several characters leads to the next glyph.
    const auto next = std::ranges::lower_bound(m_glyphs, position, {}, &PlacedGlyph::character);
    if (next != m_glyphs.end())
        return next->x;
    return m_glyphs.empty() ? 0 : m_glyphs.back().x + m_glyphs.back().advance;
}

std::size_t TextLayout::caretPositionAt(double x) const {
    // The middle of a glyph decides: with x at 10 and an advance of 8, anything below 14 lands
    // before it.
    const auto next = std::ranges::find_if(
        m_glyphs, [x](const PlacedGlyph& glyph) { return x < glyph.x + glyph.advance / 2; });
    return next == m_glyphs.end() ? m_text.size() : next->character;
}

} // namespace ruvid::engine
