#pragma once

#include "platform/core/SingletonFactory.hpp"

#include <string>

namespace ruvid::ui {

/// The names of the game's fonts.
class FontManager : public Singleton<FontManager> {
public:
    static constexpr const char* FONT_NAME_BLACK30_BF = "black30";
    static constexpr const char* FONT_NAME_BLACK30_GLOW = "black30_glow";
    static constexpr const char* FONT_NAME_LISHU30_GLOW = "lishu30_glow";
    static constexpr const char* FONT_NAME_ARTNUMBER60 = "ArtNumber";
    static constexpr const char* FONT_NAME_QQFONT20 = "QQFont";
    static constexpr const char* FONT_NAME_ARTBLACK = "ArtBlack";

    /// Whether the display letters are an outline family, which needs a rim, in place of their bitmap font.
    static constexpr bool lishu30Embed = std::string_view(FONT_NAME_LISHU30_GLOW) != "lishu30_glow";

    /// The plain outline family for the language that the texts are in now.
    [[nodiscard]] static std::string FONT_NAME_BLACK30();

    /// Registers the Thai font that the game carries, if the texts are in Thai, and makes the outline fonts
    /// take the forms of the texts' language.
    static void initialize();

    /// Makes the outline fonts take the forms of the language that the texts are in now: Traditional Chinese
    /// gets the Traditional forms. Texts laid out before keep their glyphs.
    static void useLanguage();

    /// Whether that font is registered.
    [[nodiscard]] static bool embedFont() { return instance().m_embedFont; }

    [[nodiscard]] static bool isBitmapFont(std::string_view fontName);

private:
    bool m_embedFont = false;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::FontManager;
}
