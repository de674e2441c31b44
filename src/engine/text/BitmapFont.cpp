#include "engine/text/BitmapFont.hpp"

#include "platform/core/Numbers.hpp"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

namespace ruvid::engine {

namespace {

/// How many times the size of its font a glyph may measure on a side, outlines, glows and tall characters
/// included. A glyph is drawn at the text's size times its own over the font's, so one beyond would cost as
/// much again at every size: a description of size 1 whose glyph was all its page asked for gigabytes.
constexpr double largestGlyph = 4;

/// The stretch of source pixels, along one axis, that one pixel of a resampled picture is the average of.
struct Footprint {
    double from;
    double to;

    /// A footprint is never narrower than a source pixel, which makes enlarging bilinear.
    Footprint(double center, double scale)
        : from(center - std::max(1 / scale, 1.0) / 2), to(center + std::max(1 / scale, 1.0) / 2) {}

    [[nodiscard]] double weight(int pixel) const {
        return (std::min<double>(to, pixel + 1) - std::max<double>(from, pixel)) / (to - from);
    }
};

/// Whatever lies outside `region` counts as clear, so that neighbours on the page never bleed in.
Pixel average(const Bitmap& page, const Rect& region, Footprint across, Footprint down) {
    const Rect area = Rect::fromEdges(across.from, down.from, across.to, down.to).intersection(region);
    double red = 0.5, green = 0.5, blue = 0.5, alpha = 0.5;
    for (int y = static_cast<int>(area.y); y < area.bottom(); ++y) {
        for (int x = static_cast<int>(area.x); x < area.right(); ++x) {
            const double weight = std::max(across.weight(x), 0.0) * std::max(down.weight(y), 0.0);
            const Pixel pixel = page.pixel(x, y);
            red += pixel.red * weight;
            green += pixel.green * weight;
            blue += pixel.blue * weight;
            alpha += pixel.alpha * weight;
        }
    }
    const auto toByte = [](double channel) { return static_cast<std::uint8_t>(channel); };
    return {toByte(red), toByte(green), toByte(blue), toByte(alpha)};
}

} // namespace

std::shared_ptr<BitmapFont> BitmapFont::parse(const pugi::xml_node& description,
                                              std::shared_ptr<FontPage> page) {
    auto font = std::make_shared<BitmapFont>();
    const pugi::xml_node info = description.child("info");
    font->m_face = info.attribute("face").as_string();
    font->m_size = std::abs(static_cast<double>(info.attribute("size").as_int()));
    if (font->m_size == 0)
        throw std::runtime_error(fmt::format("The bitmap font '{}' has no size", font->m_face));
    font->m_bold = info.attribute("bold").as_bool();
    font->m_outline = info.attribute("outline").as_double();

    const pugi::xml_node common = description.child("common");
    font->m_lineHeight = common.attribute("lineHeight").as_double(font->m_size);
    font->m_base = common.attribute("base").as_double(font->m_lineHeight);

    for (const pugi::xml_node entry : description.child("chars").children("char")) {
        const auto number = [&](const char* name) { return entry.attribute(name).as_int(); };
        Rect region = Rect(number("x"), number("y"), number("width"), number("height"))
                          .intersection(Rect(page->size()));
        // Such a glyph keeps its place in the line, and shows nothing.
        if (std::max(region.width, region.height) > largestGlyph * font->m_size)
            region = {};
        font->m_characters[number("id")] = {.region = region,
                                            .offset = {number("xoffset"), number("yoffset")},
                                            .advance = entry.attribute("xadvance").as_double()};
    }
    for (const pugi::xml_node pair : description.child("kernings").children("kerning"))
        font->m_kernings[{pair.attribute("first").as_uint(), pair.attribute("second").as_uint()}] =
            pair.attribute("amount").as_double();

    font->m_page = std::move(page);
    return font;
}

const BitmapFont::Character* BitmapFont::find(char32_t character) const {
    const auto entry = m_characters.find(character);
    return entry == m_characters.end() ? nullptr : &entry->second;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto entry = m_kernings.find({first, second});
    return entry == m_kernings.end() ? 0 : entry->second;
}

GlyphPicture BitmapFont::rasterize(char32_t character, double pixels, double shift) const {
    const Character* glyph = find(character);
    if (!glyph || glyph->region.isEmpty())
        return {};

    const double scale = pixels / m_size;
    const Rect exact(Point(shift + glyph->offset.x * scale, (glyph->offset.y - m_base) * scale),
                     glyph->region.size() * scale);
    const Rect reach = exact.inflated(scale > 1 ? scale / 2 : 0);
    GlyphPicture picture{.left = toInt32(std::floor(reach.x)), .top = toInt32(std::floor(reach.y))};
    picture.bitmap = Bitmap(toInt32(std::ceil(reach.right()) - picture.left),
                            toInt32(std::ceil(reach.bottom()) - picture.top));

    const Matrix toPage = Matrix::mapping(exact, glyph->region);
    const Bitmap& page = m_page->pixels();
    for (int y = 0; y < picture.bitmap.height(); ++y) {
        for (int x = 0; x < picture.bitmap.width(); ++x) {
            const Point center = toPage.apply(Point(picture.left + x + 0.5, picture.top + y + 0.5));
            picture.bitmap.row(y)[x] = average(page, glyph->region, {center.x, scale}, {center.y, scale});
        }
    }
    return picture;
}

} // namespace ruvid::engine
