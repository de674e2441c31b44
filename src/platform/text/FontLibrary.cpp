/*
 * Picks a font face for a character, first from the file registered for the family, then from
 * fontconfig's ranking for family, weight and language. The catalogue behind that ranking is built
 * only when a registered file does not answer. Rankings and opened faces are kept, so a repeated
 * question costs only look-ups.
 */
#include "platform/text/FontLibrary.hpp"

#include "platform/core/Diagnostics.hpp"
#include "platform/core/Handle.hpp"
#include "platform/files/Directories.hpp"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <span>
#include <tuple>

namespace ruvid::platform {

namespace {

constexpr std::string_view packagedFonts = "media/fonts";
constexpr std::string_view aliasFile = "fonts.conf";

const FcChar8* toFontconfig(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

// The character set still belongs to the pattern, so it is not released here. A pattern without
// one covers nothing.
bool covers(const FcPattern* font, char32_t character) {
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

} // namespace

class FontLibrary::Catalogue {
public:
    Catalogue() {
        const std::filesystem::path packaged = Directories::instance().application / packagedFonts;
        // Rules apply in the order they are loaded, so the packaged aliases come before those of
        // the system's configuration, which the null below stands for. The results are not
        // checked: without the alias file the other fonts still serve.
        FcConfigParseAndLoad(m_config.get(), toFontconfig((packaged / aliasFile).c_str()), FcFalse);
        FcConfigParseAndLoad(m_config.get(), nullptr, FcFalse);
        FcConfigBuildFonts(m_config.get());
        FcConfigAppFontAddDir(m_config.get(), toFontconfig(packaged.c_str()));
    }

    /// The fonts that add characters to those before them, the one most like `family` first.
    std::span<FcPattern* const> ranking(const std::string& family, bool bold, const std::string& language) {
        // The language is part of the key, so `setLanguage` need not clear anything: a change of
        // language leads to other entries, and going back finds the old ones.
        const auto [entry, isNew] = m_rankings.try_emplace({family, bold, language});
        if (isNew)
            entry->second = rank(family, bold, language);
        const FcFontSet* fonts = entry->second.get();
        return fonts ? std::span(fonts->fonts, fonts->nfont) : std::span<FcPattern*>();
    }

private:
    using FontSet = Handle<FcFontSet, FcFontSetDestroy>;

    [[nodiscard]] FontSet rank(const std::string& family, bool bold, const std::string& language) const {
        const Handle<FcPattern, FcPatternDestroy> wish(FcPatternCreate());
        FcPatternAddString(wish.get(), FC_FAMILY, toFontconfig(family.c_str()));
        if (!language.empty())
            FcPatternAddString(wish.get(), FC_LANG, toFontconfig(language.c_str()));
        FcPatternAddInteger(wish.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddBool(wish.get(), FC_OUTLINE, FcTrue);
        // The configuration's rules, aliases among them, come first; the defaults then fill in
        // what the wish still lacks. Sorting expects both to be done.
        FcConfigSubstitute(m_config.get(), wish.get(), FcMatchPattern);
        FcDefaultSubstitute(wish.get());
        FcResult result{};
        // FcTrue drops the fonts that add no character to those before them, which keeps the list
        // short.
        return FontSet(FcFontSort(m_config.get(), wish.get(), FcTrue, nullptr, &result));
    }

    // Declared before the rankings, so that it is destroyed after them.
    Handle<FcConfig, FcConfigDestroy> m_config{FcConfigCreate()};
    std::map<std::tuple<std::string, bool, std::string>, FontSet> m_rankings;
};

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() = default;

void FontLibrary::registerFont(const std::string& family, const std::filesystem::path& file) {
    m_registered[family] = file;
}

void FontLibrary::setLanguage(std::string_view code) {
    m_language.clear();
    // `tolower` is undefined for negative values, which a plain char may have, hence the cast.
    std::ranges::transform(code, std::back_inserter(m_language), [](char letter) {
        return letter == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    });
}

const FontFace* FontLibrary::faceFor(const std::string& family, bool bold, char32_t character) {
    // A registered file serves for both weights, as `bold` plays no part here. If it lacks the
    // character, the search goes on below under the same family name.
    if (const auto registered = m_registered.find(family); registered != m_registered.end())
        if (const FontFace* face = open(registered->second, 0); face && face->hasCharacter(character))
            return face;

    if (!m_catalogue)
        m_catalogue = std::make_unique<Catalogue>();
    for (const FcPattern* font : m_catalogue->ranking(family, bold, m_language)) {
        FcChar8* file = nullptr;
        if (!covers(font, character) || FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
            continue;
        // Stays 0 when the pattern names no index; a collection file holds several faces.
        int faceIndex = 0;
        FcPatternGetInteger(font, FC_INDEX, 0, &faceIndex);
        // A file that cannot be opened does not end the search: the next font in the ranking gets
        // its turn.
        if (const FontFace* face = open(reinterpret_cast<const char*>(file), faceIndex))
            return face;
    }
    return nullptr;
}

const FontFace* FontLibrary::open(const std::filesystem::path& file, int faceIndex) {
    // An entry that exists is left as it is, null included, so a bad file is not tried again. The
    // index belongs to the key because each face of a file is opened by itself.
    const auto [entry, isNew] = m_faces.try_emplace({file.native(), faceIndex});
    if (isNew) {
        entry->second = FontFace::open(file, faceIndex);
        if (!entry->second)
            Diagnostics::problem(fmt::format("Cannot read the font {}", file.string()));
    }
    return entry->second.get();
}

} // namespace ruvid::platform
