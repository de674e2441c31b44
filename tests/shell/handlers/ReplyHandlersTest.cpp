#include "shell/handlers/ReplyHandlers.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/text/StringUtils.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "model/account/PlayerModelLocator.hpp"
#include "model/account/UserModelLocator.hpp"
#include "model/save/ArchiveMapping.hpp"
#include "model/save/BizSaveArchivedManager.hpp"
#include "net/senders/BizSender.hpp"
#include "net/senders/DailyBonusSender.hpp"
#include "net/senders/PaymentSender.hpp"
#include "net/senders/UserSender.hpp"
#include "net/servers/ServiceManager.hpp"
#include "platform/storage/SaveFile.hpp"
#include "protocol/codec/BigEndian.hpp"
#include "protocol/fixtures/Hex.hpp"
#include "protocol/messages/Biz.hpp"
#include "protocol/messages/DailyBonus.hpp"
#include "sdk/fixtures/OnlineTest.hpp"
#include "shell/accounts/AccountManager.hpp"
#include "shell/accounts/LoginManager.hpp"
#include "ui/navigation/ScreenManager.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/windows/Window.hpp"

namespace ruvid::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ReplyHandlersTest : public OnlineTest {
protected:
    // The handlers are registered before a test body sends anything, so that the first reply
    // already finds them.
    ReplyHandlersTest() { openChannel(&shell::registerReplyHandlers); }

    static GameWorldModelLocator& world() { return GameWorldModelLocator::instance(); }

    // Bare windows are registered for the mine's screen and the ad dialog, so that opening either
    // needs no real layout.
    static void enterMine() {
        ScreenManager::registScreen<Window>(ScreenType::GAMEWORLD_SCREEN);
        WindowManager::registWindow<Window>(WindowType::DIALOG_AD_COLLECT);
        world().loadPlayerData();
        world().initData();
        world().haveGetIdleValue = true;
    }

    /// Has the server answer a request like this, by default one that has no answer of its own.
    void receive(
        standin::Mishap answer, void (*ask)() = [] { net::DailyBonusSender::send_CsDailyBonusCollect(0); }) {
        // The script has to be in place before the request goes out, or the server would give its
        // own answer. The frames afterwards let the effects of the reply show.
        standIn().script(standin::paths::messages, std::move(answer));
        ask();
        waitForTransfers();
        frames();
    }

    /// Asks for an archive, whose reply `answer` the server holds back until it is released.
    void holdDownload(std::string answer) {
        // The count is taken before the request is sent, so the wait ends once the server has
        // received it. Waiting for the transfer itself would not work here, since it stays open
        // until releaseHeld.
        const std::size_t before = standIn().visits().size();
        standIn().script(standin::paths::messages, {.body = std::move(answer), .held = true});
        net::BizSender::send_CsBizLoadArchived();
        waitUntil([&] { return standIn().visits().size() > before; });
    }

    void releaseHeld() {
        standIn().release();
        waitForTransfers();
        frames();
    }

    /// Enters the mine and gives a reply with its archive at elevator level 40. The mine itself then stands
    /// at 41, so that an archive that is taken shows.
    static std::string enterMineWithAnArchiveOfLevel40() {
        enterMine();
        world().elevatorLevel = 40;
        world().updateShownRecord();
        // The archive is built from the world as it stands, so the level may change to 41 only
        // after this.
        std::string archive = archiveReply(model::buildArchive(world()));
        world().elevatorLevel = 41;
        return archive;
    }

    /// A reply that holds only this archive.
    static std::string archiveReply(protocol::PsArchivedInfo archive) {
        const Bytes message = protocol::encodeMessage(protocol::ScBizLoadArchived{std::move(archive)});
        Bytes reply;
        // A frame is a four-byte length, a two-byte message ID and the message, and the length
        // counts the ID too. A message of 2 bytes thus gives 00 00 00 04, then 28 49 for 10313,
        // then the 2 bytes.
        protocol::appendBigEndian(reply, static_cast<std::uint32_t>(message.size() + 2));
        protocol::appendBigEndian(reply, std::uint16_t{10313});
        reply.insert(reply.end(), message.begin(), message.end());
        return std::string(asText(reply));
    }
};

TEST_F(ReplyHandlersTest, TheSignInAndTheCharacterAreStoredAndShown) {
    net::UserSender::send_CsUserSignIn("device", StringUtils::md5Uid("device"), {});
    waitForTransfers();
    frames();
    EXPECT_EQ(UserModelLocator::instance().uId, 10001);
    EXPECT_TRUE(shows("userInfo:10001"));

    // The length 0x0C is 12: two bytes for the ID 0x283D, which is 10301, and ten for the message.
    // Its record of 8 bytes holds the uid 7 and a name of 4 characters, which must appear with its
    // markup as plain text.
    receive({.body = hexText("00 00 00 0C 28 3D 0A 08 08 07 12 04") + "<b>x"});
    EXPECT_EQ(PlayerModelLocator::instance().uid, 7);
    EXPECT_TRUE(shows("userInfo:<b>x"));
}

TEST_F(ReplyHandlersTest, ASignInThatGetsNoAnswerIsLogged) {
    const auto unanswered = [this] {
        return std::ranges::count_if(log.lines(), [](const std::string& line) {
            return line.ends_with("The game server gave no answer to the sign-in.");
        });
    };
    const auto signIn = [] {
        net::UserSender::send_CsUserSignIn("device", StringUtils::md5Uid("device"), {});
    };

    // Answered; refused for its credential; an empty reply; a broken one; one that holds another message.
    receive({}, signIn);
    EXPECT_EQ(unanswered(), 0);
    receive({}, [] { net::UserSender::send_CsUserSignIn("device", "hunter2", {}); });
    receive({.body = ""}, signIn);
    receive({.cutAfter = 3}, signIn);
    // 0x2851 is 10321, a message that has a handler but is not the sign-in's reply. A complete and
    // readable answer can therefore still leave the sign-in unanswered.
    receive({.body = hexText("00 00 00 04 28 51 10 05")}, signIn);
    EXPECT_EQ(unanswered(), 4);
    // The refused credential must not reach the log along with the failure.
    EXPECT_THAT(log.text(), Not(HasSubstr("hunter2")));
}

TEST_F(ReplyHandlersTest, EveryMessageOfTheServerHasAHandlerAndNoOther) {
    const auto& services = net::Services::instance();
    std::vector<int> ids;
    // A handled type without an op code fails here, as value() throws on an empty optional. The
    // comparison is exact and ordered, so a handler that is added or dropped has to be entered in
    // the list.
    for (const auto& [type, handler] : services.handlerMap())
        ids.push_back(services.xmlMessageMapping().getMessageOpCode(type).value());
    EXPECT_THAT(ids, ElementsAre(10001, 10101, 10103, 10111, 10201, 10203, 10301, 10311, 10313, 10321));
}

TEST_F(ReplyHandlersTest, OrdersAndDailyBonusesAreAnnounced) {
    std::vector<std::string> heard;
    NResponder::add(ApplicationCMD::SC_PAYMENT_CREATE_ORDER, [&](const auto& product, const auto& payload) {
        heard.push_back(product + " " + payload);
    });
    NResponder::add(ApplicationCMD::DAILY_SIGN,
                    [&](const auto& bonus) { heard.push_back(fmt::format("day {}", bonus.dayNumber())); });

    // One of the two orders fails: it is logged and not announced. Each request is waited for
    // before the next, which fixes the order of the entries in heard.
    for (const int product : {1, 8101}) {
        net::PaymentSender::send_CsPaymentCreateOrder(protocol::PeSocialProvider::GOOGLE_IAB, product);
        waitForTransfers();
    }
    net::DailyBonusSender::send_CsDailyBonusInfo();
    waitForTransfers();

    EXPECT_THAT(heard, ElementsAre("com.plovix.ruvid.260 order-1", "day 1"));
    EXPECT_TRUE(hasLogged("Create Order Error:1"));
}

TEST_F(ReplyHandlersTest, ADownloadBringsBackTheMineAsItWasUploaded) {
    enterMine();
    world().elevatorLevel = 40;
    model::BizSaveArchivedManager::instance().bizSaveArchived();
    waitForTransfers();
    EXPECT_TRUE(hasLogged("同步完成"));

    // The level moves away from the uploaded 40, so that a download without effect would be
    // noticed.
    world().elevatorLevel = 41;
    net::BizSender::send_CsBizLoadArchived();
    waitForTransfers();
    EXPECT_EQ(world().elevatorLevel, 40);
}

TEST_F(ReplyHandlersTest, AFaultyReplyLeavesTheGameAndItsSaveAlone) {
    enterMine();
    world().elevatorLevel = 40;
    // Time passes before the counter is connected, so that a save still due from entering the mine
    // is not counted as a change.
    advance(1s);
    int changes = 0;
    platform::SaveFile::instance().committed.connect([&] { ++changes; });
    NResponder::add(ApplicationCMD::SC_PAYMENT_CREATE_ORDER, [&] { ++changes; });

    // Sign-in, order, receipt, character and archive, each without its record.
    for (const std::string id : {"27 77", "27 D9", "27 DB", "28 3D", "28 49"})
        receive({.body = hexText("00 00 00 02 " + id)});
    // A length of 2 covers the ID alone, so these messages have no content. 0x27DB is 10203, the
    // receipt.
    EXPECT_TRUE(hasLogged("ScPaymentVerifyReceipt has no orderInfo"));

    // The first four with a record that is empty.
    for (const std::string start : {"27 77 0A", "27 D9 12", "27 DB 12", "28 3D 0A"})
        receive({.body = hexText("00 00 00 04 " + start + " 00")});

    // In answer to a download: an archive that is empty, one that is cut short, and no frames at all.
    receive({.body = hexText("00 00 00 04 28 49 0A 00")}, &net::BizSender::send_CsBizLoadArchived);
    // The archive's field claims 9 bytes, but only two follow.
    receive({.body = hexText("00 00 00 06 28 49 0A 09 5A 07")}, &net::BizSender::send_CsBizLoadArchived);
    // Read as a length, the first four bytes come to over four billion, with two bytes behind
    // them.
    receive({.body = hexText("FF D8 FF E0 00 10")}, &net::BizSender::send_CsBizLoadArchived);

    // The counter covers both commits of the save file and announced orders, so neither may have
    // happened.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(world().elevatorLevel, 40);
    EXPECT_EQ(UserModelLocator::instance().uId, std::nullopt);
    EXPECT_EQ(PlayerModelLocator::instance().uid, std::nullopt);
}

TEST_F(ReplyHandlersTest, AnArchiveIsTakenOnlyAsTheAnswerToADownloadOfOurs) {
    const std::string archive = enterMineWithAnArchiveOfLevel40();
    const auto download = &net::BizSender::send_CsBizLoadArchived;

    // With no download, after one that failed, after one that had no answer, and after one that was answered.
    receive({.body = archive});
    receive({.cutAfter = 3}, download);
    receive({.body = ""}, download);
    // Both downloads above ended without an archive, and that has to end the waiting for one. If
    // either were still expected, this archive would be taken and the level would fall to 40.
    receive({.body = archive});
    EXPECT_EQ(world().elevatorLevel, 41);

    receive({.body = archive}, download);
    EXPECT_EQ(world().elevatorLevel, 40);
    // The accepted archive left the level at 40, where a second one would not show.
    world().elevatorLevel = 41;
    receive({.body = archive});
    EXPECT_EQ(world().elevatorLevel, 41);
    EXPECT_TRUE(hasLogged("An archive that was not asked for is dropped."));
}

TEST_F(ReplyHandlersTest, ADownloadTakesItsArchiveOnlyFromItsOwnReply) {
    const std::string archive = enterMineWithAnArchiveOfLevel40();

    holdDownload(archive);
    // This archive arrives in the reply to another request while the download is still open. That
    // some download is under way must not be enough for it to be taken.
    standIn().script(standin::paths::messages, {.body = archive});
    net::DailyBonusSender::send_CsDailyBonusCollect(0);
    // The held download keeps a transfer open, so the test waits for the log line instead of for
    // all transfers.
    waitUntil([&] { return hasLogged("An archive that was not asked for is dropped."); });
    EXPECT_EQ(world().elevatorLevel, 41);

    releaseHeld();
    EXPECT_EQ(world().elevatorLevel, 40);
}

TEST_F(ReplyHandlersTest, ASignInOrAnotherAccountForgetsTheDownloadsUnderWay) {
    const std::string archive = enterMineWithAnArchiveOfLevel40();

    loadServerList();
    WindowManager::registWindow<Window>(WindowType::DIALOG_LOGIN);
    // Each of these starts a new session or changes the account, after which an archive asked for
    // earlier may belong to someone else.
    const std::vector<std::pair<std::string, std::function<void()>>> forgetters = {
        {"sign-in", &shell::LoginManager::login},
        {"account",
         [] {
             shell::AccountManager::useAccount({"other", "secret"});
         }},
        // The platform knows the device's account, whose password the player is then asked for.
        {"account resumed",
         [this] {
             standIn().script(standin::paths::accountCall("quickreg"), {.body = "ok:2:7:known"});
             shell::AccountManager::quickUserRegister();
             // The account changes only when the reply has been handled, so the download must not
             // be released before that.
             waitUntil([] { return LoginModelLocator::instance().userName == "known"; });
         }},
    };
    for (const auto& [name, forget] : forgetters) {
        SCOPED_TRACE(name);
        world().elevatorLevel = 41;
        holdDownload(archive);
        // The order matters: the download is already under way when it is forgotten, and its reply
        // arrives only afterwards.
        forget();
        releaseHeld();
        EXPECT_EQ(world().elevatorLevel, 41);
    }
}

TEST_F(ReplyHandlersTest, TheChosenServerBecomesTheAccounts) {
    const auto& account = LoginModelLocator::instance();
    loadServerList();
    // An empty URL still yields a server, whose address and ID come from the list loaded before.
    net::ServiceManager::getServerDataByUrl("");
    EXPECT_EQ(account.userServer, standIn().url(standin::paths::server));
    EXPECT_EQ(account.userServerId, "31");
}

} // namespace
} // namespace ruvid::test
