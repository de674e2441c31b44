/*
 * Lays out and draws text fields, checking the layout by line contents and sizes and the drawing
 * by pixels. Most tests use the "block" font that the fixture registers, whose plain rectangles
 * make positions easy to work out; the others use outline fonts or register fonts of their own.
 * Several tests compare frames over time, since glyphs are drawn into a shared cache with a
 * limited share of work for each turn.
 */
#include "engine/text/TextField.hpp"

#include "engine/display/Quad.hpp"
#include "engine/fixtures/StageTest.hpp"
#include "engine/text/BitmapFonts.hpp"
#include "engine/text/GlyphCache.hpp"
#include "engine/text/Utf8.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/graphics/AppWindow.hpp"
#include "platform/text/FontLibrary.hpp"

#include <pugixml.hpp>

namespace ruvid::test {
namespace {

using testing::ElementsAre;

class TextFieldTest : public StageTest {
protected:
    TextFieldTest() { addBlockFont(10); }

    /// A font of size 10 in which every glyph is a white block of 8 by 10, and "ab" closes up by 2.
    static void addBlockFont(int advance) {
        std::string glyphs;
        // The space gets no picture but keeps its advance, so it moves the text on without
        // showing. All the other glyphs share the same white corner of the page.
        for (const char32_t character : std::u32string_view(U"ab- 中文，"))
            glyphs += fmt::format("<char id='{}' x='0' y='0' width='{}' height='10' xadvance='{}'/>",
                                  static_cast<int>(character), character == ' ' ? 0 : 8, advance);
        pugi::xml_document description;
        description.load_string(
            fmt::format("<font><info face='block' size='10'/><common lineHeight='10' base='8'/>"
                        "<chars>{}</chars><kernings><kerning first='97' second='98' amount='-2'/>"
                        "</kernings></font>",
                        glyphs)
                .c_str());
        const auto page = std::make_shared<engine::FontPage>(Bitmap(16, 16, Pixel::of(0xFFFFFF)));
        // Adding under a name already in use replaces the font, which a test uses to change the
        // advance while text is on show.
        engine::BitmapFonts::instance().add("block",
                                            engine::BitmapFont::parse(description.first_child(), page));
    }

    static TextField& addText(std::string text, TextFormat format = {.font = "block", .size = 10}) {
        return stage().add<TextField>(std::move(text), std::move(format));
    }

    static std::vector<std::string> linesOf(const TextField& field) {
        const std::u32string text = engine::decodeUtf8(field.text());
        std::map<double, std::u32string> lines;
        // Glyphs are grouped by baseline and the map sorts the lines from top to bottom. A glyph's
        // character is an index into the decoded text, not into its UTF-8 bytes.
        for (const engine::PlacedGlyph& glyph : field.textLayout().glyphs())
            lines[glyph.y] += text[glyph.character];
        std::vector<std::string> result;
        for (const auto& [baseline, line] : lines)
            result.push_back(engine::encodeUtf8(line));
        return result;
    }

    static std::ptrdiff_t countPixels(Color color) {
        // Counts exact matches alone, so blended edge pixels are left out. Each call captures the
        // screen anew.
        return std::ranges::count(capture().pixels(), color, &Pixel::color);
    }
};

TEST_F(TextFieldTest, BreaksLinesWhereAReaderWould) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"aa aaa a", {"aa ", "aaa ", "a"}},
        {"aaaa   a", {"aaaa   ", "a"}},
        {"aaaaaa", {"aaaa", "aa"}},
        {"aa-aaa", {"aa-", "aaa"}},
        {"a\n\na", {"a\n", "\n", "a"}},
        {"中文中文中", {"中文中文", "中"}},
        {"中文中文，中", {"中文中", "文，中"}},
    };
    for (const auto& [text, lines] : cases) {
        TextField& field = addText(text);
        // Room for four advances of 10. Spaces at a line's end may hang over without widening the
        // field, and a comma may not start a line, so the last case takes 文 down with it.
        field.setMaxWidth(40);
        EXPECT_EQ(linesOf(field), lines);
        EXPECT_LE(field.width(), 40);
        EXPECT_EQ(field.height(), 10.0 * lines.size());
    }
}

TEST_F(TextFieldTest, MarginsNarrowEveryLineAndAnIndentTheFirstOfEachParagraph) {
    TextField& field =
        addText("aaaaa\na", {.font = "block", .size = 10, .leftMargin = 5, .rightMargin = 5, .indent = 10});
    // The margins leave 30, or three letters, and the indent takes one more from a paragraph's
    // first line.
    field.setMaxWidth(40);
    EXPECT_THAT(linesOf(field), ElementsAre("aa", "aaa\n", "a"));
    const auto glyphs = field.textLayout().glyphs();
    // The line break counts as a glyph too, at index 5, so index 6 is the second paragraph's
    // letter. Its x is 5 + 10 = 15, like that of the first.
    EXPECT_THAT((std::array{glyphs[0].x, glyphs[2].x, glyphs[6].x}), ElementsAre(15, 5, 15));
}

TEST_F(TextFieldTest, ABitmapFontIsScaledSpacedAlignedAndTinted) {
    TextField& field = addText(
        "aba", {.font = "block", .size = 20, .color = 0xFF0000, .align = HAlign::Right, .letterSpacing = 1});
    // At twice the font's size three advances make 60, the kerning takes off 4 and the letter
    // spacing adds 3: 59.
    EXPECT_EQ(field.size(), Size(59, 20));

    // Aligned right, the text starts at 100 - 59 = 41, so 38 is empty and 43 lies in the first
    // block. The last block spans 79 to 95.
    field.setWidth(100);
    EXPECT_THAT(colorAt({38, 10}), isColor(0x000000));
    EXPECT_THAT(colorAt({43, 10}), isColor(0xFF0000));
    EXPECT_THAT(colorAt({92, 10}), isColor(0xFF0000));
    EXPECT_THAT(colorAt({92, 23}), isColor(0x000000));
}

TEST_F(TextFieldTest, AFontPageFromAFileIsDecodedWholeBeforeItsFirstGlyphIsCut) {
    // The glyph lies below the first bands of the page.
    Bitmap pixels(16, 80);
    for (int y = 60; y < 70; ++y)
        std::ranges::fill(pixels.row(y).first(8), Pixel::of(0xFFFFFF));
    pugi::xml_document description;
    description.load_string(
        "<font><info face='tall' size='10'/><common lineHeight='10' base='8'/><chars>"
        "<char id='97' x='0' y='60' width='8' height='10' xadvance='10'/></chars></font>");
    engine::BitmapFonts::instance().add(
        "tall", engine::BitmapFont::parse(description.first_child(), std::make_shared<engine::FontPage>(
                                                                         pixels.encodePng(), "tall.png")));

    addText("a", {.font = "tall", .size = 10, .color = 0xFF0000});
    EXPECT_THAT(colorAt({4, 5}), isColor(0xFF0000));
    EXPECT_THAT(colorAt({12, 5}), isColor(0x000000));
}

TEST_F(TextFieldTest, TextOnShowFollowsAReplacedFont) {
    TextField& field = addText("aa", {.font = "block", .size = 10, .color = 0xFFFFFF});
    // With an advance of 10 the second block ends at 18. With 20 it spans 20 to 28, so the same
    // point turns white.
    EXPECT_THAT(colorAt({24, 5}), isColor(0x000000));
    addBlockFont(20);
    EXPECT_EQ(field.width(), 40);
    EXPECT_THAT(colorAt({24, 5}), isColor(0xFFFFFF));
}

TEST_F(TextFieldTest, AMissingGlyphComesFromAnOutlineFontInTheSameBatch) {
    stage().add<Quad>(5, 5);
    addText("aW", {.font = "block", .size = 50, .color = 0x00FF00}).setPosition(0, 100);
    // The block "a" fills 40 by 50 pixels by itself, so the further 50 must come from the "W" that
    // the font lacks.
    EXPECT_GT(countPixels(0x00FF00), 40 * 50 + 50);
    EXPECT_EQ(display().lastFrame().drawCalls, 1);
}

TEST_F(TextFieldTest, OutlineTextIsDrawnForItsRealSizeWithWeightAndRim) {
    TextField& field = addText("H", {.size = 10, .color = 0xFFFFFF});
    field.setScale(20);
    const Bitmap frame = capture();
    // White text on black has in-between values only along its edges. Enlarging a glyph drawn at
    // size 10 would make wide soft edges, so these must stay few beside the full white.
    const auto soft = std::ranges::count_if(frame.pixels(), [](Pixel pixel) { return pixel.red % 255 != 0; });
    EXPECT_LT(soft, countPixels(0xFFFFFF) / 3) << "a small glyph was stretched";

    field.setFormat({.size = 10, .color = 0xFFFFFF, .glow = engine::Glow{0xFF0000, 0.5}});
    EXPECT_GT(countPixels(0xFF0000), 3000);
}

TEST_F(TextFieldTest, AGlyphTooLargeToShareAPageShows) {
    // U+FDFD is some seven times as wide as its size: 720 px at 100 px and, at the largest size, bold,
    // slanted and with its rim, longer than one glyph's page may be, so drawn smaller and enlarged.
    addText("\uFDFD", {.size = 100, .color = 0x00FF00});
    addText(
        "\uFDFD",
        {.size = 256, .color = 0xFFFFFF, .bold = true, .italic = true, .glow = engine::Glow{0xFF0000, 22}})
        .setPosition(-900, 300);
    screenshot("large-glyphs");
    for (const Color color : {0x00FF00, 0xFFFFFF, 0xFF0000})
        EXPECT_GT(countPixels(color), 2000) << std::hex << color;
}

TEST_F(TextFieldTest, TextOfHugeGlyphsComesWholeOverSeveralFramesEachWithinItsShare) {
    // Its "A", "b" and "0" each cover 2.6 to 3.8 million pixels at 256 px, nearly all above the line, and
    // have no advance.
    platform::FontLibrary::instance().registerFont("Huge",
                                                   RUVID_SOURCE_DIR "/tests/engine/text/huge-glyphs.ttf");
    addText("Ab0", {.font = "Huge", .size = 256, .color = 0xFFFFFF, .bold = true, .italic = true})
        .setPosition(0, 1200);
    const engine::GlyphCache& cache = engine::GlyphCache::instance();
    std::vector<std::ptrdiff_t> inked;
    // Each count captures the screen, so each round gives the cache another go at the missing
    // glyphs.
    while (inked.size() < 6) {
        inked.push_back(countPixels(0xFFFFFF));
        // A glyph may begin while the share is not yet used up and then overrun it, so the bound
        // leaves room for one large glyph.
        EXPECT_LE(cache.turnPixels(), engine::GlyphCache::mostTurnPixels + (6 << 20));
    }
    screenshot("huge-glyphs");
    EXPECT_LT(inked.front(), inked.back());
    // The fifth round must already equal the sixth: by then the text has stopped growing.
    EXPECT_EQ(inked.at(4), inked.back()) << "still coming";
}

TEST_F(TextFieldTest, HonestTextIsDrawnWholeInItsFirstFrameInALargeWindow) {
    (void)capture();
    platform::AppWindow::instance().setWindowSize({2160, 3840});
    TextField& field = addText("Upgrade the shaft: 1,234,567 gold. 矿井升级 礦井升級 ขุดแร่",
                               {.size = 24, .color = 0xFFFFFF, .glow = engine::Glow{0xFF0000, 3}});
    field.setMaxWidth(500);
    addText("MAX x10 $", {.size = 72, .color = 0x00FF00, .bold = true}).setPosition(0, 300);
    // As many pixels as the busiest screen's.
    const Bitmap first = capture();
    // Makes sure that the text really is heavy work for one turn; otherwise the comparison below
    // would prove little.
    EXPECT_GT(engine::GlyphCache::instance().turnPixels(), 500'000);
    frames(3);
    // Later frames add nothing, so no glyph was left out of the first one.
    EXPECT_TRUE(std::ranges::equal(capture().pixels(), first.pixels(), {}, &Pixel::color, &Pixel::color));
}

TEST_F(TextFieldTest, ThaiMarksSitOnTheirLetters) {
    // The vowel and the tone mark have no advance of their own, so the width is that of the bare
    // letter. The next check rules out that both are simply zero.
    EXPECT_EQ(addText("กี่", {.size = 30}).width(), addText("ก", {.size = 30}).width());
    EXPECT_GT(addText("ก", {.size = 30}).width(), 0);
}

TEST_F(TextFieldTest, ADamagedFontIsReportedOnceAndStoodInFor) {
    std::vector<std::string> problems;
    platform::Diagnostics::instance().problemReported.connect(
        [&](std::string_view text) { problems.emplace_back(text); });
    // This source file serves as the damaged font, since it exists but holds no font data.
    platform::FontLibrary::instance().registerFont("Broken", __FILE__);
    EXPECT_GT(addText("abc", {.font = "Broken"}).width(), 0);
    EXPECT_THAT(problems, ElementsAre(testing::HasSubstr("Cannot read the font")));
}

TEST_F(TextFieldTest, AFieldOfAFixedHeightScrollsAndShowsNothingOutsideItself) {
    TextField& field = addText("");
    field.setSize(50, 15);
    field.setPosition(0, 100);
    for (const Color color : {0xFF0000, 0x00FF00, 0x0000FF})
        field.appendText("a\n", color);
    // Three lines of 10 in a height of 15 scroll by 15: the green line spans 95 to 105 and is cut
    // at 100, and the blue one follows to 115.
    field.scrollToEnd();
    EXPECT_THAT(colorAt({4, 97}), isColor(0x000000));
    EXPECT_THAT(colorAt({4, 102}), isColor(0x00FF00));
    EXPECT_THAT(colorAt({4, 110}), isColor(0x0000FF));

    // One step up reaches the top again: red spans 100 to 110, and green below it is cut at 115.
    wheel({4, 105}, 1);
    EXPECT_THAT(colorAt({4, 102}), isColor(0xFF0000));
    EXPECT_THAT(colorAt({4, 117}), isColor(0x000000));
}

TEST_F(TextFieldTest, ZoomingThroughManySizesStartsTheGlyphCacheAfreshWithoutLosingText) {
    TextField& field = addText("ab中文", {.font = "block", .size = 10, .color = 0xFFFFFF});
    const int generation = engine::GlyphCache::instance().generation();
    // Each new scale needs glyphs of a new size, which fill the cache until its generation
    // changes. The assertion ends the loop after some 50 sizes if that does not happen.
    for (double scale = 25; engine::GlyphCache::instance().generation() == generation; scale -= 0.2) {
        ASSERT_GT(scale, 15);
        field.setScale(scale);
        // At scales above 15 the first block is at least 120 by 150, so this point stays inside it
        // throughout.
        ASSERT_THAT(colorAt({50, 50}), isColor(0xFFFFFF));
        frames();
    }
    EXPECT_THAT(colorAt({50, 50}), isColor(0xFFFFFF));
}

} // namespace
} // namespace ruvid::test
