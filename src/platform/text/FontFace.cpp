#include "platform/text/FontFace.hpp"

#include "platform/core/Handle.hpp"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <cmath>

namespace ruvid::platform {

namespace {

/// What a made-up bold adds to every stem, as a fraction of the size.
constexpr double boldStrength = 1.0 / 28;
constexpr FT_Matrix italicShear{.xx = 0x10000, .xy = 0x3800, .yx = 0, .yy = 0x10000};

using Glyph = Handle<FT_GlyphRec, FT_Done_Glyph>;

/// FreeType counts in 64ths of a pixel.
FT_Pos toFixed(double pixels) {
    return std::lround(pixels * 64);
}

/// Runs one of the FreeType operations that answer with another glyph.
template <typename Operation>
Glyph derive(const Glyph& source, Operation operation) {
    FT_Glyph result = source.get();
    if (!source || operation(&result) != 0 || result == source.get())
        return nullptr;
    return Glyph(result);
}

/// The most pixels, a byte each, that one glyph may cover: nearly five times the largest glyph of the fonts
/// that the game carries and of the system's that it falls back on, drawn at the largest size that it draws,
/// 256 px, made bold and slanted and grown by a rim of 22 px. That is a ligature of Noto Nastaliq Urdu Bold,
/// 1444 by 615 pixels; glyphs may be long as well, as U+FDFD of Noto Sans Arabic Bold, 2063 by 280, and one
/// of Cherry Bomb, 3630 by 221. A glyph of a damaged font may claim a box of thousands of pixels a side,
/// which would take gigabytes to draw, so it shows nothing.
constexpr double mostGlyphBytes = 4 << 20;

/// FreeType takes the glyph's bitmap from the box of its outline, so the box is checked before it does.
GlyphMask toMask(const Glyph& outline) {
    if (!outline)
        return {};
    FT_BBox box{};
    FT_Glyph_Get_CBox(outline.get(), FT_GLYPH_BBOX_PIXELS, &box);
    const double width = static_cast<double>(box.xMax) - box.xMin;
    const double height = static_cast<double>(box.yMax) - box.yMin;
    if (width * height > mostGlyphBytes)
        return {};

    const Glyph drawn = derive(outline, [](FT_Glyph* glyph) {
        return FT_Glyph_To_Bitmap(glyph, FT_RENDER_MODE_NORMAL, nullptr, false);
    });
    if (!drawn)
        return {};

    const auto& picture = *reinterpret_cast<FT_BitmapGlyph>(drawn.get());
    GlyphMask mask{.left = picture.left,
                   .top = -picture.top,
                   .width = static_cast<int>(picture.bitmap.width),
                   .height = static_cast<int>(picture.bitmap.rows)};
    mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
    for (std::ptrdiff_t row = 0; row < mask.height; ++row)
        std::copy_n(picture.bitmap.buffer + row * picture.bitmap.pitch, mask.width,
                    mask.coverage.begin() + row * mask.width);
    return mask;
}

} // namespace

struct FontFace::Handles {
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec, FT_Done_Face> face;
    Handle<FT_StrokerRec_, FT_Stroker_Done> stroker;
    Handle<hb_font_t, hb_font_destroy> shaper;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

std::unique_ptr<FontFace> FontFace::open(const std::filesystem::path& file, int faceIndex) {
    auto handles = std::make_unique<Handles>();

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return nullptr;
    handles->library.reset(library);

    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), faceIndex, &face) != 0)
        return nullptr;
    handles->face.reset(face);

    FT_Stroker stroker = nullptr;
    if (!FT_IS_SCALABLE(face) || FT_Stroker_New(library, &stroker) != 0)
        return nullptr;
    handles->stroker.reset(stroker);

    const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), faceIndex));
    handles->shaper.reset(hb_font_create(tables.get()));
    return std::unique_ptr<FontFace>(new FontFace(std::move(handles)));
}

FontFace::FontFace(std::unique_ptr<Handles> handles) : m_handles(std::move(handles)) {}

FontFace::~FontFace() = default;

bool FontFace::hasCharacter(char32_t character) const {
    return FT_Get_Char_Index(m_handles->face.get(), character) != 0;
}

bool FontFace::isBold() const {
    return (m_handles->face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
}

std::vector<ShapedGlyph> FontFace::shape(std::u32string_view text, bool bold) const {
    hb_buffer_t* buffer = m_handles->buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(m_handles->shaper.get(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const auto toEm = [this](hb_position_t units) {
        return static_cast<double>(units) / m_handles->face->units_per_EM;
    };
    const double widening = bold && !isBold() ? boldStrength : 0;

    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        const hb_glyph_position_t& position = positions[i];
        glyphs.push_back({.index = infos[i].codepoint,
                          .cluster = infos[i].cluster,
                          .advance = position.x_advance == 0 ? 0 : toEm(position.x_advance) + widening,
                          .offsetX = toEm(position.x_offset),
                          .offsetY = -toEm(position.y_offset)});
    }
    return glyphs;
}

GlyphMask FontFace::rasterize(std::uint32_t glyph, const GlyphRaster& raster) const {
    FT_Face face = m_handles->face.get();
    // Light hinting moves points only up and down, so the advances that `shape` gave stay true.
    if (FT_Set_Char_Size(face, 0, toFixed(raster.size), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return {};

    FT_Outline* outline = &face->glyph->outline;
    if (raster.bold && !isBold())
        FT_Outline_EmboldenXY(outline, toFixed(raster.size * boldStrength), 0);
    if (raster.italic)
        FT_Outline_Transform(outline, &italicShear);
    FT_Outline_Translate(outline, toFixed(raster.shift), 0);

    FT_Glyph copy = nullptr;
    if (FT_Get_Glyph(face->glyph, &copy) != 0)
        return {};
    const Glyph plain(copy);
    if (raster.spread <= 0)
        return toMask(plain);

    FT_Stroker stroker = m_handles->stroker.get();
    FT_Stroker_Set(stroker, toFixed(raster.spread), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    return toMask(derive(
        plain, [stroker](FT_Glyph* grown) { return FT_Glyph_StrokeBorder(grown, stroker, false, false); }));
}

} // namespace ruvid::platform
