/*
 * Turns the templates of the configuration into addresses in two steps: a public getter picks a
 * section, a node and a language, and `getAtfPath` or `file` fills in the places. Both end in
 * `getResUrlByVersion`, which adds the argument, looks for a substitute, and puts the root in
 * front and, on a desktop, a version stamp behind. `initialize` has to run first, since it fills
 * the sections, the root and the version that the rest reads. The digest list arrives later, and
 * addresses made before then carry the general version.
 */
#include "ui/resources/ResourcePath.hpp"

#include "config/GameConfig.hpp"
#include "framework/log/Log.hpp"
#include "framework/system/SystemManager.hpp"
#include "framework/text/StringUtil.hpp"
#include "platform/core/Random.hpp"
#include "platform/network/Loader.hpp"
#include "ui/files/Xml.hpp"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace ruvid::ui {

using config::GameConfig;

namespace {

// Returns a copy, so a caller may change the result without touching the map. Without a fallback,
// a missing key gives a default value, which for a `Template` is an empty, unversioned address.
template <typename Map>
typename Map::mapped_type valueOr(const Map& map, const auto& key,
                                  const typename Map::mapped_type& fallback = {}) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

/// The last of several font files holds the glyphs that only Thai and Vietnamese need.
ResourcePath::Addresses neededFonts(ResourcePath::Addresses files) {
    const std::string& language = GameConfig::instance().newLanguage;
    // A set of one file is left whole, whatever the language. With "en_US", three files become
    // two; with "th_TH" all three stay.
    if (files.size() > 1 && language != "th_TH" && language != "vi_VN")
        files.pop_back();
    return files;
}

} // namespace

void ResourcePath::initialize(const pugi::xml_node& resConfig) {
    ResourcePath& self = instance();
    // The version and the root must be set before `loadResourceMd5`, which builds its address from
    // both. Clearing the digests keeps those of an earlier configuration from stamping the new
    // addresses.
    self.m_resVersion = GameConfig::elementText(resConfig, "resVersion");
    self.m_resRoot = GameConfig::elementText(resConfig, "resRoot");
    self.m_root = readSection(resConfig);
    self.m_textures = readSection(resConfig.child("atfPath"));
    self.m_configFiles = readSection(resConfig.child("configPath"));
    self.m_md5Map.clear();
    if (SystemManager::isPC())
        self.loadResourceMd5();
}

ResourcePath::Section ResourcePath::readSection(const pugi::xml_node& parent) {
    Section section;
    // Where a node name occurs twice, `try_emplace` keeps the first. A missing or zero `version`
    // attribute means unversioned, and a missing parent gives an empty section.
    for (const pugi::xml_node& node : parent)
        section.try_emplace(node.name(),
                            Template{node.attribute("url").value(), node.attribute("version").as_int() > 0});
    return section;
}

void ResourcePath::loadResourceMd5() {
    // The random number follows the version with nothing between: version "12" and 345 give
    // "version=12345". The address thus varies from load to load, and a copy cached under another
    // number does not match.
    const std::string address = fmt::format(
        "{}media/{}/{}/{}/Md5List.xml?version={}{}", m_resRoot, GameConfig::instance().language,
        qualityFolder(), platformFolder(), m_resVersion, platform::Random::instance().below(1000));
    Log::log(nullptr, "load md5 xml:", address);

    const auto onLoaded = [this](const platform::Response& response) {
        // A failed or unreadable list leaves the map as it is, and files without a digest fall
        // back on `m_resVersion`.
        const XmlPtr list = response.ok() ? parseXml(response.body) : nullptr;
        if (!list)
            return;
        Log::log(nullptr, "Md5File load suc!");
        // Here the last of two entries with the same `url` wins, unlike in `readSection`.
        for (const pugi::xml_node& path : list->document_element().children("path"))
            m_md5Map[path.attribute("url").value()] = path.attribute("md5").value();
    };
    platform::Loader::instance().load({.url = address, .largestBody = largestDigestList}, {this, onLoaded});
}

void ResourcePath::setSubstituteMap(SubstituteMap map) {
    instance().m_substitutes = std::move(map);
}

ResourcePath::Addresses ResourcePath::getTextureDictionary(std::string_view textureName) {
    return instance().getAtfPath(textureName, GameConfig::instance().language);
}

ResourcePath::Addresses ResourcePath::getNewTextureDictionary(std::string_view textureName) {
    return instance().getAtfPath(textureName, GameConfig::instance().newLanguage);
}

ResourcePath::Addresses ResourcePath::getFontDictionary() {
    return neededFonts(getTextureDictionary("font"));
}

ResourcePath::Addresses ResourcePath::getNewFontDictionary() {
    return neededFonts(getNewTextureDictionary("font"));
}

std::string ResourcePath::getLangPath() {
    const std::string& language = GameConfig::instance().newLanguage;
    // The language serves twice, as the "lang" place and as the argument of the template.
    return instance().file(instance().m_configFiles, "langPath", language, language);
}

std::string ResourcePath::getGameCorePath() {
    // This address is stamped with the game's version and goes round both the substitutes and the
    // digests.
    return fmt::format("{}{}?v={}", instance().m_resRoot, valueOr(instance().m_root, "gameCore").url,
                       GameConfig::instance().gameVersion);
}

std::string ResourcePath::getFontSourceDictionary() {
    return fmt::format("../builder/media/source/font/{}/", GameConfig::instance().newLanguage);
}

std::string ResourcePath::qualityFolder() {
    return "atf-" + GameConfig::instance().quality;
}

std::string ResourcePath::platformFolder() {
    if (SystemManager::isAndroid())
        return GameConfig::instance().jpegXRMode ? "andriod" : "andriod2";
    return SystemManager::isIOS() ? "ios" : "pc";
}

std::string ResourcePath::picture(std::string_view node, const ResourceName& id) {
    // A set of several files comes back as one string, with commas between the addresses.
    return StringUtil::join(instance().getAtfPath(node, GameConfig::instance().language, id.text), ",");
}

std::string ResourcePath::configFile(std::string_view node, const ResourceName& name) {
    return instance().file(instance().m_configFiles, node, GameConfig::instance().language, name.text);
}

std::string ResourcePath::mediaFile(std::string_view node, const ResourceName& name) {
    return instance().file(instance().m_root, node, GameConfig::instance().language, name.text);
}

ResourcePath::Addresses ResourcePath::getAtfPath(std::string_view node, const std::string& language,
                                                 std::string_view argument) const {
    const auto set = m_textures.find(node);
    if (set == m_textures.end()) {
        const std::string complaint = fmt::format("gameconfig.xml error,dont't have node:{}", node);
        Log::fatal(nullptr, complaint);
        throw std::out_of_range(complaint);
    }

    const StringUtil::Dictionary places{
        {"platform", platformFolder()}, {"lang", language}, {"quality", qualityFolder()}};
    Addresses addresses;
    for (const std::string_view name : StringUtil::split(set->second.url, ',')) {
        // Each name in the comma-separated list is joined to the common "atfPath" template before
        // the places are filled, so a name may hold places too. A set with the url "a,b" gives two
        // addresses, in that order. `append` works on the copy that `valueOr` returned, so the
        // stored template does not grow.
        const std::string pattern =
            StringUtil::substitute(valueOr(m_root, "atfPath").url.append(name), places);
        addresses.push_back(getResUrlByVersion(pattern, argument, set->second.versioned));
    }
    return addresses;
}

std::string ResourcePath::file(const Section& section, std::string_view node, const std::string& language,
                               std::string_view argument) const {
    // A missing node is not reported here, as it is in `getAtfPath`; it gives an empty,
    // unversioned template.
    const auto [url, versioned] = valueOr(section, node);
    return getResUrlByVersion(StringUtil::substitute(url, StringUtil::Dictionary{{"lang", language}}),
                              argument, versioned);
}

std::string ResourcePath::getResUrlByVersion(std::string_view pattern, std::string_view argument,
                                             bool versioned) const {
    const std::string packaged = StringUtil::substitute(pattern, argument);
    // Substitutes are looked up by the finished relative path, so the argument has to be filled in
    // first.
    const std::string path = valueOr(m_substitutes, packaged, packaged);
    if (!versioned || !SystemManager::isPC())
        return m_resRoot + path;
    // The digest is looked up by the path after substitution. With the root "r/", the path "a.png"
    // and the digest "ab12" this gives "r/a.png?version=ab12"; without a digest and with version
    // "7" it ends in "?version=7".
    return fmt::format("{}{}?version={}", m_resRoot, path, valueOr(m_md5Map, path, m_resVersion));
}

} // namespace ruvid::ui
