#include "engine/text/BitmapFont.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

namespace ruvid::test {
namespace {

/// A font of the given size whose one glyph, "A", is a white square of `side` pixels on a page of 64.
std::shared_ptr<engine::BitmapFont> squareFont(int size, int side) {
    pugi::xml_document description;
    description.load_string(
        fmt::format("<font><info face='square' size='{}'/><chars><char id='65' x='0' y='0' "
                    "width='{}' height='{}' xadvance='{}'/></chars></font>",
                    size, side, side, size)
            .c_str());
    return engine::BitmapFont::parse(description.first_child(),
                                     std::make_shared<engine::FontPage>(Bitmap(64, 64, Pixel::of(0xFFFFFF))));
}

TEST(BitmapFontTest, AGlyphIsDrawnAtTheTextSizeUnlessItIsFarLargerThanItsFont) {
    const engine::GlyphPicture drawn = squareFont(16, 16)->rasterize('A', 32, 0);
    EXPECT_EQ(drawn.bitmap.size(), Size(34, 34));
    EXPECT_EQ(drawn.bitmap.pixel(17, 17), Pixel::of(0xFFFFFF));

    // A glyph of its whole page in a font of size 1 would be 512 pixels on a side at a size of 8.
    const auto font = squareFont(1, 64);
    EXPECT_EQ(font->rasterize('A', 8, 0).bitmap.size(), Size());
    ASSERT_TRUE(font->find('A'));
    EXPECT_EQ(font->find('A')->advance, 1);
}

} // namespace
} // namespace ruvid::test
