/*
 * Connects a socket to a peer on the same machine and records its signals, along with the bytes
 * received, in one string. A single comparison then checks both what was reported and in which
 * order. The tests act first, let waitUntil or advance run, and compare afterwards.
 */
#include "platform/network/TcpSocket.hpp"

#include "platform/fixtures/DeviceTest.hpp"
#include "platform/fixtures/TcpPeer.hpp"

namespace ruvid::test {
namespace {

class TcpSocketTest : public DeviceTest {
protected:
    TcpSocketTest() {
        m_socket.connected.connect([this] { m_story += "<open>"; });
        m_socket.received.connect([this](ByteView bytes) { m_story += asText(bytes); });
        m_socket.closed.connect([this] { m_story += "<closed>"; });
        m_socket.failed.connect([this] { m_story += "<failed>"; });
    }

    void connect() {
        m_socket.connect("localhost", m_peer.port());
        waitUntil([&] { return m_socket.isConnected() && m_peer.accept(); });
    }

    TcpPeer m_peer;
    platform::TcpSocket m_socket;
    std::string m_story;
};

TEST_F(TcpSocketTest, DeliversTheLastBytesBeforeTheCloseAndConnectsAgain) {
    connect();
    m_peer.send("bye");
    m_peer.hangUp();
    waitUntil([&] { return !m_socket.isConnected(); });

    connect();
    m_socket.close();
    advance(1s);
    // The second connection adds only its open mark: a close that the socket's own user asks for
    // is not reported back, even after a second.
    EXPECT_EQ(m_story, "<open>bye<closed><open>");
}

TEST_F(TcpSocketTest, SendsMoreThanTheSystemTakesAtOnce) {
    connect();
    // 12 << 20 is 12,582,912 bytes, and the different tail makes a lost or misplaced end visible.
    const std::string lot = std::string(12 << 20, 'x') + "end";
    m_socket.write(asBytes(lot));
    waitUntil([&] { return m_peer.received().size() == lot.size(); });
    EXPECT_TRUE(m_peer.received() == lot);
}

TEST_F(TcpSocketTest, EveryFailureToConnectComesFromTheLoop) {
    // The last port, 70000, is above 65535, the highest that TCP has.
    for (const auto& [host, port] : {std::pair{"127.0.0.1", TcpPeer::closedPort()},
                                     {"", m_peer.port()},
                                     {"nobody@127.0.0.1", m_peer.port()},
                                     {"127.0.0.1", 70000}}) {
        m_story.clear();
        m_socket.connect(host, port);
        m_socket.write(asBytes("early"));
        EXPECT_EQ(m_story, "");
        waitUntil([&] { return !m_story.empty(); });
        EXPECT_EQ(m_story, "<failed>") << host;
    }
}

TEST_F(TcpSocketTest, AConnectionThatGetsNoAnswerFailsAtItsTimeOut) {
    m_peer.shortenQueue();
    // The peer never accepts this one, so it keeps the shortened queue occupied and the next
    // attempt goes unanswered.
    platform::TcpSocket ahead;
    ahead.connect("127.0.0.1", m_peer.port());
    waitUntil([&] { return ahead.isConnected(); });

    m_socket.connect("127.0.0.1", m_peer.port(), 5s);
    // 4.9 s and then 0.2 s make 5.1 s, so the two checks lie on either side of the limit.
    advance(4.9s);
    EXPECT_EQ(m_story, "");
    advance(0.2s);
    EXPECT_EQ(m_story, "<failed>");
}

} // namespace
} // namespace ruvid::test
