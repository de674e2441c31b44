/*
 * Turns a single transfer by hand, without the loader, to show that a pause of its own making does
 * not count towards its time-out.
 */
#include "platform/network/HttpTransfer.hpp"

#include "platform/fixtures/DeviceTest.hpp"
#include "platform/fixtures/TestServer.hpp"

namespace ruvid::test {
namespace {

using namespace platform;
using namespace testing;

class HttpTransferTest : public DeviceTest {
protected:
    void turn() {
        m_transfer->startTurn();
        m_session.perform();
        if (m_transfer->hasArrived()) {
            EXPECT_TRUE(m_transfer->handOn());
        }
    }

    // Members are destroyed in reverse order, so the transfer goes before the session that it was
    // made with, and the session before the server.
    TestServer m_server;
    CurlSession m_session;
    std::optional<HttpTransfer> m_transfer;
};

TEST_F(HttpTransferTest, TheRestOfABodyHeldBackByItsShareDoesNotTimeOutWhileTheLoopIsAway) {
    const std::string content(64 * bytesPerTurn, 'x');
    m_server.serve("/big", {.body = content});
    std::string received;
    m_transfer.emplace(m_session, Request{.url = m_server.url("/big"),
                                          .receiveBody =
                                              [&](ByteView piece) {
                                                  received += asText(piece);
                                                  return true;
                                              },
                                          .timeout = 1s});
    waitUntil([&] {
        turn();
        return m_transfer->isPaused();
    });

    // Five seconds is five times the time-out, and no turn runs meanwhile. An empty response after
    // the next turn means that the transfer has neither failed nor finished.
    clock().skip(5s);
    turn();
    EXPECT_EQ(m_transfer->takeResponse(), std::nullopt);
    std::optional<Response> answer;
    waitUntil([&] {
        turn();
        return (answer = m_transfer->takeResponse()).has_value();
    });
    EXPECT_TRUE(answer->ok());
    EXPECT_TRUE(received == content);
}

} // namespace
} // namespace ruvid::test
