/*
 * Picks the plain font family by the configured language, and hands that language and the Thai
 * font file to the font library.
 */
#include "ui/style/FontManager.hpp"

#include "config/GameConfig.hpp"
#include "engine/text/BitmapFonts.hpp"
#include "platform/files/Directories.hpp"
#include "platform/text/FontLibrary.hpp"

namespace ruvid::ui {

namespace {

constexpr const char* thaiFamily = "Font_th_TH";
constexpr std::string_view thaiFile = "media/fonts/Font_th_TH.ttf";

} // namespace

// Reads the language anew at each call. A language not named here gets SimHei.
std::string FontManager::FONT_NAME_BLACK30() {
    const std::string& language = config::GameConfig::instance().newLanguage;
    if (language == "en_US" || language == "vi_VN")
        return "Arial";
    if (language == "ko_KR")
        return "NanumGothic";
    return language == "th_TH" ? thaiFamily : "SimHei";
}

// The language is set in any case. For languages other than Thai it returns early, and `embedFont`
// is left as it was.
void FontManager::initialize() {
    useLanguage();
    if (FONT_NAME_BLACK30() != thaiFamily)
        return;
    platform::FontLibrary::instance().registerFont(thaiFamily,
                                                   platform::Directories::instance().application / thaiFile);
    instance().m_embedFont = true;
}

void FontManager::useLanguage() {
    platform::FontLibrary::instance().setLanguage(config::GameConfig::instance().newLanguage);
}

bool FontManager::isBitmapFont(std::string_view fontName) {
    return engine::BitmapFonts::instance().find(fontName) != nullptr;
}

} // namespace ruvid::ui
