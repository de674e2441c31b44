#include "config/GameConfig.hpp"
#include "config/constants/ApplicationCMD.hpp"
#include "engine/text/TextField.hpp"
#include "framework/events/NResponder.hpp"
#include "net/fixtures/StandInTest.hpp"
#include "net/gateway/MessageManager.hpp"
#include "net/gateway/NetworkManager.hpp"
#include "platform/device/Device.hpp"
#include "platform/fixtures/TcpPeer.hpp"
#include "protocol/fixtures/Hex.hpp"
#include "ui/controls/GButton.hpp"
#include "ui/fixtures/UiTest.hpp"
#include "ui/navigation/ScreenManager.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "ui/windows/Screen.hpp"

namespace ruvid::net {
namespace {

using test::hexText;
using test::TcpPeer;

// The length 00 17 is 23: two bytes for itself, two for the type, two for the text length 00 0F,
// the 15 characters of the text and two for the counter, which is 0 on a new connection.
const std::string handshake = hexText("00 17 02 10 00 0F") + "{extraInfo:'1'}" + hexText("00 00");
const std::string handshakeReply = hexText("00 04 01 FF");

class GatewayTest : public test::UiTest {
protected:
    GatewayTest() { allowMissing("[GameSocket]:Recived: ioError"); }

    static MessageManager& gateway() { return MessageManager::instance(); }

    void logIn(const std::vector<int>& ports) {
        gateway().initialize("127.0.0.1", ports, [this] { ++successes; });
    }

    void awaitHandshake() {
        // Compares only the end of what was received, because a line for the proxy may come before
        // the handshake.
        runUntil([this] { return peer.accept() && peer.received().ends_with(handshake); });
    }

    void logInAtPeer() {
        logIn({peer.port()});
        awaitHandshake();
        peer.send(handshakeReply);
        waitUntil([this] { return successes == 1; });
    }

    static bool shows(std::string_view textKey) {
        // Looks for a text field whose whole text equals the localized one, so a message that
        // merely contains it does not count.
        return std::ranges::count(findAll<TextField>(), LocaleManager::getString(textKey),
                                  &TextField::plainText) > 0;
    }

    TcpPeer peer;
    int successes = 0;
};

TEST_F(GatewayTest, ShakesHandsOnTheFirstPortThatAnswers) {
    const auto server = test::startStandIn();
    logIn({TcpPeer::closedPort(), server->gatewayPort(), peer.port()});
    runUntil([&] { return gateway().connected(); });
    waitUntil([&] { return successes == 1; });

    // Passes the thirty seconds of the handshake timer. If it were still running after the
    // success, the gateway would move on to the third port.
    advance(31s);
    EXPECT_TRUE(gateway().connected());
    EXPECT_EQ(gateway().currentPort(), server->gatewayPort());
}

TEST_F(GatewayTest, OnlyTheProxiedPortalSendsALineBeforeTheHandshake) {
    logInAtPeer();
    EXPECT_EQ(peer.received(), handshake);

    // Both values have to be set before the login. Closing and hanging up first makes the peer's
    // received bytes start anew, so the comparison covers the second login alone.
    config::GameConfig::instance().platform = 2;
    config::GameConfig::instance().qqSendHead = "gate:80";
    gateway().close();
    peer.hangUp();
    logIn({peer.port()});
    awaitHandshake();
    EXPECT_EQ(peer.received(), "tgw_l7_forward\r\nHost:gate:80\r\n\r\n" + handshake);
}

TEST_F(GatewayTest, WhenEveryPortRefusesThePlayerIsToldAndLeftWithNoScreen) {
    ScreenManager::registScreen<ui::Screen>(ScreenType::LOADING_SCREEN);
    ScreenManager::setCurrentScreen(ScreenType::LOADING_SCREEN);
    logIn({TcpPeer::closedPort(), TcpPeer::closedPort()});
    runUntil([] { return shows("system.tipCloseServer.@text"); });

    settle();
    ASSERT_EQ(findAll<GButton>().size(), 1);
    // The message's button is the only one on the stage, and pressing it removes the loading
    // screen without putting another in its place.
    tap(get<GButton>());
    EXPECT_EQ(ScreenManager::currentScreen(), std::nullopt);
}

// The earlier success must not count for the new login, or its timer would do nothing.
TEST_F(GatewayTest, ASilentGatewayIsLeftAfterThirtySecondsEvenAfterAnEarlierSuccess) {
    logInAtPeer();
    gateway().close();
    peer.hangUp();

    const TcpPeer next;
    logIn({peer.port(), next.port()});
    awaitHandshake();
    advance(29s);
    EXPECT_EQ(gateway().currentPort(), peer.port());
    // Makes 30.2 seconds in all, just past the limit; at 29 the first port was still in use.
    advance(1.2s);
    EXPECT_EQ(gateway().currentPort(), next.port());
}

// Both entries are the same port, so the peer sees the second attempt as well. At the end 40
// seconds have passed since the first one began but only 20 since the second, so a timer left over
// from the first would have ended the second.
TEST_F(GatewayTest, TheTimerOfADroppedAttemptDoesNotEndTheNextOne) {
    logIn({peer.port(), peer.port()});
    awaitHandshake();
    advance(20s);
    peer.hangUp();
    awaitHandshake();

    advance(20s);
    peer.send(handshakeReply);
    waitUntil([&] { return successes == 1; });
    EXPECT_FALSE(shows("system.tipDisconnect.@text"));
}

TEST_F(GatewayTest, EveryHandshakeReplyCallsTheSuccessStep) {
    logInAtPeer();
    peer.send(handshakeReply);
    waitUntil([&] { return successes == 2; });
    // Two replies in one send are two frames, and each of them calls the step.
    peer.send(handshakeReply + handshakeReply);
    waitUntil([&] { return successes == 4; });

    advance(31s);
    EXPECT_TRUE(gateway().connected());
    EXPECT_EQ(gateway().currentPort(), peer.port());
    EXPECT_FALSE(shows("system.tipDisconnect.@text"));
}

TEST_F(GatewayTest, ABadFrameEndsAnAttemptOrAfterTheHandshakeTheConnection) {
    const std::string badFrame = hexText("00 03 01 FF");
    TcpPeer next;
    // The closed third port is a trap: if the later loss led to another attempt, that port would
    // refuse and the closed-server text would appear.
    logIn({peer.port(), next.port(), TcpPeer::closedPort()});
    awaitHandshake();
    peer.send(badFrame);
    runUntil([&] { return next.accept() && next.received().ends_with(handshake); });
    EXPECT_FALSE(shows("system.tipDisconnect.@text"));

    // After the handshake the same bad frame is told to the player as a lost connection, and the
    // remaining port is not tried.
    next.send(handshakeReply + badFrame);
    runUntil([] { return shows("system.tipDisconnect.@text"); });
    advance(1s);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(gateway().currentPort(), next.port());
    EXPECT_FALSE(shows("system.tipCloseServer.@text"));
}

TEST_F(GatewayTest, ALossInTheBackgroundIsToldOnReturn) {
    int stops = 0;
    NResponder::add(NetworkManager::PING_STOP, [&] { ++stops; });
    logInAtPeer();

    platform::Device::instance().deactivate();
    peer.hangUp();
    waitUntil([] { return !gateway().connected(); });
    // The connection is already gone, but PING_STOP and the message both wait until the game is
    // active again.
    EXPECT_EQ(stops, 0);

    platform::Device::instance().activate();
    runUntil([] { return shows("system.tipDisconnect.@text"); });
    EXPECT_EQ(stops, 1);
}

TEST_F(GatewayTest, TheMonitorWarnsOfSlowRepliesWhileItRuns) {
    const auto warnsAt = [](Milliseconds latency) {
        // Pretends that the ping was sent `latency` ago, by giving a start time that lies so far
        // back. The three seconds afterwards let a warning disappear before the next check.
        NResponder::dispatch(ApplicationCMD::PING, clock().uptime() - latency, 0);
        settle();
        const bool warned = shows("system.tipping.@text");
        advance(3s);
        return warned;
    };
    int pings = 0;
    NetworkManager::instance().initialize();
    NetworkManager::instance().pingDue.connect([&] { ++pings; });

    NResponder::dispatch(NetworkManager::PING_START);
    EXPECT_FALSE(warnsAt(1500ms));
    EXPECT_TRUE(warnsAt(1501ms));
    // Six seconds have passed with the monitor running, but no ping falls due without a
    // connection.
    EXPECT_EQ(pings, 0);

    logInAtPeer();
    NResponder::dispatch(NetworkManager::PING_START);
    // A second start must not add a second timer: the 11 seconds bring two pings, not four.
    NResponder::dispatch(NetworkManager::PING_START);
    advance(11s);
    NResponder::dispatch(NetworkManager::PING_STOP);
    // Even nine seconds bring no warning once the monitor is stopped, and the count of pings stays
    // at two.
    EXPECT_FALSE(warnsAt(9s));
    advance(5s);
    EXPECT_EQ(pings, 2);
}

} // namespace
} // namespace ruvid::net
