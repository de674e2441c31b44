#include "engine/display/Image.hpp"
#include "platform/files/Directories.hpp"
#include "platform/fixtures/BusyDecoders.hpp"
#include "platform/fixtures/Pictures.hpp"
#include "sdk/SDKManager.hpp"
#include "sdk/ads/NorwenModelLocator.hpp"
#include "sdk/ads/NorwenWindow.hpp"
#include "sdk/fixtures/OnlineTest.hpp"
#include "sdk/fixtures/Phone.hpp"

namespace ruvid::test {
namespace {

using sdk::NorwenModelLocator;
using sdk::NorwenWindow;
using testing::ElementsAre;

constexpr Point middle{270, 480};

class HouseAdTest : public OnlineTest {
protected:
    void enterGame(const std::map<std::string, std::string>& listValues = {}) {
        for (const auto& [key, value] : listValues)
            standIn().setListValue(key, value);
        loadServerList();
        sdk::SDKManager::startUp();
        NorwenModelLocator::instance().init();
    }

    void play() {
        NorwenModelLocator::instance().play([this] { ++videosShown; }, [this] { ++rewards; });
    }

    static void watchToTheEnd() {
        runUntil([] { return find("houseAdClose") != nullptr; });
    }

    static bool showsPicture() { return find<Image>({}, &get<NorwenWindow>()) != nullptr; }

    int videosShown = 0;
    int rewards = 0;
    Phone phone;
};

TEST_F(HouseAdTest, OnADesktopThePackagedVideoPlaysAndPaysOnce) {
    enterGame();
    ASSERT_TRUE(NorwenModelLocator::instance().isVideoReady());
    play();
    runUntil([] { return shows("5"); });
    advance(2.5s);
    screenshot("house-ad-video");
    EXPECT_TRUE(shows("3"));
    EXPECT_FALSE(stage().isVisible());
    EXPECT_EQ(rewards, 0);

    play();
    watchToTheEnd();
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(stage().isVisible());
    EXPECT_TRUE(showsPicture());

    play();
    advance(6s);
    screenshot("house-ad-end");
    tap(middle);
    tap("houseAdClose");
    EXPECT_EQ(find<NorwenWindow>(), nullptr);
    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(browsed(), testing::IsEmpty());
}

TEST_F(HouseAdTest, AVideoBehindAHiddenWindowPaysOnlyWhenSeenToItsEnd) {
    enterGame();
    play();
    runUntil([] { return shows("4"); });
    setWindowShown(false);
    advance(30s);
    EXPECT_TRUE(shows("4"));
    EXPECT_EQ(rewards, 0);

    setWindowShown(true);
    watchToTheEnd();
    EXPECT_EQ(rewards, 1);
}

TEST_F(HouseAdTest, AdsTakeTurnsAndWhatIsMissingOrUnsafeIsSkipped) {
    const std::string outside =
        (platform::Directories::instance().application / "media/ads/house.png").string();
    enterGame({{"adVideoes", standIn().url("/gone.mp4") + ",media/ads/house.mp4,media/ads/house.mp4"},
               {"adImages", standIn().url(standin::paths::serverList) + "," + outside},
               {"adUrls", "https://example.org/first,file:///etc/passwd"}});

    for (int ad = 0; ad < 4; ++ad) {
        play();
        tap(middle);
        watchToTheEnd();
        EXPECT_FALSE(showsPicture()) << ad;
        tap("houseAdClose");
    }
    EXPECT_EQ(videosShown, 2);
    EXPECT_EQ(rewards, 4);
    EXPECT_THAT(browsed(), ElementsAre("https://example.org/first", "https://example.org/first"));
}

TEST_F(HouseAdTest, ItsPictureIsDecodedBesideTheGameAndShowsOnceItIsOrIsLoggedWhenDamaged) {
    standIn().serve("/damaged.png",
                    [](const auto&) { return std::string(asText(pngCutShort(64, 200, 100))); });
    enterGame({{"adVideoes", "media/ads/house.mp4,media/ads/house.mp4"},
               {"adImages", "media/ads/house.png," + standIn().url("/damaged.png")}});
    auto busy = std::make_optional<BusyDecoders>();
    play();
    watchToTheEnd();
    settle();
    EXPECT_FALSE(showsPicture());
    busy.reset();
    EXPECT_TRUE(runUntil(showsPicture));
    tap("houseAdClose");

    play();
    watchToTheEnd();
    EXPECT_TRUE(runUntil([&] { return log.text().find("imageHero format error!!!") != std::string::npos; }));
    EXPECT_FALSE(showsPicture());
}

TEST_F(HouseAdTest, AWindowThatGoesWhileItsPictureDecodesHearsNothingOfIt) {
    enterGame();
    auto busy = std::make_optional<BusyDecoders>();
    play();
    watchToTheEnd();
    restartProcess();
    busy.reset();
    settle();
    EXPECT_EQ(find<NorwenWindow>(), nullptr);
}

TEST_F(HouseAdTest, WithoutAnAdTheRewardIsPaidAtOnce) {
    const std::pair<const char*, const char*> lists[]{
        {"0", "media/ads/house.mp4"}, {"1", ""}, {"1", "/etc/passwd,file:///dev/zero,media/../../save"}};
    for (int paid = 0; const auto& [switchValue, videos] : lists) {
        restartProcess();
        enterGame({{"haveAdVideo", switchValue}, {"adVideoes", videos}});
        EXPECT_FALSE(NorwenModelLocator::instance().isVideoReady()) << videos;
        play();
        EXPECT_EQ(rewards, ++paid) << videos;
    }
}

TEST_F(HouseAdTest, APhonePrefersItsInterstitialAndStartsItOnce) {
    phone.install();
    enterGame();
    sdk::SDKManager::startUp();
    EXPECT_EQ(Phone::ads().loadsRequested, 1);

    Phone::ads().finishLoad();
    play();
    EXPECT_EQ(find<NorwenWindow>(), nullptr);
    Phone::ads().open();
    advance(16s);
    Phone::ads().close();
    EXPECT_EQ(rewards, 1);
}

} // namespace
} // namespace ruvid::test
