/*
 * Sends the same reports through FirebaseManager under different conditions and compares what
 * reaches the phone's two channels, the analytics object and the Firebase extension. Whether a
 * report goes out depends on the platform and on a signed-in user, except that a completed payment
 * needs no user. A log recorder catches what the extensions say about themselves.
 */
#include "framework/fixtures/LogRecorder.hpp"
#include "model/account/UserModelLocator.hpp"
#include "platform/device/Device.hpp"
#include "platform/fixtures/DeviceTest.hpp"
#include "sdk/analytics/FirebaseManager.hpp"
#include "sdk/fixtures/Phone.hpp"

namespace ruvid::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsTest : public DeviceTest {
protected:
    AnalyticsTest() { phone.install(); }

    // Covers each reporting method once, with event() taking one and two pairs of name and value.
    // init() comes first because it starts both channels.
    static void reportOneOfEach() {
        const auto& manager = sdk::FirebaseManager::instance();
        manager.init();
        manager.login();
        manager.payment("ruvid.260", "order-1");
        manager.paymentSuccess("ruvid.260");
        manager.event("AD_Require", "source", "boost all");
        manager.event("open_mine", "level", "2", "money", "");
    }

    Phone phone;
    LogRecorder log;
};

TEST_F(AnalyticsTest, EveryEventGoesOutTwiceWithItsParameters) {
    // The id is negative and does not fit 32 bits, so a narrowing or unsigned conversion on the
    // way would change the text.
    UserModelLocator::instance().uId = -9'000'000'000;
    reportOneOfEach();

    EXPECT_TRUE(Phone::analytics().started);
    EXPECT_THAT(
        Phone::analytics().events,
        ElementsAre("login usid=-9000000000", "payment userID=-9000000000 orderID=ruvid.260 token=order-1",
                    "paymentSuccess orderID=ruvid.260", "AD_Require userID=-9000000000 source=boost all",
                    "open_mine userID=-9000000000 level=2 money="));
    // The two channels lay out the same report differently. For event() the extension gets each
    // pair joined by a colon and the user id as the last argument; for a login the id is the label
    // and the last argument is 0.
    EXPECT_THAT(Phone::firebase().calls, ElementsAre("ga(start)", "ga(event|login|userID|-9000000000|0)",
                                                     "ga(event|payment|userID|-9000000000|0)",
                                                     "ga(event|paymentSuccess|orderId|ruvid.260|0)",
                                                     "ga(event|AD_Require|source:boost all|:|-9000000000)",
                                                     "ga(event|open_mine|level:2|money:|-9000000000)"));
}

TEST_F(AnalyticsTest, BeforeTheSignInOnlyACompletedPaymentIsReported) {
    reportOneOfEach();

    // Without a user id the login, the started payment and both events are dropped. The completed
    // payment carries only its order id, so it can still go out.
    EXPECT_THAT(Phone::analytics().events, ElementsAre("paymentSuccess orderID=ruvid.260"));
    EXPECT_THAT(Phone::firebase().calls,
                ElementsAre("ga(start)", "ga(event|paymentSuccess|orderId|ruvid.260|0)"));
}

TEST_F(AnalyticsTest, ADesktopSendsNothing) {
    // The fixture has already installed a phone, so the platform is switched back before anything
    // is reported.
    platform::Device::instance().setPlatform(platform::PlatformCode::Desktop);
    UserModelLocator::instance().uId = 7;
    reportOneOfEach();

    EXPECT_THAT(Phone::analytics().events, IsEmpty());
    EXPECT_THAT(Phone::firebase().calls, IsEmpty());
}

TEST_F(AnalyticsTest, TheExtensionsOwnReportsReachTheLog) {
    Phone::analytics().hasConfigFile = false;
    sdk::FirebaseManager::instance().init();
    // Emitted after init(), which connects the listeners even when the missing config file keeps
    // analytics from starting.
    Phone::firebase().status.emit("quota", "warning");
    Phone::analytics().diagnosed.emit("Firebase", "Core", "no network");

    EXPECT_FALSE(Phone::analytics().started);
    for (const char* line :
         {"Config file is not found!", "code:quota, level:warning", "Firebase(Core) no network"})
        EXPECT_THAT(log.text(), testing::HasSubstr(line));
}

} // namespace
} // namespace ruvid::test
