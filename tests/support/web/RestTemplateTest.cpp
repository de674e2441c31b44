/*
 * Checks how RestTemplate encodes a query and when it reports a reply, against a local test
 * server. Each request gets a callback from keepReply that stores the reply, so an empty list
 * means that nothing completed.
 */
#include "support/web/RestTemplate.hpp"

#include "platform/fixtures/DeviceTest.hpp"
#include "platform/fixtures/TestServer.hpp"

namespace ruvid::test {
namespace {

using namespace support;

class RestTemplateTest : public DeviceTest {
protected:
    RestTemplate::Completed keepReply() {
        return [this](std::string_view reply) { replies.emplace_back(reply); };
    }

    // Reads the test clock again, so the clock must not advance between a request and the
    // comparison.
    static std::string breaker() { return "_" + std::to_string(clock().wall().time_since_epoch().count()); }

    TestServer server;
    std::vector<std::string> replies;
};

TEST_F(RestTemplateTest, EncodesItsQueryAndHandsOnAnyReply) {
    server.serve("/logs", {.body = "no", .status = 500});
    MultiValueMap query;
    query.add("a", "1");
    query.add("b", "x y&=#é");
    query.add("a", std::nullopt);
    RestTemplate().getForObject(server.url("/logs"), query, keepReply());
    waitForTransfers();
    RestTemplate().postForFuture(server.url("/logs"), query)->setCompleted(keepReply());
    waitForTransfers();

    const auto visits = server.visits();
    ASSERT_EQ(visits.size(), 2U);
    // Values of one key stand together, a missing value is sent empty, and é becomes its two UTF-8
    // bytes.
    EXPECT_EQ(visits[0].target, "/logs?a=1&a=&b=x%20y%26%3D%23%C3%A9&" + breaker());
    EXPECT_EQ(visits[1].method + visits[1].target + visits[1].body, "POST/logs?" + breaker());
    // The replies count as completed despite their status of 500.
    EXPECT_THAT(replies, testing::ElementsAre("no", "no"));
}

TEST_F(RestTemplateTest, AFailedTransferNeverCompletes) {
    RestTemplate().getForObject("http://127.0.0.1:1/logs", {}, keepReply());
    waitForTransfers();
    EXPECT_THAT(replies, testing::IsEmpty());
}

} // namespace
} // namespace ruvid::test
