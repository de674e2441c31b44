#pragma once

#include "platform/core/SingletonFactory.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace ruvid::config {

/// A language that the player can choose.
struct LanguageVO {
    std::string flag; ///< As "en_US".
    std::string name; ///< In the language itself.

    bool operator==(const LanguageVO&) const = default;
};

/// The values that the game starts with: those of `media/gameConfig.xml`, where a setting with the name of an
/// element overrides that element. The file's resource section belongs to `ui::ResourcePath`.
class GameConfig : public Singleton<GameConfig> {
public:
    /// The most bytes that the start-up file, or a game server's own configuration, may hold; a longer one is
    /// refused as a damaged one is. That is twenty-two times the shipped 2,918 bytes; one this long is read
    /// in 0.15 to 0.24 ms in the release build, and in 2.2 ms in its densest elements.
    static constexpr std::size_t largestFile = std::size_t{64} << 10;

    /// The text of a child of the file's root, unless a setting overrides it.
    [[nodiscard]] static std::string elementText(const pugi::xml_node& root, const char* name);

    /// Reads the start-up file, given its root element.
    void fromXML(const pugi::xml_node& root);

    /// Takes the gateway from a game server's own configuration, which may also switch the log on.
    void parseServiceConfig(const pugi::xml_node& root);

    /// The developer's switch: the log console, the frame statistics and the debug buttons.
    [[nodiscard]] bool showLog() const { return m_showLog; }
    void setShowLog(bool show);

    std::string gameVersion;
    std::string language;    ///< Of the pictures, sounds and tables.
    std::string newLanguage; ///< Of the texts and fonts. The player can change it.
    std::vector<LanguageVO> supportLanguages;
    std::string loginSdk; ///< The distribution channel; see `SDKType`.
    std::string quality;  ///< Of the textures: "h" or "l".
    int platform = 0;     ///< 0 for an installed application; above 0, a portal that hosts the game.
    bool containVideo = false;
    bool libraryMode = false; ///< Whether the hot update also fetches the resource library.
    bool jpegXRMode = false;

    /// Where the server list, the game server and the login gateway are. Nothing is sent to an empty address.
    std::string servicePath;
    std::string httpServiceUrl;
    std::string loginAddress;
    int loginPort = 0;
    std::vector<int> loginPorts; ///< In the order of trying, `loginPort` first.
    std::string qqSendHead;      ///< The host that a portal's proxy forwards the gateway connection to.

    /// The publisher's pages, and two options of the portals that host the game.
    std::string officialSiteAddress;
    std::string mobileBindAddress;
    std::string plenroCenter;
    std::string strategyAddress;
    std::string bbsAddress;
    std::string payAddress;
    std::string extensionImages;
    bool cookieMode = false;

    /// Switches for the diagnostic files.
    bool savelog = false;
    bool checkMissingChar = false;

private:
    void setGateway(std::string address, std::string_view port, std::string_view otherPorts);

    bool m_showLog = false;
};

} // namespace ruvid::config
