/*
 * Runs the loader, the Http client beneath the web cases and the loader queue against a local
 * server and scratch files. A test sets up what is served, starts its loads, then turns the loop
 * until the callbacks have recorded their answers, which it compares with what was served. Where
 * time matters, the test moves the clock itself once the transfer has reached a known state. Many
 * cases run the same checks on a web address and on a file, since both must look alike to the
 * caller.
 */
#include "platform/network/Loader.hpp"

#include "platform/fixtures/DeviceTest.hpp"
#include "platform/fixtures/TcpPeer.hpp"
#include "platform/fixtures/TestServer.hpp"
#include "platform/network/Address.hpp"
#include "platform/network/Http.hpp"
#include "platform/network/LoaderQueue.hpp"

#include <fmt/format.h>

#include <numeric>

namespace ruvid::test {
namespace {

using namespace platform;
using namespace testing;

/// Bytes whose pattern does not fit a piece, so that a piece lost, doubled or misplaced shows.
std::string patterned(std::size_t size) {
    // Index 250 holds 250 and index 251 starts again at 0. As 251 is prime, a slip by any power of
    // two puts different bytes in place.
    std::string text(size, '\0');
    for (std::size_t index = 0; index < size; ++index)
        text[index] = static_cast<char>(index % 251);
    return text;
}

class LoaderTest : public DeviceTest {
protected:
    // Loads one request to its end and returns a copy of its answer. No answer may come from
    // inside the call to load, not even for a file or a request refused at once, and exactly one
    // must come later. With none, at(0) throws rather than reading past the end.
    static Response load(Request request) {
        std::vector<Response> answers;
        Loader::instance().load(std::move(request), [&](Response& response) { answers.push_back(response); });
        EXPECT_THAT(answers, IsEmpty());
        waitForTransfers();
        EXPECT_EQ(answers.size(), 1U);
        return answers.at(0);
    }

    TestServer m_server;
};

TEST_F(LoaderTest, LoadsFilesByPathOrAddressWithoutTheQuery) {
    // The name holds a space and a literal %41. If a plain path were unescaped, %41 would become A
    // and the file would not be found; as an address, the same path must lead back to the same
    // file.
    const std::string path = writeScratch("a b%41/ore.txt", "gold");
    EXPECT_EQ(load({path + "?version=1.0.0"}).text(), "gold");
    EXPECT_EQ(load({fileAddress(path) + "?version=2"}).text(), "gold");
    EXPECT_TRUE(load({"media/settings.json"}).ok());
}

TEST_F(LoaderTest, EveryFailureIsAnswered) {
    // This file exists and can be read, so the failure of the redirect to it comes from the change
    // of scheme and not from a missing file.
    const std::string secret = writeScratch("secret", "key");
    m_server.serve("/file", {.status = 302, .headers = {{"Location", fileAddress(secret)}}});
    m_server.serve("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});

    // InputOutput covers what was tried and failed, such as a directory, a closed port or a
    // redirect to itself. Security covers what must not be tried: another scheme, a web address
    // that leads to a file, and line breaks that would smuggle a second header into the request.
    const std::vector<std::pair<Request, LoadError>> cases{
        {{""}, LoadError::InputOutput},
        {{"media/missing"}, LoadError::InputOutput},
        {{scratch()}, LoadError::InputOutput},
        {{m_server.url("/missing")}, LoadError::InputOutput},
        {{m_server.url("/loop")}, LoadError::InputOutput},
        {{fmt::format("http://127.0.0.1:{}/", TcpPeer::closedPort())}, LoadError::InputOutput},
        {{"ftp://127.0.0.1/a"}, LoadError::Security},
        {{m_server.url("/file")}, LoadError::Security},
        {{m_server.url("/a\r\nHost: b")}, LoadError::Security},
        {{.url = m_server.url("/"), .headers = {{"referer", "a\r\nCookie: b"}}}, LoadError::Security},
    };
    for (const auto& [request, error] : cases) {
        const Response response = load(request);
        EXPECT_EQ(response.error, error) << request.url;
        EXPECT_THAT(response.errorText, Not(IsEmpty()));
        EXPECT_THAT(response.body, IsEmpty());
    }
}

TEST_F(LoaderTest, NothingIsSentToAServerWhoseCertificateDoesNotHold) {
    TestServer impostor(TestServer::Scheme::Https);
    impostor.serve("/", {});
    // The second way to the impostor starts at an honest server, so the certificate must also be
    // checked after a redirect.
    m_server.serve("/away", {.status = 302, .headers = {{"Location", impostor.url("/")}}});
    for (const std::string& address : {impostor.url("/"), m_server.url("/away")})
        EXPECT_EQ(load({address}).error, LoadError::Security) << address;
    // The error alone could come after the request had gone out; the empty list of visits shows
    // that none arrived.
    EXPECT_THAT(impostor.visits(), IsEmpty());
}

TEST_F(LoaderTest, HttpPostsBytesKeepsCookiesAndLeavesTheStatusToTheCaller) {
    // The cookie comes with the redirect itself, and the content type checked below is that of the
    // page it leads to.
    m_server.serve("/in", {.status = 302, .headers = {{"Set-Cookie", "id=7"}, {"Location", "/home"}}});
    m_server.serve("/home", {.body = "welcome", .contentType = "text/plain"});
    m_server.serve("/game", {.body = "busy", .status = 500});
    EXPECT_EQ(load({m_server.url("/in")}).contentType, "text/plain");

    Response answer;
    // The body starts with a zero byte, so it arrives whole only if its length is carried along.
    // The expected string is given its length of 3 for the same reason.
    Http::instance().send({m_server.url("/game"), HttpMethod::Post, {{"referer", "me"}}, {0, 1, 0}},
                          [&](Response& response) { answer = response; });
    waitForTransfers();
    // Here ok() speaks of the transfer and not of the status: an answer of 500 that arrived whole
    // is ok, and its body is kept.
    EXPECT_TRUE(answer.ok());
    EXPECT_EQ(answer.status, 500);
    EXPECT_EQ(answer.text(), "busy");

    const TestServer::Visit post = m_server.visits().back();
    EXPECT_EQ(post.body, std::string("\0\1\0", 3));
    // The cookie was set during a load by the loader and is sent by Http, so the two share their
    // cookies. Other headers may be present too.
    EXPECT_THAT(post.headers, IsSupersetOf({Pair("referer", "me"), Pair("cookie", "id=7")}));
}

TEST_F(LoaderTest, AProbeIsOneHeadRequestWithThreeSecondsToAnswer) {
    m_server.serve("/up", {});
    m_server.serve("/stuck", {.hangs = true});
    std::map<std::string, bool> reachable;
    for (const std::string path : {"/up", "/missing", "/stuck"})
        Http::instance().probe(m_server.url(path), [&, path](bool answer) { reachable[path] = answer; });
    // The clock must not move before the stuck probe has reached the server, hence the wait for
    // three visits as well as for two answers.
    waitUntil([&] { return reachable.size() == 2 && m_server.visits().size() == 3; });

    // 2.9 s leaves the probe open and 0.1 s more brings it to its limit of 3 s.
    advance(2.9s);
    EXPECT_FALSE(reachable.contains("/stuck"));
    advance(0.1s);
    // The map sorts its keys, which gives this order. A missing page counts as unreachable
    // although the server answered.
    EXPECT_THAT(reachable, ElementsAre(Pair("/missing", false), Pair("/stuck", false), Pair("/up", true)));
    EXPECT_THAT(m_server.visits(), Each(Field(&TestServer::Visit::method, "HEAD")));
}

TEST_F(LoaderTest, ProgressRisesToOneAndMayCancelItsOwnLoad) {
    m_server.serve("/big", {.body = std::string(3 << 20, 'x')});
    std::vector<double> progress;
    Loader::instance().load({m_server.url("/big")}, {},
                            [&](double fraction) { progress.push_back(fraction); });

    // The id is known only once load has returned, so the callback looks it up by address when it
    // runs. It keeps its own copy of the address, as the loop variable is gone by then.
    std::map<std::string, RequestId> ids;
    for (const std::string& url : {m_server.url("/big"), writeScratch("small", "x")})
        ids[url] = Loader::instance().load(
            {url}, [] { ADD_FAILURE(); }, [&, url] { Loader::instance().cancel(ids[url]); });
    waitForTransfers();
    // Equal neighbours are allowed: progress may repeat a value but not fall.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);
}

TEST_F(LoaderTest, AReceiverTakesTheBodyInPiecesAndMayRefuseIt) {
    const std::string content(3 << 20, 'x');
    m_server.serve("/big", {.body = content});
    for (const std::string& url : {m_server.url("/big"), writeScratch("big", content)}) {
        for (const bool refuses : {false, true}) {
            std::string received;
            const Response response = load({.url = url, .receiveBody = [&](ByteView bytes) {
                                                received += asText(bytes);
                                                return !refuses;
                                            }});
            EXPECT_THAT(response.body, IsEmpty()) << url;
            EXPECT_EQ(response.ok(), !refuses) << url;
            if (!refuses) {
                EXPECT_EQ(received, content) << url;
            } else if (isWebAddress(url)) {
                // A refused web transfer must stop early instead of running on unheard. For a
                // file, only the failure is checked.
                EXPECT_LT(received.size(), content.size());
            }
        }
    }
}

TEST_F(LoaderTest, ALargeBodyComesAShareATurnAndWhole) {
    // Three turns carry at most three shares, so the last 1000 bytes need a fourth turn, which is
    // why at least four are expected below.
    const std::string content = patterned(3 * bytesPerTurn + 1000);
    m_server.serve("/sized", {.body = content});
    m_server.serve("/chunked", {.body = content, .chunked = true});
    for (const std::string& url :
         {m_server.url("/sized"), m_server.url("/chunked"), writeScratch("big", content)}) {
        std::string received;
        std::optional<Response> answer;
        Loader::instance().load({.url = url,
                                 .receiveBody =
                                     [&](ByteView piece) {
                                         received += asText(piece);
                                         return true;
                                     }},
                                [&](const Response& response) { answer = response; });
        std::vector<std::size_t> broughtByTurn;
        waitUntil([&] {
            // The condition runs again as the loop turns, and each run notes what came since the
            // last: totals of 0, 100, 100 and 150 would give 0, 100, 0 and 50. Turns that brought
            // nothing are erased before the check.
            broughtByTurn.push_back(received.size() -
                                    std::reduce(broughtByTurn.begin(), broughtByTurn.end()));
            return answer.has_value();
        });
        std::erase(broughtByTurn, 0);
        EXPECT_THAT(broughtByTurn, AllOf(SizeIs(Ge(4)), Each(Le(bytesPerTurn)))) << url;
        EXPECT_TRUE(received == content) << url;
        EXPECT_TRUE(answer->ok()) << url;

        // The same load without a receiver must gather the whole body in its response.
        EXPECT_TRUE(load({url}).text() == content) << url;
    }
}

TEST_F(LoaderTest, ABodyLongerThanItsRequestTakesFailsAsSoonAsItIsKnownToPassIt) {
    // The limit is inclusive: a body of exactly this length is taken, and one byte more is
    // refused.
    const std::size_t largest = 3 * bytesPerTurn + 1000;
    const std::string whole = patterned(largest);
    const std::string longer = patterned(largest + 1);
    m_server.serve("/whole", {.body = whole});
    m_server.serve("/wholeChunked", {.body = whole, .chunked = true});
    // Refused from its length: the rest of its body never comes.
    m_server.serve("/longer", {.body = longer, .stallsAfter = bytesPerTurn});
    // A chunked body does not announce its length, so it can be refused only once the bytes that
    // have come pass the limit.
    m_server.serve("/longerChunked", {.body = longer, .chunked = true});
    const std::vector<std::pair<std::string, bool>> cases{
        {m_server.url("/whole"), true},          {m_server.url("/wholeChunked"), true},
        {writeScratch("whole", whole), true},    {m_server.url("/longer"), false},
        {m_server.url("/longerChunked"), false}, {writeScratch("longer", longer), false},
    };
    for (const auto& [url, isTaken] : cases) {
        const Response response = load({.url = url, .largestBody = largest});
        EXPECT_EQ(response.ok(), isTaken) << url;
        // The error is the same InputOutput as for other failures, so this flag is what tells a
        // caller that the body was too long.
        EXPECT_EQ(response.isTooLong, !isTaken) << url;
        if (isTaken) {
            EXPECT_TRUE(response.text() == whole) << url;
        } else {
            EXPECT_EQ(response.error, LoadError::InputOutput) << url;
            EXPECT_EQ(response.errorText, fmt::format("Longer than {} bytes", largest)) << url;
            EXPECT_THAT(response.body, IsEmpty()) << url;
        }
    }
}

TEST_F(LoaderTest, ABodyThatStallsFailsAtItsTimeOutCountedFromItsLastPiece) {
    // One byte more than two shares takes at least three turns, hence the three reports of
    // progress expected below. It is just over half of the body, so none of them may reach 1.
    const std::size_t sent = 2 * bytesPerTurn + 1;
    m_server.serve("/stalls", {.body = patterned(4 * bytesPerTurn), .stallsAfter = sent});
    std::size_t received = 0;
    std::vector<double> progress;
    std::optional<Response> answer;
    Loader::instance().load(
        {.url = m_server.url("/stalls"),
         .receiveBody =
             [&](ByteView piece) {
                 received += piece.size();
                 return true;
             },
         .timeout = 1s},
        [&](const Response& response) { answer = response; },
        [&](double fraction) { progress.push_back(fraction); });
    // The time-out counts from the last piece, so the clock is moved only after that piece has
    // been received. Then 0.9 s must leave the load open and 0.1 s more must end it.
    waitUntil([&] { return received == sent; });

    advance(0.9s);
    EXPECT_FALSE(answer);
    advance(0.1s);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->error, LoadError::InputOutput);
    EXPECT_THAT(progress, AllOf(SizeIs(Ge(3)), Each(Lt(1))));
}

TEST_F(LoaderTest, AReceiverMayCancelTheLoadOfAFileBetweenItsPieces) {
    const std::string file = writeScratch("big", patterned(3 * bytesPerTurn));
    int pieces = 0;
    // Declared ahead of the load so that the receiver can refer to it; it is filled in when load
    // returns, before the first piece comes.
    RequestId id{};
    id = Loader::instance().load({.url = file,
                                  .receiveBody =
                                      [&](ByteView) {
                                          ++pieces;
                                          Loader::instance().cancel(id);
                                          // The receiver accepts the piece, so it is the
                                          // cancelling alone that must keep the other two shares
                                          // from coming.
                                          return true;
                                      }},
                                 [] { ADD_FAILURE(); });
    waitForTransfers();
    EXPECT_EQ(pieces, 1);
}

TEST_F(LoaderTest, AReceiverMayStartAndCancelLoadsWhileItsBodyComesOverManyTurns) {
    const std::string content = patterned(6 * bytesPerTurn);
    m_server.serve("/big", {.body = content});
    m_server.serve("/small", {.body = "gold"});
    for (const bool cancelsItself : {false, true}) {
        std::string received;
        std::vector<std::string> answers;
        std::vector<RequestId> started;
        RequestId own{};
        own = Loader::instance().load({.url = m_server.url("/big"),
                                       .receiveBody =
                                           [&](ByteView piece) {
                                               received += asText(piece);
                                               // Each piece starts a load, and cancels the one that the piece
                                               // before started.
                                               if (!started.empty())
                                                   Loader::instance().cancel(started.back());
                                               started.push_back(Loader::instance().load(
                                                   {m_server.url("/small")}, [&](const Response& response) {
                                                       answers.push_back(std::string(response.text()));
                                                   }));
                                               // The load cancels itself from within its own
                                               // receiver, after it has started one more small
                                               // load. That one must still be answered.
                                               if (cancelsItself && received.size() > 2 * bytesPerTurn)
                                                   Loader::instance().cancel(own);
                                               return true;
                                           }},
                                      [&](const Response& response) {
                                          // A failure puts its error text among the answers, where
                                          // the check below would show it.
                                          answers.push_back(response.ok() ? "whole" : response.errorText);
                                      });
        waitForTransfers();
        // A small load may be answered before the next piece comes to cancel it; the last is never cancelled.
        EXPECT_THAT(answers, AllOf(Contains("gold"), Each(AnyOf("gold", "whole"))));
        EXPECT_EQ(std::ranges::count(answers, "whole"), cancelsItself ? 0 : 1);
        EXPECT_EQ(received == content, !cancelsItself);
        // A piece is at most one share, so passing two shares takes at least three pieces, even
        // when the load cancels itself.
        EXPECT_GE(started.size(), 3U);
    }
}

TEST_F(LoaderTest, AQueueSkipsOrStopsAtAFailedItem) {
    for (const bool skipFailed : {true, false}) {
        std::string story;
        // One connection at a time makes the order of events certain, so that the whole story can
        // be compared as text.
        LoaderQueue queue({.maxConnections = 1, .skipFailed = skipFailed});
        queue.append("a", {writeScratch("a", "1")});
        queue.append("b", {"missing"});
        queue.append("c", {writeScratch("c", "3")});
        queue.append("d", {writeScratch("d", "4")});
        queue.itemLoaded.connect([&](const std::string& name) { story += name; });
        queue.itemFailed.connect([&](const std::string& name) { story += "!" + name; });
        queue.progressed.connect([&](double progress) { story += fmt::format("({})", progress); });
        queue.completed.connect([&] { story += "."; });
        queue.load();
        waitForTransfers();
        // Progress counts finished items, so each of the four adds 0.25. It is reported before the
        // name of an item that loaded but after that of one that failed. A failed item counts as
        // finished when skipped; otherwise the queue stops there, with neither further progress
        // nor completion.
        EXPECT_EQ(story, skipFailed ? "(0.25)a!b(0.5)(0.75)c(1)d." : "(0.25)a!b");
    }
}

TEST_F(LoaderTest, AListenerMayDestroyItsQueue) {
    auto queue = std::make_unique<LoaderQueue>();
    queue->append("a", {writeScratch("a", "1")});
    queue->append("b", {m_server.url("/b")});
    // The queue is destroyed while it is still emitting this signal, so it must not touch its own
    // members once the listener returns.
    queue->itemLoaded.connect([&] { queue.reset(); });
    queue->load();
    waitUntil([&] { return !queue; });
    // Whether or not the request for b had begun, none may outlive the queue.
    EXPECT_TRUE(Http::instance().isIdle());
}

} // namespace
} // namespace ruvid::test
