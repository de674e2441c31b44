#include "config/GameConfig.hpp"
#include "framework/text/StringUtils.hpp"
#include "model/account/UserModelLocator.hpp"
#include "platform/data/Crypto.hpp"
#include "platform/device/Settings.hpp"
#include "shell/accounts/AccountTest.hpp"
#include "shell/accounts/LoginManager.hpp"
#include "shell/handlers/ReplyHandlers.hpp"
#include "ui/controls/GButton.hpp"
#include "ui/navigation/ScreenManager.hpp"

namespace ruvid::test {
namespace {

using platform::NetworkInterface;
using platform::PlatformCode;
using shell::DeviceIdentity;
using shell::LoginManager;
using testing::HasSubstr;

using SignInTest = AccountTest;

std::string md5(std::string_view text) {
    return platform::md5Hex(asBytes(text));
}

TEST_F(SignInTest, ADeviceIsKnownByItsHardwareAddress) {
    const NetworkInterface interfaces[]{{"tun0", "", {"10.0.0.2"}},
                                        {"eth0", "02:42:AC", {"10.0.0.3", "::1"}}};

    // The first interface has no hardware address, so the identifier is the MD5 of the second
    // one's. The expected IP is the loopback address although both interfaces have others.
    const auto phone = DeviceIdentity::read(PlatformCode::Android, "Linux 4.4", interfaces);
    EXPECT_EQ(phone.deviceUdid, md5("02:42:AC"));
    EXPECT_EQ(phone.deviceMac, "02:42:AC");
    EXPECT_EQ(phone.ip, "127.0.0.1");

    // The model is the system text in lower case, cut to 32 characters: "linux " takes 6, which
    // leaves 26 of the 40 sixes.
    const auto desktop = DeviceIdentity::read(PlatformCode::Desktop, "Linux " + std::string(40, '6'),
                                              std::span(interfaces).last(1));
    EXPECT_EQ(desktop.deviceUdid, md5("02:42:AC"));
    EXPECT_EQ(desktop.deviceMac, "");
    EXPECT_EQ(desktop.ip, "10.0.0.3");
    EXPECT_EQ(desktop.deviceModel, "linux " + std::string(26, '6'));
    // Both reads found a hardware address, so no local user ID was generated.
    EXPECT_EQ(store().localUserID, std::nullopt);
}

TEST_F(SignInTest, ADeviceWithoutOneGetsAnIdentifierThatLasts) {
    const NetworkInterface laterCard[]{{"eth0", "02:42:AC", {}}};
    for (const auto platform : {PlatformCode::Desktop, PlatformCode::Android, PlatformCode::Ios}) {
        // An empty stored ID counts as none, so each round generates its own.
        store().localUserID = "";
        const std::string udid = DeviceIdentity::read(platform, "", {}).deviceUdid;
        EXPECT_THAT(*store().localUserID, testing::MatchesRegex("[a-z]+_[0-9]{13}_[0-9]+"));
        EXPECT_EQ(udid, md5(*store().localUserID));
        frames();

        restartProcess();
        // A hardware address is available now, but the stored ID still wins. Otherwise the device
        // would turn into a different one as soon as a network card appears.
        EXPECT_EQ(DeviceIdentity::read(platform, "", laterCard).deviceUdid, udid);
    }
}

TEST_F(SignInTest, AnIosModelIsReadFromTheSystemsText) {
    const auto tablet = DeviceIdentity::read(PlatformCode::Ios, "iPhone OS 9.3 iPad5,3", {});
    EXPECT_EQ(tablet.deviceModel, "iPad");
    EXPECT_EQ(tablet.deviceOSVersion, "9.3");
    EXPECT_THAT(*store().localUserID, testing::StartsWith("ipad5,3_"));

    // With no model such as "iPad5,3" in the text, the model falls back to iPhone and the version
    // stays unset.
    const auto unknown = DeviceIdentity::read(PlatformCode::Ios, "iPad OS 9.3", {});
    EXPECT_EQ(unknown.deviceModel, "iPhone");
    EXPECT_EQ(unknown.deviceOSVersion, std::nullopt);
}

TEST_F(SignInTest, TheSignInCarriesTheIdentifierAndItsCredential) {
    openChannel(&shell::registerReplyHandlers);
    LoginManager::login();
    runUntil([] { return UserModelLocator::instance().uId.has_value(); });

    const std::string& udid = LoginManager::identity().deviceUdid;
    const std::string credential = StringUtils::md5Uid(udid);
    // Each field is a tag byte, a length and its content: 0x20 is 32, the length of an MD5 in hex.
    // The last field holds 5 bytes, namely 0x3A, the length 3 and "6.0". That text needs a literal
    // of its own, because \x03 would otherwise take the 6 as a further hex digit.
    EXPECT_THAT(visitsTo(standin::paths::messages).at(0).body,
                testing::EndsWith("\x0A\x20" + udid + "\x12\x20" + credential +
                                  "\x1A\x05\x3A\x03"
                                  "6.0"));
    expectKeptSecret(credential);
    EXPECT_THAT(platform::Settings::instance().text("signInSalt"), testing::MatchesRegex("[a-z]{6}"));
}

TEST_F(SignInTest, AServerWithoutAUsableConfigurationEndsTheLogin) {
    const std::string path = "/zone/media/config.xml";
    // The three visits to the zone use up these answers in order: an error status, XML that breaks
    // off, and a file one over the length limit. The fourth server is a local directory that does
    // hold a config.xml.
    standIn().script(path, {.status = 404});
    standIn().script(path, {.body = "<config><LoginAddress>"});
    standIn().script(
        path, {.body = grownTo("<config></config>", "</config>", config::GameConfig::largestFile + 1)});
    writeScratch("media/config.xml", "<config/>");

    const std::string zone = standIn().url("/zone");
    for (const std::string& server : {zone, zone, zone, scratch().string()}) {
        store().userServer = server;
        LoginManager::doLogin();
        settle();
        EXPECT_FALSE(ScreenManager::loadingState()) << server;
    }
    EXPECT_THAT(log.text(), testing::Not(HasSubstr("loginAddress")));
    EXPECT_EQ(visitsTo(path).at(0).referer, standIn().url(path));
}

TEST_F(SignInTest, AServerConfigurationOfTheLargestLengthIsRead) {
    const std::string path = "/zone/media/config.xml";
    const std::string configuration =
        fmt::format("<config><LoginAddress>{}</LoginAddress><LoginPort>{}</LoginPort></config>",
                    standin::host, standIn().gatewayPort());
    // Exactly the limit must still be read; the test above covers one more.
    standIn().script(path, {.body = grownTo(configuration, "</config>", config::GameConfig::largestFile)});
    store().userServer = standIn().url("/zone");
    LoginManager::doLogin();
    settle();
    EXPECT_EQ(config::GameConfig::instance().loginPort, standIn().gatewayPort());
}

TEST_F(SignInTest, TheUpdatePromptOpensOnlyAWebAddress) {
    standIn().setListValue("updateInfo", "A new version is out");
    for (const bool isWeb : {false, true}) {
        // Each round starts afresh, and the address is set before the list that delivers it is
        // loaded.
        restartProcess();
        standIn().setListValue("updateUrl", isWeb ? "https://example.org/ruvid" : "file:///bin/sh");
        loadServerList();
        LoginManager::toDoUpdate(true);
        settle();
        ASSERT_THAT(findAll<GButton>(), testing::SizeIs(1));
        tap(get<GButton>());
        if (!isWeb) {
            settle();
            EXPECT_TRUE(mentions("A new version is out"));
        }
        // A refused address leaves the prompt open and the game running; a web address opens one
        // page and ends the game.
        EXPECT_EQ(loop().exitCode().has_value(), isWeb);
        EXPECT_EQ(browsed().size(), isWeb);
    }
}

} // namespace
} // namespace ruvid::test
