#include "net/gateway/MessageManager.hpp"
#include "shell/accounts/AccountReply.hpp"
#include "shell/accounts/AccountReports.hpp"
#include "shell/accounts/AccountTest.hpp"
#include "shell/accounts/GuestManager.hpp"
#include "shell/accounts/LoginManager.hpp"
#include "ui/navigation/WindowManager.hpp"

#include <regex>

namespace ruvid::test {
namespace {

using shell::AccountManager;
using shell::AccountReports;
using shell::Credentials;
using shell::GuestManager;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class AccountPlatformTest : public AccountTest {
protected:
    AccountPlatformTest() { loadServerList(); }

    /// The keys of an operation's last call, in their order.
    [[nodiscard]] std::string keysOf(const std::string& operation) const {
        // The operation must have been called at least once, as back() needs an element. A target
        // ending in "?timestamp=5&f=x" becomes "timestamp&f".
        const std::string target = callsOf(operation).back().target;
        return std::regex_replace(target.substr(target.find('?') + 1), std::regex("=[^&]*"), "");
    }

    // Ends with an account or with a message, so a caller has to check which. An account or a "!"
    // left from an earlier call would end the wait at once.
    void makeGuest() {
        GuestManager::init([this](const Credentials& account) { guest = account; });
        runUntil([&] { return guest || mentions("!"); });
    }

    std::optional<Credentials> guest;
};

TEST_F(AccountPlatformTest, EachOperationSendsItsKeysInOrderAndLogsNoSecret) {
    AccountReports::startReport();
    AccountReports::reportErrorLog();
    AccountManager::checkUserName("ann", {});
    AccountManager::createAccount({"a&b=c #é", "first secret"});
    AccountManager::quickUserRegister();
    AccountManager::changePassword({"ann", "old&secret"}, "new-secret");
    AccountManager::loginByFacebookAccount("77", "social-secret");
    settle();

    const std::string device = "device&devicetype&deviceversion&deviceudid&devicemac&deviceidfa&appversion";
    // The order is part of what is checked, and the device keys stand in one block whose place
    // differs between operations: "ip" comes before it in "starts" but after it in "reg".
    const std::pair<std::string, std::string> operations[]{
        {"starts", "ip&f&gameid&" + device},
        {"reportdata", "ip&f&gameid&title&info&" + device + "&requestSessionId"},
        {"userverify", "username&ip&gameid"},
        {"reg", "username&password&f&" + device + "&ip&gameid&packid"},
        {"quickreg", "f&" + device + "&ip&appsflyerid&gameid&packid"},
        {"modpwd", "username&password&newpassword&f&" + device + "&ip&gameid"},
        {"fbreg", "f&fbid&ip&gameid&fbtoken"},
    };
    for (const auto& [operation, keys] : operations)
        EXPECT_EQ(keysOf(operation), "timestamp&" + keys);

    // Reserved characters in a value must be escaped, or the "&" and "=" in this name would split
    // it into further keys. A space becomes %20 and é becomes its two UTF-8 bytes.
    EXPECT_THAT(
        callsOf("reg")[0].target,
        HasSubstr("?timestamp=1899709200&username=a%26b%3Dc%20%23%C3%A9&password=first%20secret&f=standin&"));
    EXPECT_THAT(log.text(), HasSubstr("&username=ann&password=***&newpassword=***&"));
    EXPECT_THAT(log.text(), HasSubstr("[Start Report Success]"));
    // The quick account's password and the cookie token were not passed in by the test but came up
    // during the calls, and they must stay as hidden as the others.
    for (const std::string& secret :
         std::vector<std::string>{"first secret", "old&secret", "new-secret", "social-secret",
                                  store().quickUserPassword, AccountManager::cookieToken()})
        expectKeptSecret(secret);
}

TEST_F(AccountPlatformTest, WithoutAPlatformNothingIsSentButCallersAreAnswered) {
    // Drops the server list that the constructor loaded. The visit for that list remains the one
    // kind allowed below.
    restartProcess();
    AccountReports::startReport();
    AccountReports::reportErrorLog();
    makeGuest();

    EXPECT_THAT(standIn().visits(),
                testing::Each(testing::Field(&standin::Visit::path, standin::paths::serverList)));
    EXPECT_TRUE(mentions("IOError when checking the user name!"));
}

TEST_F(AccountPlatformTest, AnErrorReportHoldsTheLastTwentyLinesAndIsTriedAgain) {
    Log::initialize();
    // The last line ends in a byte that is not valid UTF-8, and the quotes need escaping, so the
    // report must cope with both to arrive as a proper list.
    for (int line = 1; line <= 35; ++line)
        Log::fatal(nullptr, "\"line\" ", line, line == 35 ? "\xFF" : ".");
    breakNext("reportdata");
    AccountReports::reportErrorLog();
    runUntil([&] { return hasLogged("[report Error Succeed!]"); });

    ASSERT_THAT(callsOf("reportdata"), SizeIs(2));
    // Of 35 lines the last twenty begin with 16, so one element with 16 is followed by 19 more.
    // The second call is examined, so the retry has to carry the same lines as the first attempt
    // would.
    EXPECT_THAT(callsOf("reportdata")[1].query["info"],
                testing::MatchesRegex(R"(\["[^"]*\\"line\\" 16\."(,"[^,]*"){19}\])"));
}

TEST_F(AccountPlatformTest, ErrorReportsDoNotGrowByQuotingOneAnother) {
    Log::initialize();
    for (int error = 0; error < 8; ++error) {
        AccountReports::reportErrorLog();
        // Each report has to finish before the next starts, so that whatever it logged is there to
        // be picked up.
        waitForTransfers();
    }
    ASSERT_THAT(callsOf("reportdata"), SizeIs(8));
    // Compares the eighth report with the fourth. If each one quoted the one before, the size
    // would keep climbing with every round.
    EXPECT_LT(callsOf("reportdata").back().target.size(), 2 * callsOf("reportdata")[3].target.size());
}

TEST_F(AccountPlatformTest, AFailureIsExplainedInTheOperationsOwnWords) {
    const std::map<std::string, Callback<>> calls{
        {"starts", &AccountReports::startReport},
        {"reg",
         [] {
             AccountManager::createAccount({"ann", "leaky-secret"});
         }},
        {"quickreg", [] { AccountManager::quickUserRegister(); }},
        {"modpwd",
         [] {
             AccountManager::changePassword({"ann", "old"}, "new");
         }},
        {"fbreg", [] { AccountManager::loginByFacebookAccount("77", "token"); }},
    };
    // The same code can mean different things: "fail:2" is a failed registration here but a taken
    // name in a name check. A quick reply with type 3 is refused for its type even though its
    // password is missing too, so the type is checked first.
    const std::array<std::string, 3> cases[]{
        {"starts", "<html>", "Return value error!"},
        {"reg", "fail:1", "Parameter is null or wrong format"},
        {"reg", "fail:2", "Account registration failed!"},
        {"reg", "fail:-5", "System abnormality. Failed!"},
        {"reg", "ok", "Return value error!"},
        {"reg", "No page client.reg.php?password=leaky-secret", "Return value error!"},
        {"reg", "", "IOError when registering a new account!"},
        {"quickreg", "ok:1:5:name", "Return value error!"},
        {"quickreg", "ok:3:5:name", "Wrong user type returned"},
        {"quickreg", std::string("ok:1:5:na\0me:secret", 19), "Return value error!"},
        {"quickreg", "ok:2:5:name:secret:" + std::string(1 << 20, '7') + ":token", "Return value error!"},
        {"reg", "fail:1:" + std::string(shell::AccountReply::longestReply - 7, 'x'),
         "Parameter is null or wrong format"},
        {"reg", "fail:1:" + std::string(shell::AccountReply::longestReply - 6, 'x'), "Return value error!"},
        {"modpwd", "fail:-97", "Incorrect Checksum"},
        {"fbreg", "ok:5:name", "Return value error!"},
    };
    for (const auto& [operation, answer, text] : cases) {
        // An empty answer in the table stands for a broken connection. The text with the zero byte
        // is given its length of 19, since it would otherwise end after "na". "fail:1:" has 7
        // characters, so filling up with longestReply - 7 reaches the limit exactly and is
        // accepted, and one more is refused.
        answer.empty() ? breakNext(operation) : answerNext(operation, answer);
        calls.at(operation)();
        settle();
        EXPECT_TRUE(mentions(text)) << operation << ' ' << answer.substr(0, 40);
        // A failed registration brings the player back to its dialog, while the other operations
        // open no such window.
        EXPECT_EQ(WindowManager::currentWindow() == WindowType::DIALOG_CREATE_ACCOUNT, operation == "reg");
        WindowManager::hideAllWindow();
        advance(5s);
    }
    EXPECT_EQ(store().userName, "");
    // One of the replies quoted the password back, so the log must not repeat a faulty reply as it
    // came.
    expectKeptSecret("leaky-secret");
}

TEST_F(AccountPlatformTest, OverlappingRegistrationsKeepTheirOwnValues) {
    standIn().script(standin::paths::accountCall("reg"), {.held = true});
    AccountManager::createAccount({"slow", "slow-secret"});
    // The first request must have reached the server before the second is sent, so that it gets
    // the id 1 although its answer is held back.
    waitUntil([&] { return !callsOf("reg").empty(); });
    AccountManager::createAccount({"fast", "fast-secret"});
    waitUntil([] { return store().userID == "2"; });
    EXPECT_EQ(store().userPassword, "fast-secret");

    standIn().release();
    settle();
    // The answer that arrives last wins, and it must bring its own name and password. Values kept
    // in one shared place would pair id 1 with "fast-secret".
    EXPECT_EQ(store().userID, "1");
    restartProcess();
    EXPECT_EQ(store().userName, "slow");
    EXPECT_EQ(store().userPassword, "slow-secret");
}

TEST_F(AccountPlatformTest, AQuickAccountLogsInAndIsAskedForItsPasswordNextTime) {
    AccountManager::quickUserRegister();
    waitForHandshake();
    EXPECT_TRUE(store().isQuickUser);
    EXPECT_TRUE(AccountManager::isQuickUser());

    // A second request finds the account already there, so it asks for a login instead of
    // registering again.
    AccountManager::quickUserRegister();
    settle();
    EXPECT_EQ(WindowManager::currentWindow(), WindowType::DIALOG_LOGIN);
    EXPECT_TRUE(mentions("Account already exists"));
}

TEST_F(AccountPlatformTest, AGuestTakesTheNextFreeNameAndARandomPassword) {
    // Read before the search starts, because the clock moves on while it runs. After one refusal
    // the number in the name is one higher.
    const auto now = clock().wall().time_since_epoch().count();
    answerNext("userverify", "fail:2");
    makeGuest();

    ASSERT_TRUE(guest);
    EXPECT_EQ(guest->userName, "guest" + std::to_string(now + 1));
    EXPECT_THAT(guest->password, testing::MatchesRegex("[a-z2-9]{16}"));
    // The password handed to the caller must be the one registered, or the guest could not log in.
    EXPECT_EQ(callsOf("reg").at(0).query["password"], guest->password);
}

TEST_F(AccountPlatformTest, TheSearchForAGuestNameEnds) {
    breakNext("userverify");
    makeGuest();
    // A broken connection ends the search at once, unlike a taken name, which leads to another
    // try.
    EXPECT_THAT(callsOf("userverify"), SizeIs(1));
    EXPECT_TRUE(mentions("IOError when checking the user name!"));
    // Lets the message disappear, as its "!" would end the next wait before the search had begun.
    advance(5s);

    standIn().serve(standin::paths::accountCall("userverify"), [](const auto&) { return "fail:2"; });
    makeGuest();
    // The count includes the call from the first half. With every name taken, the search gives up
    // after 10 tries and registers nothing.
    EXPECT_THAT(callsOf("userverify"), SizeIs(1 + 10));
    EXPECT_TRUE(mentions("The target user name is in use!"));
    EXPECT_THAT(callsOf("reg"), IsEmpty());
}

} // namespace
} // namespace ruvid::test
