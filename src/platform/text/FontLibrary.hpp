#pragma once

#include "platform/core/SingletonFactory.hpp"
#include "platform/text/FontFace.hpp"

#include <map>
#include <string>

namespace ruvid::platform {

/// Finds the outline face for each character: in the family that was asked for, else in the font most like it
/// that has the character. It knows the device's fonts, and the packaged fonts and the aliases that
/// `media/fonts/fonts.conf` names. Nothing is read before the first question.
class FontLibrary : public Singleton<FontLibrary> {
public:
    FontLibrary();
    ~FontLibrary() override;

    /// Makes a font file the first choice for `family`, whatever the font calls itself.
    void registerFont(const std::string& family, const std::filesystem::path& file);

    /// The language, such as "zh_TW", whose forms of the characters that it shares with others are wanted
    /// from now on. The aliases may name another font for it.
    void setLanguage(std::string_view code);

    /// Null when no font at all can draw `character`. A face lives as long as the library.
    const FontFace* faceFor(const std::string& family, bool bold, char32_t character);

private:
    class Catalogue;

    const FontFace* open(const std::filesystem::path& file, int faceIndex);

    std::map<std::string, std::filesystem::path> m_registered;
    /// In the form of a fontconfig language tag, such as "zh-tw"; empty for the device's own language.
    std::string m_language;
    std::unique_ptr<Catalogue> m_catalogue;
    /// A file that would not open stays here as null, so that it is reported once.
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> m_faces;
};

} // namespace ruvid::platform
