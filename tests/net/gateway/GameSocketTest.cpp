/*
 * Connects a GameSocket to a TCP peer on the loopback and checks how it cuts the byte stream into
 * frames, hands them to handlers and builds its own. The fixture's handlers and signals all write
 * into one list, `heard`, so a test compares the events and their order at once. The constructor
 * registers them before it connects, so that no early event is missed.
 */
#include "net/gateway/GameSocket.hpp"

#include "platform/fixtures/DeviceTest.hpp"
#include "platform/fixtures/TcpPeer.hpp"
#include "protocol/fixtures/Hex.hpp"

namespace ruvid::net {
namespace {

using test::hexText;
using testing::ElementsAre;

constexpr MessageType greeting{511};
constexpr MessageType negative{-1};

class GameSocketTest : public test::DeviceTest {
protected:
    GameSocketTest() {
        for (const MessageType command : {greeting, negative}) {
            // The type is captured by value because the loop variable ends with its turn, while
            // the handler is called much later.
            socket.registerHandler(command, [this, command](ByteView body) {
                heard.push_back(fmt::format("{}:{}", fmt::underlying(command), asText(body)));
            });
        }
        socket.failed.connect([this] { heard.emplace_back("failed"); });
        socket.garbled.connect([this] { heard.emplace_back("garbled"); });
        connect();
    }

    void connect() {
        // The old connection goes first, so the peer can accept the new one. On the first call
        // there is none yet.
        peer.hangUp();
        socket.connect("127.0.0.1", peer.port());
        waitUntil([this] { return peer.accept() && socket.isConnected(); });
    }

    /// On the loopback, what has been sent is there at the next turn.
    void arrive(std::string_view bytes) {
        peer.send(bytes);
        loop().turn();
    }

    void waitToHear(std::size_t count) {
        waitUntil([&] { return heard.size() >= count; });
    }

    test::TcpPeer peer;
    GameSocket socket;
    std::vector<std::string> heard;
};

// The length counts the whole frame with its own two bytes, so 00 04 is a frame with an empty
// body. The type is a signed 16-bit number, so FF FF is -1. The middle frame has type 7, which has
// no handler, and is passed over silently. The splits at both ends send one empty part.
TEST_F(GameSocketTest, FramesAreWholeWhereverTheStreamIsSplit) {
    const std::string stream = hexText("00 04 01 FF  00 05 00 07 21  00 06 FF FF 6F 6B");
    for (std::size_t split = 0; split <= stream.size(); ++split) {
        heard.clear();
        arrive(stream.substr(0, split));
        arrive(stream.substr(split));
        waitToHear(2);
        EXPECT_THAT(heard, ElementsAre("511:", "-1:ok")) << split;
    }
}

// Four bytes is the least a frame can have, so 3 is impossible. The sound frame in front is still
// delivered, the one behind it is not.
TEST_F(GameSocketTest, AnImpossibleLengthEndsTheConnection) {
    arrive(hexText("00 04 01 FF  00 03 01 FF  00 04 01 FF"));
    waitToHear(2);
    EXPECT_THAT(heard, ElementsAre("511:", "garbled"));
    EXPECT_FALSE(socket.isConnected());
}

TEST_F(GameSocketTest, ANewConnectionInheritsNoPartOfAFrame) {
    arrive(hexText("00 04 01 FF  00 09 01"));
    waitToHear(1);
    connect();
    // Had the old 00 09 01 been kept, these four bytes would make seven of an awaited nine, and no
    // second frame would be heard.
    arrive(hexText("00 04 FF FF"));
    waitToHear(2);
    EXPECT_THAT(heard, ElementsAre("511:", "-1:"));
}

// The new handler replaces the fixture's own for this type. It uses the body after both calls, so
// neither may destroy the handler or its data while it runs. The second frame has already arrived
// but is not delivered after close().
TEST_F(GameSocketTest, AHandlerMayCloseTheSocketAndUnregisterItself) {
    socket.registerHandler(greeting, [this](ByteView body) {
        socket.close();
        socket.unRegister(greeting);
        heard.emplace_back(asText(body));
    });
    arrive(hexText("00 06 01 FF 6F 6B  00 04 FF FF"));
    waitToHear(1);
    EXPECT_THAT(heard, ElementsAre("ok"));
}

// Outgoing frames end with a two-byte counter, so a body may have 65535 - 6 bytes. The body "a"
// gives the length 2 + 2 + 1 + 2 = 7. The refused send uses up no number: the next frame ends with
// 00 01.
TEST_F(GameSocketTest, OutgoingFramesAreCountedAndMustFit) {
    constexpr std::size_t longestBody = 65535 - 6;
    socket.sendPackage(greeting, asBytes("a"));
    EXPECT_THROW(socket.sendPackage(greeting, Bytes(longestBody + 1)), std::length_error);
    socket.sendPackage(greeting, Bytes(longestBody));

    waitUntil([this] { return peer.received().size() == 7 + 65535; });
    EXPECT_EQ(peer.received().substr(0, 11), hexText("00 07 01 FF 61 00 00  FF FF 01 FF"));
    EXPECT_TRUE(peer.received().ends_with(hexText("00 01")));
}

} // namespace
} // namespace ruvid::net
