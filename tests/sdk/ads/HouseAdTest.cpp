#include "engine/display/Image.hpp"
#include "framework/text/StringUtil.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/core/WorkerThread.hpp"
#include "platform/files/Directories.hpp"
#include "platform/fixtures/BusyDecoders.hpp"
#include "platform/fixtures/Pictures.hpp"
#include "platform/graphics/ScreenPicture.hpp"
#include "sdk/SDKManager.hpp"
#include "sdk/ads/NorwenModelLocator.hpp"
#include "sdk/ads/NorwenWindow.hpp"
#include "sdk/fixtures/OnlineTest.hpp"
#include "sdk/fixtures/Phone.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace ruvid::test {
namespace {

using sdk::NorwenModelLocator;
using sdk::NorwenWindow;
using testing::ElementsAre;

constexpr Point middle{270, 480};

class HouseAdTest : public OnlineTest {
protected:
    // The list values must be in place before the server list is loaded, and the locator is
    // initialised last, once the SDKs are up.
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

    // The close button also appears when a video cannot be played, so this wait serves failed ads
    // too.
    static void watchToTheEnd() {
        runUntil([] { return find("houseAdClose") != nullptr; });
    }

    static bool showsPicture() { return find<Image>({}, &get<NorwenWindow>()) != nullptr; }

    // Counts over the whole log of the test, so callers compare with a running total.
    [[nodiscard]] long damagedPictures() const {
        return std::ranges::count_if(log.lines(), [](const std::string& line) {
            return line.find("imageHero format error!!!") != std::string::npos;
        });
    }

    int videosShown = 0;
    int rewards = 0;
    Phone phone;
};

TEST_F(HouseAdTest, OnADesktopThePackagedVideoPlaysAndPaysOnce) {
    enterGame();
    ASSERT_TRUE(NorwenModelLocator::instance().isVideoReady());
    play();
    runUntil([] { return shows("5"); });
    // Halfway through the countdown 2.5 seconds are left, which are shown rounded up as 3.
    advance(2.5s);
    screenshot("house-ad-video");
    EXPECT_TRUE(shows("3"));
    EXPECT_FALSE(stage().isVisible());
    EXPECT_EQ(rewards, 0);

    // Asking again during the video must neither restart it nor earn a second reward.
    play();
    watchToTheEnd();
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(stage().isVisible());
    EXPECT_TRUE(showsPicture());

    // With the end picture still open, another request is ignored as well: six seconds would have
    // been enough for the whole video.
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
    // Far more time passes than the video lasts, but its countdown stands still while the window
    // is hidden.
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
    // Each list takes turns by itself. Four ads over three videos give missing, house, house,
    // missing, so two are shown. Over two links they give https, file, https, file, so the first
    // link opens twice. The images are a server list, which is no picture, and an absolute path,
    // which is refused although the file may be named relative to the game.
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
    // An ad whose video is missing still pays.
    EXPECT_EQ(rewards, 4);
    EXPECT_THAT(browsed(), ElementsAre("https://example.org/first", "https://example.org/first"));
}

TEST_F(HouseAdTest, ItsPictureIsDecodedBesideTheGameAndShowsOnceItIsOrIsLoggedWhenDamaged) {
    standIn().serve("/damaged.png",
                    [](const auto&) { return std::string(asText(pngCutShort(64, 200, 100))); });
    enterGame({{"adVideoes", "media/ads/house.mp4,media/ads/house.mp4"},
               {"adImages", "media/ads/house.png," + standIn().url("/damaged.png")}});
    // An optional lets the test free the decoders midway instead of at the end of the scope.
    auto busy = std::make_optional<BusyDecoders>();
    play();
    watchToTheEnd();
    // Gives a finished picture the chance to appear, so that its absence means something.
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

TEST_F(HouseAdTest, AVideoThatCannotBeShownPaysAndLeavesItsLinesWithoutTheConsoleAsOneWithoutItsThreadDoes) {
    std::vector<std::string> traces;
    platform::Diagnostics::instance().traced.connect(
        [&](std::string_view line) { traces.emplace_back(line); });
    standIn().serve("/damaged.mp4", [](const auto&) { return std::string("no video"); });
    standIn().serve("/damaged.png",
                    [](const auto&) { return std::string(asText(pngCutShort(64, 200, 100))); });
    const std::string damaged = standIn().url("/damaged.mp4");
    enterGame({{"adVideoes", damaged + ",media/ads/house.mp4"}, {"adImages", standIn().url("/damaged.png")}});

    play();
    watchToTheEnd();
    tap("houseAdClose");
    {
        // Threads are refused only within this block, so the second video fails for want of its
        // thread and not because of its data.
        const platform::RefusedThreads refused;
        play();
        watchToTheEnd();
    }
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(videosShown, 0);
    EXPECT_TRUE(stage().isVisible());
    EXPECT_TRUE(runUntil([&] { return std::ranges::count(traces, "imageHero format error!!!") == 1; }));
    // One line for each video: a failure is neither swallowed nor reported again.
    for (const std::string& video : {damaged, std::string("media/ads/house.mp4")})
        EXPECT_EQ(std::ranges::count_if(traces,
                                        [&](const std::string& line) {
                                            return line.starts_with("Cannot play " + video + ": ");
                                        }),
                  1)
            << video;
}

TEST_F(HouseAdTest, APictureLargerThanAPhoneShowsIsRefusedBeforeItIsDecoded) {
    struct Case {
        int width;
        int height;
        bool shown;

        /// Noughts follow the picture up to this length, which its readers pass over.
        std::size_t length = 0;
    };
    constexpr std::size_t largest = platform::ScreenPicture::largestFile;
    // The limit is 1440 by 3200 either way round. 100 x 3201 has few pixels and is still refused
    // for its long side. The last two cases are the same small picture, just at and just over the
    // file limit.
    constexpr std::array cases{Case{1440, 3200, true},        Case{3200, 1440, true},
                               Case{1441, 3200, false},       Case{100, 3201, false},
                               Case{100, 100, true, largest}, Case{100, 100, false, largest + 1}};
    std::vector<std::string> videos;
    std::vector<std::string> pictures;
    for (const auto& [width, height, shown, length] : cases) {
        const std::string path = fmt::format("/{}x{}-{}.png", width, height, length);
        Bytes file = Bitmap(width, height).encodePng();
        // The larger of the two sizes is taken, so a length of 0 leaves the picture whole.
        file.resize(std::max(file.size(), length));
        // The handler keeps its own copy, as the bytes made in this turn of the loop are gone when
        // the request comes.
        standIn().serve(path, [file = std::string(asText(file))](const auto&) { return file; });
        // One video for each picture keeps both lists in step with the loop below.
        videos.emplace_back("media/ads/house.mp4");
        pictures.push_back(standIn().url(path));
    }
    enterGame({{"adVideoes", StringUtil::join(videos, ",")}, {"adImages", StringUtil::join(pictures, ",")}});

    for (long refused = 0; const auto& [width, height, shown, length] : cases) {
        // A refused picture is never handed to a decoder, so busy ones do not delay its line.
        auto busy = std::make_optional<BusyDecoders>();
        play();
        watchToTheEnd();
        refused += shown ? 0 : 1;
        // For an accepted picture the total has not changed, so this passes at once; the wait
        // matters for refused ones.
        EXPECT_TRUE(runUntil([&] { return damagedPictures() == refused; })) << width;
        busy.reset();
        if (shown) {
            EXPECT_TRUE(runUntil(showsPicture)) << width;
        }
        // Lets late results arrive before checking that neither the picture nor the count has
        // changed.
        settle();
        EXPECT_EQ(showsPicture(), shown) << width;
        EXPECT_EQ(damagedPictures(), refused) << width;
        tap("houseAdClose");
    }
    EXPECT_THAT(log.text(), testing::HasSubstr(fmt::format("Longer than {} bytes", largest)));
}

TEST_F(HouseAdTest, AWindowThatGoesWhileItsPictureDecodesHearsNothingOfIt) {
    enterGame();
    auto busy = std::make_optional<BusyDecoders>();
    play();
    watchToTheEnd();
    // The restart comes while the decoders are still held, so the result arrives after its window
    // is gone.
    restartProcess();
    busy.reset();
    settle();
    EXPECT_EQ(find<NorwenWindow>(), nullptr);
}

TEST_F(HouseAdTest, WithoutAnAdTheRewardIsPaidAtOnce) {
    // The cases are the switch turned off, no videos listed, and only paths that lead outside the
    // packaged media.
    const std::pair<const char*, const char*> lists[]{
        {"0", "media/ads/house.mp4"}, {"1", ""}, {"1", "/etc/passwd,file:///dev/zero,media/../../save"}};
    for (int paid = 0; const auto& [switchValue, videos] : lists) {
        restartProcess();
        enterGame({{"haveAdVideo", switchValue}, {"adVideoes", videos}});
        EXPECT_FALSE(NorwenModelLocator::instance().isVideoReady()) << videos;
        play();
        // The reward is there without waiting. The total grows across the cases because the
        // counter belongs to the fixture and outlives the restart.
        EXPECT_EQ(rewards, ++paid) << videos;
    }
}

TEST_F(HouseAdTest, APhonePrefersItsInterstitialAndStartsItOnce) {
    phone.install();
    enterGame();
    // A second start must not ask for another ad, which the load count below shows.
    sdk::SDKManager::startUp();
    EXPECT_EQ(Phone::ads().loadsRequested, 1);

    Phone::ads().finishLoad();
    play();
    EXPECT_EQ(find<NorwenWindow>(), nullptr);
    Phone::ads().open();
    // 16 seconds is just over the 15 that an interstitial must stay open to pay.
    advance(16s);
    Phone::ads().close();
    EXPECT_EQ(rewards, 1);
}

} // namespace
} // namespace ruvid::test
