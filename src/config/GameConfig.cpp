/*
 * Fills the start configuration from XML and applies the parts that act at once, the log console
 * and the login gateway. `fromXML` comes first and lets local settings override elements;
 * `parseServiceConfig` may follow and replaces the gateway from its own root, without asking the
 * settings. Both go through `setGateway` and `setShowLog`, which keep the port list and the
 * display in step with the fields.
 */
#include "config/GameConfig.hpp"

#include "engine/Display.hpp"
#include "framework/log/Log.hpp"
#include "framework/text/StringUtil.hpp"
#include "platform/device/Settings.hpp"
#include "platform/graphics/AppWindow.hpp"

#include <pugixml.hpp>

namespace ruvid::config {

namespace {

constexpr double consoleWidth = 403;
constexpr double consoleShareOfScreen = 0.7;
constexpr double consoleScaleWithoutScreen = 1.2;
constexpr Point consolePlace{5, 140};
constexpr double statisticsScale = 2;

// Pairs an element with the field that takes its text. `fromXML` walks this table and the next, so
// a plain new element needs only a row.
constexpr std::pair<const char*, std::string GameConfig::*> plainTexts[]{
    {"GameVersion", &GameConfig::gameVersion},
    {"Language", &GameConfig::language},
    {"LanguageNew", &GameConfig::newLanguage},
    {"LoginSdk", &GameConfig::loginSdk},
    {"Quality", &GameConfig::quality},
    {"QQSendHead", &GameConfig::qqSendHead},
    {"httpServiceUrl", &GameConfig::httpServiceUrl},
    {"OfficialSiteAddress", &GameConfig::officialSiteAddress},
    {"MobileBindAddress", &GameConfig::mobileBindAddress},
    {"PlenroCenter", &GameConfig::plenroCenter},
    {"StrategyAddress", &GameConfig::strategyAddress},
    {"BBSAddress", &GameConfig::bbsAddress},
    {"PayAddress", &GameConfig::payAddress},
    {"extensionImages", &GameConfig::extensionImages},
};

constexpr std::pair<const char*, bool GameConfig::*> flags[]{
    {"ContainVideo", &GameConfig::containVideo},
    {"LibraryMode", &GameConfig::libraryMode},
    {"jpegXRMode", &GameConfig::jpegXRMode},
    {"CookieMode", &GameConfig::cookieMode},
};

// Makes the console take 70% of the screen's width: a screen 806 wide gives 806 * 0.7 / 403 = 1.4.
// A width of 0, when there is no screen to measure, gives the fixed scale.
double consoleScale() {
    const double screenWidth = platform::AppWindow::instance().screenSize().width;
    return screenWidth > 0 ? screenWidth * consoleShareOfScreen / consoleWidth : consoleScaleWithoutScreen;
}

bool isOn(std::string_view flag) {
    return parseInt(flag) == 1;
}

// Entries alternate between flag and name: "en_US,English,ko_KR" gives en_US with "English" and
// ko_KR with an empty name.
std::vector<LanguageVO> parseLanguages(std::string_view list) {
    const auto entries = StringUtil::split(list, ',');
    std::vector<LanguageVO> languages;
    for (std::size_t i = 0; i < entries.size(); i += 2)
        languages.push_back(
            {std::string(entries[i]), std::string(i + 1 < entries.size() ? entries[i + 1] : "")});
    return languages;
}

} // namespace

std::string GameConfig::elementText(const pugi::xml_node& root, const char* name) {
    // A setting that is present wins even when its text is empty.
    return platform::Settings::instance().find(name).value_or(root.child_value(name));
}

void GameConfig::fromXML(const pugi::xml_node& root) {
    const auto text = [&](const char* name) { return elementText(root, name); };

    for (const auto& [element, field] : plainTexts)
        this->*field = text(element);
    for (const auto& [element, field] : flags)
        this->*field = isOn(text(element));

    // A list that is already filled is kept, also when the file is read again.
    if (supportLanguages.empty())
        supportLanguages = parseLanguages(text("SupportLanguage"));
    platform = parseInt(text("Platform"));
    setShowLog(isOn(text("ShowLog")));
    // `setGateway` gets views of temporary strings, which live only until the call returns, so it
    // must not keep them.
    setGateway(text("LoginAddress"), text("LoginPort"), text("LoginPorts"));
    servicePath = platform::Settings::instance().text("servicePath");
}

void GameConfig::parseServiceConfig(const pugi::xml_node& root) {
    setGateway(root.child_value("LoginAddress"), root.child_value("LoginPort"),
               root.child_value("LoginPorts"));
    // Can switch the log on but not off: a log that is already showing stays.
    setShowLog(m_showLog || isOn(root.child_value("ShowLog")));
}

void GameConfig::setGateway(std::string address, std::string_view port, std::string_view otherPorts) {
    loginAddress = std::move(address);
    loginPort = parseInt(port);

    // The gateway may be set more than once, so the ports of the earlier one have to go first.
    loginPorts.clear();
    for (const std::string_view other : StringUtil::split(otherPorts, ','))
        loginPorts.push_back(parseInt(other));
    // Keeps the main port from being tried twice: port 8001 with the others "8002,8001" gives
    // 8001, 8002. Only its first repeat is removed.
    if (const auto listed = std::ranges::find(loginPorts, loginPort); listed != loginPorts.end())
        loginPorts.erase(listed);
    loginPorts.insert(loginPorts.begin(), loginPort);
}

void GameConfig::setShowLog(bool show) {
    m_showLog = show;

    // Early in the start there is no display yet, and the console comes without the statistics.
    auto* display = SingletonFactory::find<engine::Display>();
    if (show) {
        Log::showLogAt(consoleScale(), consolePlace.x, consolePlace.y);
        if (display)
            display->showStatistics(statisticsScale);
    } else {
        if (display)
            display->hideStatistics();
        Log::setShowLog(false);
    }
}

} // namespace ruvid::config
