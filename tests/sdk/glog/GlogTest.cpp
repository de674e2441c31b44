/*
 * Follows log records from the agent to the log, to an HTTP server and to the analytics extension
 * of a scripted phone. The fixture points the log address at its own server, but both handlers
 * stay off until a test calls switchHandlersOn. Tests then read the requests that the server saw
 * and the calls that the extension recorded.
 */
#include "framework/fixtures/LogRecorder.hpp"
#include "platform/device/Settings.hpp"
#include "platform/fixtures/DeviceTest.hpp"
#include "platform/fixtures/TestServer.hpp"
#include "sdk/fixtures/Phone.hpp"
#include "sdk/glog/GlogBeans.hpp"
#include "sdk/glog/LogRecords.hpp"

namespace ruvid::test {
namespace {

using sdk::GlogBeans;
using testing::ElementsAre;
using testing::HasSubstr;

class GlogTest : public DeviceTest {
protected:
    GlogTest() { platform::Settings::instance().set("ostrelServerLogUrl", server.url("/ostrel/logs")); }

    static void switchHandlersOn() {
        platform::Settings::instance().set("talkingDataEnabled", "true");
        platform::Settings::instance().set("ostrelServerEnabled", "true");
    }

    /// The request that the last record made.
    std::string lastRequest() const {
        // A request may still be under way when the agent returns, so the visits are read only
        // after transfers end.
        waitForTransfers();
        const auto visits = server.visits();
        return visits.empty() ? "" : visits.back().target;
    }

    // Members are built before the constructor's body runs, which needs this server's address.
    TestServer server;
    Phone phone;
    LogRecorder log;
};

TEST_F(GlogTest, AsShippedARecordOnlyReachesTheLog) {
    phone.install();
    GlogBeans::glogAgent().onSignIn();

    EXPECT_THAT(log.text(), HasSubstr("dispatch log sdk.glog::SignInLog(eventType=100;"));
    EXPECT_EQ(lastRequest(), "");
    EXPECT_THAT(Phone::talkingData().calls, testing::IsEmpty());
}

TEST_F(GlogTest, EachHandlerGetsTheRecordsThatItsMethodsTake) {
    phone.install();
    switchHandlersOn();
    // Eight hours are 28800000 ms, the gap between utcTimeMillis 1899680400000 and localTimeMillis
    // 1899709200000 below.
    clock().setUtcOffset(8h);
    auto& agent = GlogBeans::glogAgent();
    agent.initialize(42);

    agent.onSignIn();
    EXPECT_EQ(lastRequest(),
              "/ostrel/logs?eventType=100&id=NaN&localTimeMillis=1899709200000"
              "&utcTimeMillis=1899680400000&userId=42&username=&zoneId=NaN&characterId=&nickname="
              "&_1899709200000");
    agent.onSignOut();
    EXPECT_THAT(lastRequest(), HasSubstr("eventType=101"));
    agent.onChargeRequest("a&b", "ruvid.260", "USD", 0.99, 260, "Other");
    EXPECT_THAT(lastRequest(),
                HasSubstr("&orderId=a%26b&providerId=Other&providerOrderId=&providerProductId=ruvid.260"
                          "&currencyType=USD&currencyNumber=0.99&virtualCurrencyAmount=260&_"));

    // A record sent with another user's id makes the extension log in again, as 9 after 42. The
    // sign-out before it adds no call.
    sdk::SignInLog anothers;
    anothers.userId = "9";
    agent.dispatch(std::move(anothers));
    EXPECT_THAT(Phone::talkingData().calls,
                ElementsAre("init(7B0E2D9A61C84F3B0A5E9D27C6F10B8E|TestChannel)", "login(42)",
                            "payment(42|a&b|0.99|USD|GooglePlay)", "login(9)"));
}

// The phone is not installed here, so the extension is absent while the server's handler still
// sends. The user id is empty because initialize was not called.
TEST_F(GlogTest, AMissingExtensionDisablesOnlyItsHandler) {
    switchHandlersOn();
    GlogBeans::glogAgent().onSignIn();

    EXPECT_THAT(log.text(), HasSubstr("Error Init AndTalkingDataExtension This build has no extension"));
    EXPECT_THAT(lastRequest(), HasSubstr("&userId=&"));
}

} // namespace
} // namespace ruvid::test
