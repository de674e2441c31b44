#include "config/GameConfig.hpp"
#include "config/tables/MetadataManager.hpp"
#include "config/tables/RuvidMetadataManager.hpp"
#include "framework/fixtures/LogRecorder.hpp"
#include "framework/text/StringUtils.hpp"
#include "net/channel/ByteArrayUtils.hpp"
#include "net/channel/HttpNetEngine.hpp"
#include "net/channel/IoBuffer.hpp"
#include "net/channel/Services.hpp"
#include "net/fixtures/StandInTest.hpp"
#include "net/senders/BizSender.hpp"
#include "net/senders/DailyBonusSender.hpp"
#include "net/senders/PaymentSender.hpp"
#include "net/senders/UserSender.hpp"
#include "platform/core/StartError.hpp"
#include "platform/files/Directories.hpp"
#include "platform/fixtures/TcpPeer.hpp"
#include "protocol/codec/TextForm.hpp"
#include "protocol/fixtures/Hex.hpp"
#include "standin/Framing.hpp"

#include <fmt/format.h>

namespace ruvid::net {
namespace {

using namespace protocol;
using standin::paths::messages;
using test::hex;
using test::hexText;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr auto google = PeSocialProvider::GOOGLE_IAB;

class ChannelTest : public test::StandInTest {
protected:
    // Handlers are registered inside the loadDatas callback, and the wait for isReady() keeps a
    // test from sending while the data is still loading. A reply whose type is absent from the
    // list below has no handler here and never reaches m_replies. Tests call this again after they
    // restart the server or the game.
    void open() {
        Services::instance().loadDatas([this](MessageHandlerConfig& config) {
            keep<ScUserSignUp, ScUserSignIn, ScUserSocialConnect, ScPaymentCreateOrder,
                 ScPaymentVerifyReceipt, ScBizSaveArchived, ScBizLoadArchived, ScDailyBonusInfo>(config);
        });
        waitUntil([] { return Services::instance().isReady(); });
    }

    /// The one reply that the requests so far have brought.
    template <typename Reply>
    Reply reply() {
        waitForTransfers();
        EXPECT_EQ(m_replies.size(), 1);
        // The count above does not stop the test when it fails; at(0) then throws on an empty
        // list, and std::get throws on a reply of another type. The exchange leaves the list
        // empty, so the next call counts from zero.
        return std::get<Reply>(std::exchange(m_replies, {}).at(0));
    }

    /// Whether the requests so far have brought no reply at all.
    bool noReply() {
        waitForTransfers();
        return m_replies.empty();
    }

    /// The day of each daily-bonus message that has been handled since the last call.
    std::vector<int> days() {
        // This does not wait for transfers, so a caller waits first or polls it. A poll takes away
        // what it sees, and a message that is not a ScDailyBonusInfo makes std::get throw.
        std::vector<int> days;
        for (const Message& message : std::exchange(m_replies, {}))
            days.push_back(std::get<ScDailyBonusInfo>(message).dayNumber());
        return days;
    }

    // Needs an empty list beforehand, because a message left from an earlier request would make
    // reply() count two.
    ScDailyBonusInfo dailyBonus() {
        DailyBonusSender::send_CsDailyBonusInfo();
        return reply<ScDailyBonusInfo>();
    }

    // Unless an answer has been scripted, a collect adds nothing to m_replies, which is why
    // dailyBonus() can follow it directly and still find one reply.
    static void collect(int day) {
        DailyBonusSender::send_CsDailyBonusCollect(day);
        waitForTransfers();
    }

    /// Has the game read its media from a folder that holds nothing but `kept`.
    void keepOnlyMedia(const std::string& kept) {
        auto& application = platform::Directories::instance().application;
        // The copy comes before the reassignment because `application` is a reference to the live
        // setting: afterwards the same path would point into the scratch folder.
        writeScratch(kept, contentOf(application / kept));
        application = scratch();
    }

private:
    // The fold adds one handler for each type. All of them append to the same variant list, so the
    // order of arrival is kept across types.
    template <typename... Replies>
    void keep(MessageHandlerConfig& config) {
        (config.addHandler<Replies>([this](const Replies& reply) { m_replies.emplace_back(reply); }), ...);
    }

    std::vector<Message> m_replies;
};

// A frame is a four-byte big-endian length, a two-byte id and the protobuf body, and the length
// counts the id but not itself. CsPaymentCreateOrder has id 27 D8, or 10200, and a five-byte body,
// so its length is 7. In that body 08 0B is field 1 with 11, and 10 A5 3F is field 2 with 37 + 63
// * 128 = 8101.
TEST_F(ChannelTest, PostsOneFrameForEachMessage) {
    open();
    const std::pair<Message, const char*> cases[] = {
        {CsDailyBonusInfo{}, "00 00 00 02 28 50"},
        {CsDailyBonusCollect{3}, "00 00 00 04 28 52 08 03"},
        {CsPaymentCreateOrder{google, 8101}, "00 00 00 07 27 D8 08 0B 10 A5 3F"},
        {CsBizLoadArchived{}, "00 00 00 02 28 48"},
        {CsUserSignIn{"u", "p", PsDeviceInfo{.appVersion = "6.0"}},
         "00 00 00 0F 27 76 0A 01 75 12 01 70 1A 05 3A 03 36 2E 30"},
        {CsBizSaveArchived{PsArchivedInfo{1}}, "00 00 00 06 28 46 0A 02 08 01"},
    };
    for (const auto& [message, body] : cases) {
        Services::instance().sendProtobuf(message);
        // Waiting inside the loop makes back() the visit of this message and not of the one
        // before.
        waitForTransfers();
        EXPECT_EQ(standIn().visits().back().body, hexText(body));
        EXPECT_EQ(standIn().visits().back().contentType, "application/octet-stream");
    }
}

// An id is listed only if its type maps back to the same id. An id whose type has since been given
// another id would be missing here, although looking it up still finds a type.
TEST_F(ChannelTest, ThePackagedMappingHasAnIdForEveryMessageThatTravels) {
    open();
    const MessageMapping& mapping = Services::instance().xmlMessageMapping();
    std::vector<int> ids;
    for (int id = 10000; id < 10500; ++id)
        if (const auto type = mapping.getMessageClass(id); type && mapping.getMessageOpCode(*type) == id)
            ids.push_back(id);

    EXPECT_THAT(ids, ElementsAre(10001, 10100, 10101, 10102, 10103, 10110, 10111, 10200, 10201, 10202, 10203,
                                 10204, 10301, 10310, 10311, 10312, 10313, 10320, 10321, 10322));
}

// The recorder starts after open(), so it holds what the sign-ins log and not the loading. The
// same word serves as wrong password and as access token, so one search of the log covers both.
TEST_F(ChannelTest, SignsInWithoutLoggingASecret) {
    open();
    test::LogRecorder log;
    UserSender::send_CsUserSignIn("device", "hunter2", {.appVersion = "6.0"});
    EXPECT_TRUE(noReply());
    // The password is wrong here too, yet the server's second line names the missing user name, so
    // that check comes first.
    UserSender::send_CsUserSignIn("", "hunter2", {.appVersion = "6.0"});
    EXPECT_TRUE(noReply());
    EXPECT_THAT(
        standIn().logged(),
        ElementsAre("A sign-in is refused: its password is not the credential made with the settings' "
                    "sign-in salt.",
                    "A sign-in without a user name is refused."));

    // The accepted password is the hash that md5Uid makes of the user name, not a text of the
    // player's choosing.
    const std::string credential = StringUtils::md5Uid("device");
    UserSender::send_CsUserSignIn("device", credential, {.appVersion = "6.0"});
    EXPECT_EQ(reply<ScUserSignIn>().userInfo().username(), "device");
    // Still the two refusals from above: an accepted sign-in adds no line.
    EXPECT_EQ(standIn().logged().size(), 2);

    UserSender::send_CsUserSignUp({});
    EXPECT_TRUE(reply<ScUserSignUp>().userInfo().id.has());

    UserSender::send_CsUserSocialConnect({.accessToken = "hunter2", .displayName = "two\nlines"});
    EXPECT_EQ(reply<ScUserSocialConnect>().connDataInfo().accessToken(), "hunter2");

    // The line break is dropped from the logged name, so a value sent by a user cannot start a log
    // line of its own.
    EXPECT_THAT(log.text(), HasSubstr("displayName=twolines;"));
    EXPECT_THAT(log.text(), Not(HasSubstr("hunter2")));
    EXPECT_THAT(log.text(), Not(HasSubstr(credential)));
}

TEST_F(ChannelTest, AnOrderIsCreatedAndItsReceiptVerified) {
    open();
    PaymentSender::send_CsPaymentCreateOrder(google, 8102);
    const PsPaymentOrderInfo order = reply<ScPaymentCreateOrder>().orderInfo();
    EXPECT_EQ(order.providerProductId(), "com.plovix.ruvid.1300");

    // The receipt is the same in both verifications; only the payload differs. It has to be the
    // developerPayload of an order that was created before.
    PaymentSender::send_CsPaymentVerifyReceipt(google, "forged", {"{}", "signature"});
    EXPECT_EQ(reply<ScPaymentVerifyReceipt>().resultCode(), PePaymentVerifyReceiptResult::VRR_ERROR);

    PaymentSender::send_CsPaymentVerifyReceipt(google, order.developerPayload(), {"{}", "signature"});
    PaymentSender::send_CsPaymentOrderSent(google, "GPA.1");
    // One reply is expected although two messages went out: CsPaymentOrderSent brings none that is
    // kept.
    EXPECT_EQ(reply<ScPaymentVerifyReceipt>().orderInfo().providerProductId(), order.providerProductId());
}

// Five mines, each with 30 shafts and 300 directors, make the archive long, and the fields include
// a zero, a negative number and an amount kept as text.
TEST_F(ChannelTest, ALargeArchiveComesBackAsItLeft) {
    PsMineInfo mine{.templateId = 101, .idleCashIps = "1.234E+56", .level = 2};
    mine.shaftSet.edit().shafts.assign(30, {.id = 1, .level = 800});
    mine.shaftSet.edit().allDirectorSet.edit().allDirectors.assign(300, {1, 2, 3, 0, -4, 5});
    const PsArchivedInfo archive{.continents = {{.templateId = 1, .mines = std::vector(5, mine)}}};

    open();
    BizSender::send_CsBizSaveArchived(archive);
    // The value is ignored, but the call is needed: it waits until the save is answered before the
    // server restarts, and it empties the list for the reply() below.
    reply<ScBizSaveArchived>();

    restartServer();
    open();
    BizSender::send_CsBizLoadArchived();
    EXPECT_EQ(toString(reply<ScBizLoadArchived>().archivedInfo()), toString(archive));
}

// The server keeps the state of the cycle through its restart. Status 0 means that today's bonus
// has been taken, and another value that it can still be collected.
TEST_F(ChannelTest, TheDailyBonusComesOnceADayInACycleOfFourteen) {
    open();
    const ScDailyBonusInfo first = dailyBonus();
    ASSERT_EQ(first.itemList.size(), 14);
    for (const PsDailyBonusItemInfo& item : first.itemList) {
        EXPECT_NE(config::RuvidMetadataManager::instance().getItemById(item.propId()), nullptr);
        EXPECT_GT(item.amount(), 0);
    }
    collect(1);
    // A second collect on the same day must not advance the cycle. If it did, the first turn of
    // the loop below would show day 3 and not day 2.
    collect(2);

    restartServer();
    open();
    EXPECT_EQ(dailyBonus().statusCode(), 0);
    for (int day = 2; day <= 15; ++day) {
        standIn().passDays(1);
        const ScDailyBonusInfo bonus = dailyBonus();
        // The cycle starts over after day 14, so the fifteenth day is day 1 again.
        EXPECT_EQ(bonus.dayNumber(), day == 15 ? 1 : day);
        EXPECT_NE(bonus.statusCode(), 0);
        collect(bonus.dayNumber());
    }
}

/// The frame of a daily bonus for `day`, which a field that the game does not know makes 200 KB long, or
/// `unknown` bytes and 12 more.
std::string longFrame(int day, std::size_t unknown = 200'000) {
    // 10 and the day are field 2, and 5A opens field 11 as bytes with the length C0 9A 0C: 64 + 26
    // * 128 + 12 * 16384 = 200000. That length is fixed, whatever `unknown` is. Surplus bytes are
    // then read as fields of their own: two x, or 78 78, make field 15 with the value 120, so the
    // surplus has to be even.
    const std::string message =
        hexText("28 51 10") + static_cast<char>(day) + hexText("5A C0 9A 0C") + std::string(unknown, 'x');
    return standin::bigEndian(message.size(), 4) + message;
}

// Frames are split off before any is handled. A negative length therefore voids the whole reply,
// even a sound frame in front of it, while a length greater than what is left only ends the
// splitting. A frame too short for an id, or one whose id or handler is unknown, is skipped and
// the next one still counts. A body that fails to decode ends the handling, so the day 6 behind it
// is lost.
TEST_F(ChannelTest, OnlyTheSoundFramesOfAReplyAreHandled) {
    const std::string five = hexText("00 00 00 04 28 51 10 05");
    const std::string six = hexText("00 00 00 04 28 51 10 06");
    std::string manyFrames;
    std::vector<int> manyDays;
    for (int frame = 0; frame < 150; ++frame) {
        // The days run from 1 to 100 and then from 1 to 50. Staying below 128 keeps each one a
        // single varint byte, as the fixed length of 4 demands.
        manyDays.push_back(frame % 100 + 1);
        manyFrames += hexText("00 00 00 04 28 51 10") + static_cast<char>(manyDays.back());
    }
    // Six frames of 200012 bytes make 1200072, more than the limit of 1048576. Five of them,
    // 1000060 bytes, fit within it, which leaves the sixth as the 200012 bytes that the log
    // reports.
    std::string longReply;
    for (int day = 1; day <= 6; ++day)
        longReply += longFrame(day);
    std::string fullReply = longReply.substr(0, 4 * longFrame(1).size());
    // Fills the reply to exactly the limit. Four frames take 800048 bytes, so `unknown` is 1048576
    // - 800048 - 12 = 248516, and the 12 are the bytes of longFrame that are not filler. The
    // surplus over 200000 is 48516, which is even. One more byte then makes the reply too long.
    fullReply += longFrame(5, HttpNetEngine::largestReply - fullReply.size() - 12);
    // An empty `logged` asks only that the log does not call the reply too long; other lines may
    // appear. In the last case the cut after 10 bytes comes behind a whole 8-byte frame, and still
    // nothing is handled, since a broken transfer yields no reply.
    const struct {
        standin::Mishap answer;
        std::vector<int> days;
        const char* logged;
    } cases[] = {
        {{.body = ""}, {}, "onHttpStatus 200"},
        {{.body = five + six}, {5, 6}, ""},
        {{.status = 500, .body = five}, {5}, "onHttpStatus 500"},
        {{.body = five + six.substr(0, 7)}, {5}, ""},
        {{.body = five + "abc"}, {5}, ""},
        {{.body = five + hexText("7F FF FF FF 28 51")}, {5}, ""},
        {{.body = five + hexText("FF FF FF FF")}, {}, "dataLength: -1"},
        {{.body = hexText("00 00 00 00  00 00 00 01 28") + six}, {6}, "too short"},
        {{.body = hexText("00 00 00 02 28 A1") + six}, {6}, "Not Found Mapping opCode:10401"},
        {{.body = hexText("00 00 00 02 27 76") + six},
         {6},
         "Not Found Handler messageClass:[class CsUserSignIn]"},
        {{.body = five + hexText("00 00 00 06 28 51 10 01 10 02") + six}, {5}, "cannot be set twice."},
        {{.body = "<html>Please log in to the hotspot</html>"}, {}, ""},
        {{.body = std::string(8 << 20, 'x')},
         {},
         "A reply of 8388608 bytes is longer than 1048576: its first 0 frames are handled, and the 8388608 "
         "bytes after them are not."},
        {{.body = manyFrames}, manyDays, ""},
        {{.body = longReply}, {1, 2, 3, 4, 5}, "its first 5 frames are handled, and the 200012 bytes"},
        {{.body = fullReply}, {1, 2, 3, 4, 5}, ""},
        {{.body = fullReply + "x"},
         {1, 2, 3, 4, 5},
         "A reply of 1048577 bytes is longer than 1048576: its first 5 frames are handled, and the 1 bytes"},
        {{.body = five + six, .cutAfter = 10}, {}, "onIoError "},
    };

    open();
    for (int index = 0; const auto& [answer, expected, logged] : cases) {
        SCOPED_TRACE(index++);
        test::LogRecorder log;
        // The scripted answer takes the place of the server's own, so the day in the collect does
        // not matter.
        standIn().script(messages, answer);
        collect(0);
        EXPECT_EQ(days(), expected);
        if (*logged)
            EXPECT_THAT(log.text(), HasSubstr(logged));
        else
            EXPECT_THAT(log.text(), Not(HasSubstr("is longer than")));
    }
}

TEST_F(ChannelTest, ALateReplyHoldsNothingUpAndOneThatNeverComesIsGivenUp) {
    const auto askSlowly = [&] {
        const std::size_t before = standIn().visits().size();
        standIn().script(messages, {.body = hexText("00 00 00 04 28 51 10 09"), .held = true});
        DailyBonusSender::send_CsDailyBonusInfo();
        // Waiting until the server has seen this request makes sure that it takes the held answer,
        // and not the request that the test sends next.
        waitUntil([&] { return standIn().visits().size() > before; });
    };

    open();
    askSlowly();
    DailyBonusSender::send_CsDailyBonusInfo();
    // The second request overtakes the held one. days() empties the list at each poll, so the day
    // 1 is gone before the late 9 arrives.
    waitUntil([&] { return days() == std::vector{1}; });
    standIn().release();
    waitForTransfers();
    EXPECT_THAT(days(), ElementsAre(9));

    askSlowly();
    // After 31 seconds the request has been abandoned, so the answer released afterwards reaches
    // no handler.
    advance(31s);
    standIn().release();
    waitForTransfers();
    EXPECT_THAT(days(), IsEmpty());
}

// Each step fails at a later point: no mapping before open(), then no address, then a port that
// refuses, and last a closed channel with a good address. No visit in the end shows that nothing
// was queued for later.
TEST_F(ChannelTest, WithoutAServerMessagesAreLoggedAndDropped) {
    test::LogRecorder log;
    collect(1);
    EXPECT_THAT(log.text(), HasSubstr("Not Found Mapping messageClass:"
                                      "game.net.protobuf.message.biz::CsDailyBonusCollect"));

    config::GameConfig::instance().httpServiceUrl = "";
    open();
    collect(1);
    EXPECT_THAT(log.text(), HasSubstr("not sent"));

    auto& channel = HttpNetEngine::instance();
    channel.setServiceUrl(fmt::format("http://127.0.0.1:{}/", test::TcpPeer::closedPort()));
    collect(1);
    EXPECT_THAT(log.text(), HasSubstr("onIoError "));

    channel.setServiceUrl(standIn().url(messages));
    channel.close();
    collect(1);
    EXPECT_THAT(standIn().visits(), IsEmpty());
}

// The mapping is optional at the start, unlike the tables: open() still becomes ready and the
// metadata can be read.
TEST_F(ChannelTest, TheGameStartsWithoutItsMapping) {
    keepOnlyMedia("media/en_US/metadata/tqConfigLibrary_client.bin");
    open();
    EXPECT_NE(config::RuvidMetadataManager::instance().getMineItem(101), nullptr);
}

TEST_F(ChannelTest, AMappingUpToTheLargestLengthIsReadAndALongerOneIsRefusedAsADamagedOneIs) {
    const std::string mapping = "media/en_US/metadata/message_mapping-CsScAll.xml";
    const std::string shipped = contentOf(platform::Directories::instance().application / mapping);
    for (const std::size_t length : {XmlMessageMapping::largestFile + 1, XmlMessageMapping::largestFile}) {
        SCOPED_TRACE(length);
        // Each length needs a restarted game, or a mapping read in one round could answer for the
        // other.
        restartGame();
        keepOnlyMedia("media/en_US/metadata/tqConfigLibrary_client.bin");
        writeScratch(mapping, grownTo(shipped, "</messages>", length));
        open();
        const bool taken = length <= XmlMessageMapping::largestFile;
        // A refused file leaves the mapping without the type, which shows as nullopt; the start
        // itself goes on.
        EXPECT_EQ(
            Services::instance().xmlMessageMapping().getMessageOpCode(MessageClass::of<CsDailyBonusInfo>()),
            taken ? std::optional(10320) : std::nullopt);
    }
}

// The folder stays the same throughout, and only the tables change: absent, then unreadable, then
// one byte over the limit. Each time the error names the file, and the last one also names the
// limit.
TEST_F(ChannelTest, TheGameDoesNotStartWithoutItsTables) {
    const auto namesTheFile =
        testing::ThrowsMessage<platform::StartError>(HasSubstr("tqConfigLibrary_client.bin"));
    keepOnlyMedia("media/en_US/metadata/message_mapping-CsScAll.xml");
    EXPECT_THAT([&] { open(); }, namesTheFile);

    writeScratch("media/en_US/metadata/tqConfigLibrary_client.bin", "damaged");
    EXPECT_THAT([&] { open(); }, namesTheFile);

    writeScratch("media/en_US/metadata/tqConfigLibrary_client.bin",
                 std::string(config::MetadataManager::largestFile + 1, '\0'));
    EXPECT_THAT([&] { open(); },
                testing::ThrowsMessage<platform::StartError>(testing::AllOf(
                    HasSubstr("tqConfigLibrary_client.bin"),
                    HasSubstr(fmt::format("Longer than {} bytes", config::MetadataManager::largestFile)))));
}

// The later entry wins in each direction by itself. Id 1 ends up naming `hello`, but `info` still
// maps to id 1, so the two directions no longer agree.
TEST_F(ChannelTest, ARepeatedIdOrTypeWinsInOneDirectionOnly) {
    const auto info = MessageClass::of<CsDailyBonusInfo>();
    const auto hello = MessageClass::of<ScHelloWorld>();
    XmlMessageMapping mapping;
    mapping.addMessageMapping(1, info);
    mapping.addMessageMapping(1, hello);
    mapping.addMessageMapping(2, hello);

    EXPECT_EQ(mapping.getMessageOpCode(info), 1);
    EXPECT_EQ(mapping.getMessageOpCode(hello), 2);
    EXPECT_EQ(mapping.getMessageClass(1), hello);
}

TEST(IoBuffer, PeeksAtLengthsWithoutMoving) {
    IoBuffer buffer(hex("FF FF 01 0A"));
    // The two-byte prefix FF FF is read as 65535 and not as -1; only two bytes follow, so the data
    // is not there. Three bytes is no valid prefix width.
    EXPECT_FALSE(buffer.prefixedDataAvailable(2));
    EXPECT_THROW((void)buffer.prefixedDataAvailable(3), std::invalid_argument);

    buffer.setPosition(2);
    EXPECT_TRUE(buffer.prefixedDataAvailable(1));
    // Writing starts at position 2, so the three bytes replace 01 0A and lengthen the buffer from
    // four bytes to five.
    buffer.putBuffer(IoBuffer(hex("00 0A FF")));
    EXPECT_EQ(buffer.hexDump(), "ff ff 00 0a ff");

    // A position behind the end is accepted; it is the reading that throws.
    buffer.setPosition(9);
    EXPECT_FALSE(buffer.hasRemaining());
    EXPECT_THROW(buffer.takePrefixedData(1), std::out_of_range);

    // The same bytes give 1 in little-endian order, and one byte follows. In the big-endian order
    // of warp() they give 16777216, far more than is there.
    EXPECT_TRUE(IoBuffer(hex("01 00 00 00 AA"), std::endian::little).prefixedDataAvailable(4));
    EXPECT_FALSE(IoBuffer::warp(hex("01 00 00 00 AA")).prefixedDataAvailable(4));
}

// A range that runs past the end is cut off there, and a start beyond the end gives an empty text.
// byteToHexString keeps the low eight bits, so -1 is ff and 256 is 00.
TEST(ByteArrayUtils, ShowsNoMoreThanThereIs) {
    const Bytes bytes = hex("00 0A FF");
    EXPECT_EQ(ByteArrayUtils::toHexString(bytes, "", 0, 2), "000a");
    EXPECT_EQ(ByteArrayUtils::toHexString(bytes, "-", 1, 9), "0a-ff");
    EXPECT_EQ(ByteArrayUtils::toHexString(bytes, "", 4), "");
    EXPECT_EQ(ByteArrayUtils::byteToHexString(-1) + ByteArrayUtils::byteToHexString(256), "ff00");
}

} // namespace
} // namespace ruvid::net
