#pragma once

#include "platform/core/SingletonFactory.hpp"
#include "ui/resources/ResourceName.hpp"

#include <map>
#include <vector>

namespace pugi {
class xml_node;
}

namespace ruvid::ui {

/// The most bytes that a digest list may hold; a longer one is refused as a damaged one is. It holds 8,700
/// files at 120 bytes a line, for a path as long as the shipped media's and its digest, fifty-seven times
/// their 151 files. One this long holds the game's thread 10 to 15 ms in the release build, and 22 to 33 ms
/// in the shortest lines, the most files that it can hold.
inline constexpr std::size_t largestDigestList = std::size_t{1} << 20;

/// Makes the address of every packaged resource, from the templates in `media/gameConfig.xml`.
///
/// The language and the quality are read at every call. The texts, and the sets that are called "new", follow
/// the language that the player chose; all else stays in the configured one. Asking for a texture that the
/// configuration lacks is logged, and throws `std::out_of_range`.
class ResourcePath : public Singleton<ResourcePath> {
public:
    using Addresses = std::vector<std::string>;

    /// From a relative path to the address of its downloaded copy.
    using SubstituteMap = std::map<std::string, std::string, std::less<>>;

    /// Takes the file's root element. On a desktop it also starts loading the files' version stamps.
    static void initialize(const pugi::xml_node& resConfig);

    static void setSubstituteMap(SubstituteMap map);

    /// The files of a texture set, such as "global" or "scene1".
    static Addresses getTextureDictionary(std::string_view textureName);
    static Addresses getNewTextureDictionary(std::string_view textureName);
    static Addresses getFontDictionary();
    static Addresses getNewFontDictionary();

    static std::string getBackgrounds(const ResourceName& id) { return picture("background", id); }
    static std::string getWorldBackground(const ResourceName& id) { return picture("worldBg", id); }
    static std::string getFieldBg(const ResourceName& id) { return picture("fieldbg", id); }
    static std::string getItemPath(const ResourceName& id) { return picture("itemImage", id); }
    static std::string getHeroHeadImage(const ResourceName& id) { return picture("heroHeadImage", id); }
    static std::string getShopPacketBannerPath(const ResourceName& id) {
        return picture("shopGiftPackBanner", id);
    }
    static std::string getTutorialImage(const ResourceName& id) { return picture("tutorialImage", id); }
    static std::string getCapitalLargeIcon(const ResourceName& id) { return picture("capitalLarge", id); }
    static std::string getCharacterRes(const ResourceName& id) { return picture("character", id); }
    static std::string getEffectRes(const ResourceName& id) { return picture("effect", id); }
    static std::string getSkillRes(const ResourceName& id) { return picture("skill", id); }

    static std::string getLangPath();
    static std::string getFieldDataPath(const ResourceName& name) { return configFile("fieldbg", name); }
    static std::string getWorldConfigPath(const ResourceName& name) { return configFile("world", name); }
    static std::string getLocalConfigPath(const ResourceName& name) {
        return configFile("localConfigPath", name);
    }
    static std::string getConsumeConfigPath(const ResourceName& name) { return configFile("consume", name); }
    static std::string getMobileSettingPath(const ResourceName& name) {
        return configFile("mobileSettingPath", name);
    }
    static std::string getLocalConfigTabPath() { return configFile("localConfigTabPath", ""); }
    static std::string getLocalConfigTabXMLPath() { return configFile("localConfigTabXMLPath", ""); }

    static std::string getSoundPath(const ResourceName& name) { return mediaFile("soundPath", name); }
    static std::string getVideoPath(const ResourceName& name) { return mediaFile("videoPath", name); }
    static std::string getLoadingTipsResource(const ResourceName& name) {
        return mediaFile("loadingTips", name);
    }

    static std::string getGameCorePath();
    static std::string getFontSourceDictionary();

    /// The folders that textures come from on this device, as "atf-h" and "pc".
    static std::string qualityFolder();
    static std::string platformFolder();

private:
    struct Template {
        std::string url;
        bool versioned = false;
    };
    using Section = std::map<std::string, Template, std::less<>>;

    static Section readSection(const pugi::xml_node& parent);
    static std::string picture(std::string_view node, const ResourceName& id);
    static std::string configFile(std::string_view node, const ResourceName& name);
    static std::string mediaFile(std::string_view node, const ResourceName& name);

    [[nodiscard]] Addresses getAtfPath(std::string_view node, const std::string& language,
                                       std::string_view argument = {}) const;
    [[nodiscard]] std::string file(const Section& section, std::string_view node, const std::string& language,
                                   std::string_view argument) const;
    [[nodiscard]] std::string getResUrlByVersion(std::string_view pattern, std::string_view argument,
                                                 bool versioned) const;
    void loadResourceMd5();

    std::string m_resVersion;
    std::string m_resRoot;
    Section m_root;
    Section m_textures;
    Section m_configFiles;
    std::map<std::string, std::string> m_md5Map;
    SubstituteMap m_substitutes;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::ResourcePath;
}
