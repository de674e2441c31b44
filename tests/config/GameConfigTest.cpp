/*
 * Feeds small XML fragments and settings to the configuration singletons and checks which source
 * wins, how lists are split and how versions and device lists are read. Fragments go through
 * root(), which wraps them in a document element. The singletons keep what earlier calls within a
 * test have set, and several tests rely on that by parsing twice.
 */
#include "config/GameConfig.hpp"

#include "config/ApplicationManager.hpp"
#include "platform/core/StartError.hpp"
#include "platform/device/Settings.hpp"
#include "platform/files/Directories.hpp"
#include "platform/fixtures/DeviceTest.hpp"

#include <pugixml.hpp>

namespace ruvid::config {
namespace {

using testing::ElementsAre;

class GameConfigTest : public test::DeviceTest {
protected:
    pugi::xml_node root(const std::string& elements) {
        // Loading replaces the document's former contents, so a node from an earlier call must not
        // be used after the next one.
        m_document.load_string(("<config>" + elements + "</config>").c_str());
        return m_document.document_element();
    }

    GameConfig& config = GameConfig::instance();
    ApplicationManager& application = ApplicationManager::instance();

private:
    // Owns the nodes that root() hands out, which are mere handles into it.
    pugi::xml_document m_document;
};

TEST_F(GameConfigTest, TheLoginPortIsTriedFirst) {
    // A listed login port moves to the front, as 7070,8084,443 becomes 8084,7070,443; an unlisted
    // one is put there. When the list already begins with it, a second copy further on stays where
    // it is. An entry that is no number counts as 0.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"443,7070", {8084, 443, 7070}},
        {"7070,8084,443", {8084, 7070, 443}},
        {"8084,443,8084", {8084, 443, 8084}},
        {"x", {8084, 0}},
        {"", {8084}},
    };
    for (const auto& [listed, ports] : cases) {
        config.fromXML(root("<LoginPort>8084</LoginPort><LoginPorts>" + listed + "</LoginPorts>"));
        EXPECT_EQ(config.loginPorts, ports) << listed;
    }
}

TEST_F(GameConfigTest, LanguagesComeInPairsAndAreReadOnce) {
    config.fromXML(root("<SupportLanguage>en_US,English,ko_KR</SupportLanguage>"));
    // The first list stays, so German must not show up below. In that list ko_KR has no partner
    // and still makes an entry.
    config.fromXML(root("<SupportLanguage>de_DE,Deutsch</SupportLanguage>"));
    EXPECT_THAT(config.supportLanguages,
                ElementsAre(LanguageVO{"en_US", "English"}, LanguageVO{"ko_KR", ""}));
}

TEST_F(GameConfigTest, SettingsOverrideTheStartUpFileButNotAServersOwn) {
    auto& settings = platform::Settings::instance();
    // Language is also in the XML below and the setting wins; QQSendHead is in the settings alone
    // and is still taken up.
    settings.set("Language", "zh_TW");
    settings.set("QQSendHead", "proxy");
    settings.set("LoginAddress", "mine");
    config.fromXML(root("<Language>en_US</Language><Quality>h</Quality><LibraryMode>2</LibraryMode>"));
    EXPECT_EQ(config.language, "zh_TW");
    EXPECT_EQ(config.qqSendHead, "proxy");
    EXPECT_EQ(config.quality, "h");
    // A value of 2 does not switch this flag on.
    EXPECT_FALSE(config.libraryMode);

    // The server's answer is parsed last and replaces the address from the settings.
    config.parseServiceConfig(root("<LoginAddress>theirs</LoginAddress>"));
    EXPECT_EQ(config.loginAddress, "theirs");
}

TEST_F(GameConfigTest, AServerCanSwitchTheLogOnButNotOff) {
    config.parseServiceConfig(root("<ShowLog>1</ShowLog>"));
    config.parseServiceConfig(root("<ShowLog>0</ShowLog>"));
    EXPECT_TRUE(config.showLog());
}

TEST_F(GameConfigTest, VersionsCompareByTheirDigits) {
    // The dots are dropped and the rest is read as one number, so 1.10.0 gives 1100 and ranks
    // above 2.0.0 with 200. Letters make the whole value 0, and 4294967295 wraps to -1 in 32 bits.
    const std::pair<const char*, int> cases[] = {{"1.10.0", 1100}, {"2.0.0", 200},  {"6", 6},
                                                 {"", 0},          {"1.2.beta", 0}, {"42949.67295", -1}};
    for (const auto& [version, value] : cases)
        EXPECT_EQ(ApplicationManager::getVersionValue(version), value) << version;
}

TEST_F(GameConfigTest, TheDescriptorNamesTheApplication) {
    // The scratch folder holds no descriptor yet, so the first load has to throw.
    platform::Directories::instance().application = scratch();
    EXPECT_THROW(application.loadAppData(), platform::StartError);

    writeScratch("media/application.xml",
                 "<application><id>a.b</id><versionNumber>1.2.3</versionNumber></application>");
    config.language = "th_TH";
    application.loadAppData();
    EXPECT_EQ(application.appID, "a.b");
    EXPECT_EQ(application.appVersion, 123);
    EXPECT_FALSE(application.useFTE);
}

TEST_F(GameConfigTest, DeviceListsSwitchTheTextEngineAndVideo) {
    // One application goes through these steps in turn, so a value may carry over from the row
    // before. A trailing comma matters: "IM-,GT-" gives true, "IM-," gives false.
    const std::pair<const char*, bool> steps[] = {{"all", false},  {"", false},   {"IM-,GT-", true},
                                                  {"IM-,", false}, {"GT-", true}, {"iph", false}};
    for (const auto& [list, advanced] : steps) {
        application.updateDevices(list);
        EXPECT_EQ(application.useFTE, advanced) << list;
    }

    config.containVideo = true;
    // This list leaves the video on; the next one, in small letters, switches it off.
    application.updateVideoState("iPhone");
    EXPECT_TRUE(config.containVideo);
    application.updateVideoState("ipad,iphone");
    EXPECT_FALSE(config.containVideo);
}

} // namespace
} // namespace ruvid::config
