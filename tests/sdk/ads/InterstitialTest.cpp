/*
 * Drives AdmobManager through a fake phone and a clock moved by hand, checking when an
 * interstitial pays and when a new one is loaded. The phone's ad object plays the network: it
 * finishes or fails loads and opens or closes the ad, while counting what the manager asks of it.
 */
#include "model/account/UserModelLocator.hpp"
#include "platform/device/Settings.hpp"
#include "platform/fixtures/DeviceTest.hpp"
#include "sdk/ads/AdmobManager.hpp"
#include "sdk/fixtures/Phone.hpp"

namespace ruvid::test {
namespace {

using sdk::AdmobManager;

class InterstitialTest : public DeviceTest {
protected:
    // The phone, unit id and user must be set before init(), which requests the first load. The
    // skipped second makes that load start at 1000 in the reported events.
    InterstitialTest() {
        phone.install();
        platform::Settings::instance().set("admobInterstitialId", "unit-7");
        UserModelLocator::instance().uId = 7;
        clock().skip(1s);
        AdmobManager::instance().init();
    }

    void request() {
        AdmobManager::instance().show([this] { ++rewards; });
    }

    static void watchFor(Milliseconds time) {
        Phone::ads().open();
        clock().skip(time);
        Phone::ads().close();
    }

    Phone phone;
    int rewards = 0;
};

TEST_F(InterstitialTest, PaysOnlyAfterMoreThanFifteenSeconds) {
    // Exactly 15 seconds is not enough; one millisecond more is. The three loads are the one from
    // init() and one after each closing.
    for (const auto& [time, total] : {std::pair{15'000ms, 0}, {15'001ms, 1}}) {
        Phone::ads().finishLoad();
        request();
        watchFor(time);
        EXPECT_EQ(rewards, total) << time.count();
    }
    EXPECT_EQ(Phone::ads().showsRequested, 2);
    EXPECT_EQ(Phone::ads().loadsRequested, 3);
    EXPECT_EQ(Phone::ads().adUnitId, "unit-7");
}

TEST_F(InterstitialTest, PaysNeitherBeforeItOpenedNorTwice) {
    Phone::ads().finishLoad();
    request();
    clock().skip(1min);
    // Closing without opening pays nothing but leaves the request pending, so the next full
    // viewing pays.
    Phone::ads().close();
    EXPECT_EQ(rewards, 0);

    watchFor(20s);
    Phone::ads().close();
    watchFor(20s);
    EXPECT_EQ(rewards, 1);
}

TEST_F(InterstitialTest, AShowOutwaitsAFailedLoadWhichIsNotRetried) {
    EXPECT_TRUE(AdmobManager::instance().isVideoReady());
    // Nothing is loaded yet, so the request itself starts the second load. The failure then adds
    // none.
    request();
    Phone::ads().failLoad(3);
    advance(1s);
    EXPECT_EQ(Phone::ads().loadsRequested, 2);
    EXPECT_EQ(Phone::ads().showsRequested, 0);

    // The waiting request is shown as soon as a load finishes. It is used up by then, so the next
    // finished load shows nothing.
    Phone::ads().finishLoad();
    watchFor(16s);
    Phone::ads().finishLoad();
    EXPECT_EQ(Phone::ads().showsRequested, 1);
    EXPECT_EQ(rewards, 1);
    // The last load starts at 18000: one second before init(), one after the failure and 16 of
    // viewing.
    EXPECT_THAT(Phone::analytics().events,
                testing::ElementsAre("AD_Load userID=7 AD_Load=Load start times1000",
                                     "AD_Load userID=7 AD_Load=Load start times1000",
                                     "AD_Failed userID=7 adType=interstitial errorCode=3",
                                     "AD_LoadComplete userID=7 AD_LoadComplete=Load times1000",
                                     "AD_Show userID=7 AD_Show=loadComplete show",
                                     "AD_Show userID=7 source=onAdOpened",
                                     "AD_Load userID=7 AD_Load=Load start times18000"));
}

} // namespace
} // namespace ruvid::test
