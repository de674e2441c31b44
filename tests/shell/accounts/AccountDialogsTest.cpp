#include "engine/controls/TextInput.hpp"
#include "engine/display/Image.hpp"
#include "framework/events/NResponder.hpp"
#include "net/servers/ServiceModelLocator.hpp"
#include "shell/accounts/AccountManager.hpp"
#include "shell/accounts/AccountTest.hpp"
#include "shell/accounts/LoginManager.hpp"
#include "shell/accounts/NameRule.hpp"
#include "shell/accounts/dialogs/CreateAccountDialog.hpp"
#include "shell/accounts/dialogs/ServerRender.hpp"
#include "ui/navigation/ScreenManager.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/tips/GBubble.hpp"

namespace ruvid::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AccountDialogsTest : public AccountTest {
protected:
    static void open(WindowType window) {
        WindowManager::showWindow(window);
        runUntil([=] { return WindowManager::isOpen(window); });
        advance(0.5s);
    }

    // Replaces the content of a field. It is cleared directly, since typed text goes to the
    // focused field and would otherwise join what an earlier step or the dialog had put there.
    static void enter(std::string_view field, std::string_view text) {
        get<TextInput>(field).setText("");
        tap(field);
        type(text);
    }

    /// Also waits for what follows.
    static void tapText(std::string_view text) {
        // The qualifier is needed, as the plain name would call this function again without end.
        // Tests see this version too, so one that must look before things settle has to name
        // AccountTest itself.
        AccountTest::tapText(text);
        settle();
    }

    // An image may have no texture, so that is checked before the id is read.
    static int countPictures(std::string_view id) {
        return static_cast<int>(std::ranges::count_if(findAll<Image>(), [id](const Image* image) {
            return image->texture() && image->texture()->id() == id;
        }));
    }

    // Serves and loads five servers with the ids 31 to 35, all in group 7. The argument is raw XML
    // placed behind the servers, so a caller can define groups, set global flags or leave the
    // groups out.
    void listServers(std::string_view groups) const {
        std::string servers;
        for (int id = 31;
             const char* name : {"Coal Hollow", "Gold Gulch", "Ruby Ridge", "Emerald Deep", "Diamond Peak"}) {
            // The state is id - 31 but at least 1, which gives the five servers the states 1, 1,
            // 2, 3 and 4.
            servers +=
                fmt::format(R"(<server id="{}" url="{}" serverName="{}" serverState="{}" groupDepend="7"
                                              requestClientVersion="1.0.0"/>)",
                            id, standIn().url(standin::paths::server), name, std::max(1, id - 31));
            ++id;
        }
        const std::string list = fmt::format("<service><servers>{}</servers>{}</service>", servers, groups);
        // The handler holds its own copy of the list, because it stays registered after this
        // function's locals are gone.
        standIn().serve(standin::paths::serverList, [list](const auto&) { return std::string(list); });
        loadServerList();
    }
};

TEST_F(AccountDialogsTest, FromANewAccountThroughAServerToTheGatewaysHandshake) {
    loadServerList();
    open(WindowType::DIALOG_LOGIN);
    tapText("Sign up");
    advance(0.5s);
    enter("account", " miner_7 ");
    enter("password", "pick & axe");
    settle();
    EXPECT_TRUE(mentions("This name is available."));
    // One letter short of the password, so the first tap on Create must not register. The single
    // letter typed later completes it, which works only if the refusal left the focus in this
    // field.
    enter("confirmation", "pick & ax");
    advance(3s);
    tapText("Create");
    advance(0.4s);
    screenshot("account-create");
    type("e");
    tapText("Create");
    EXPECT_EQ(store().userID, "1");

    open(WindowType::WINDOW_SERVERS);
    tapText("Stand-in");
    advance(3s);
    open(WindowType::DIALOG_LOGIN);
    screenshot("account-login");
    // The login dialog is filled in already, as the next tap logs in without typing. The password
    // must not be readable in it.
    EXPECT_FALSE(mentions("pick"));
    tapText("Log in");
    waitForHandshake();
    EXPECT_FALSE(ScreenManager::loadingState());
    EXPECT_EQ(WindowManager::currentWindow(), std::nullopt);

    // Reading the store after a restart shows that the values were saved and not just held in
    // memory. The name comes back without the spaces typed around it, while the spaces inside the
    // password stay.
    restartProcess();
    EXPECT_EQ(store().userName, "miner_7");
    EXPECT_EQ(store().userPassword, "pick & axe");
    EXPECT_THAT(store().serverArr, ElementsAre("31"));
    expectKeptSecret("pick & axe");
}

TEST_F(AccountDialogsTest, BubblesRiseBelowTheFormTheySpeakOf) {
    loadServerList();
    // Unlike answerNext, this refuses the name on every check, however many the steps below cause.
    standIn().serve(standin::paths::accountCall("userverify"), [](const auto&) { return "fail:2"; });
    open(WindowType::DIALOG_CREATE_ACCOUNT);
    enter("account", "taken");
    enter("password", "pick");
    enter("confirmation", "pack");
    tapText("Create");
    // The base version does not settle, so the bubbles are still fresh when the sampling starts.
    AccountTest::tapText("Create");
    ASSERT_TRUE(mentions("The target user name is in use!"));

    const Rect dialog = get<shell::CreateAccountDialog>().globalBounds();
    int seen = 0;
    // Looks at 15 moments, 0.1 s apart, because a bubble moves and could cross the form between
    // its first and last position.
    for (int step = 0; step < 15; ++step) {
        for (const ui::GBubble* bubble : findAll<ui::GBubble>()) {
            ++seen;
            EXPECT_FALSE(bubble->globalBounds().intersects(dialog)) << "at step " << step;
        }
        advance(0.1s);
    }
    // Without any bubble the loop would have checked nothing and still passed.
    EXPECT_GT(seen, 0);
}

// A name of spaces counts as empty here, because both fields are trimmed before they are checked
// and stored.
TEST_F(AccountDialogsTest, ALoginNeedsBothFieldsAndTrimsThem) {
    loadServerList();
    open(WindowType::DIALOG_LOGIN);
    enter("account", "   ");
    tapText("Log in");
    EXPECT_TRUE(mentions("Please enter an account name."));
    enter("account", " ann ");
    tapText("Log in");
    EXPECT_TRUE(mentions("Please enter a password."));
    enter("password", " secret ");
    tapText("Log in");

    waitForHandshake();
    EXPECT_EQ(store().userName + '/' + store().userPassword, "ann/secret");
}

TEST_F(AccountDialogsTest, AQuickUserWhoIsConnectedBindsInsteadOfLoggingIn) {
    loadServerList();
    shell::AccountManager::quickUserRegister();
    waitForHandshake();
    open(WindowType::DIALOG_LOGIN);
    screenshot("account-bind");
    EXPECT_TRUE(mentions(shell::LoginManager::identity().deviceUdid));
    EXPECT_EQ(get<TextInput>("account").text(), "");

    enter("account", "ann");
    enter("password", "secret");
    tapText("Link");
    // Asking for the link changes nothing yet. The quick name stays in the store until the result
    // arrives, which the test reports by hand in the next line.
    EXPECT_EQ(store().userName, store().quickUserName);
    shell::AccountManager::bindAccountResult(true);
    EXPECT_EQ(store().userName, "ann");
    EXPECT_FALSE(store().isQuickUser);
}

// Hiding the create dialog on the login screen brings up the login dialog, and that one shows no
// close button, so playing as a guest is the way on.
TEST_F(AccountDialogsTest, OnTheLoginScreenAReviewerCannotLeaveButPlaysAsAGuest) {
    loadServerList();
    net::ServiceModelLocator::instance().isCheckVersion = true;
    ScreenManager::setCurrentScreen(ScreenType::QUICK_LOGIN_SCREEN);
    open(WindowType::DIALOG_CREATE_ACCOUNT);
    WindowManager::hideCurrentWindow();
    advance(1s);
    ASSERT_TRUE(WindowManager::isOpen(WindowType::DIALOG_LOGIN));
    screenshot("account-guest");
    EXPECT_EQ(countPictures("close1"), 0);

    tapText("Guest");
    waitForHandshake();
    EXPECT_THAT(store().userName, testing::StartsWith("guest"));
    expectKeptSecret(store().userPassword);
}

TEST_F(AccountDialogsTest, ANewAccountsFieldsAreCheckedInOrder) {
    struct Case {
        std::string account, password, confirmation, text, focus;
    };
    // Each row passes the checks of the rows before it and fails the next one. An empty
    // confirmation is reported before the password's length, so "short" with its 5 letters gets
    // the empty-field text and the focus goes to the confirmation. Five é take 10 bytes but are
    // refused as too short, so characters are counted. 21 letters are too many, while 20 get as
    // far as the comparison, where a trailing space makes a difference.
    const Case cases[]{
        {"", "", "", "Please enter an account name.", "account"},
        {"  ", "", "", "A name has 4 to 20", "account"},
        {"miner", "", "", "Please enter a password.", "password"},
        {"miner", "short", "", "Please enter a password.", "confirmation"},
        {"miner", "ééééé", "ééééé", "A password has 6 to 20", "password"},
        {"miner", std::string(21, 'x'), "x", "A password has 6 to 20", "password"},
        {"miner", std::string(20, 'x'), "x", "do not match", "confirmation"},
        {"miner", "sixsix", "sixsix ", "do not match", "confirmation"},
    };
    loadServerList();
    open(WindowType::DIALOG_CREATE_ACCOUNT);
    for (const auto& [account, password, confirmation, text, focus] : cases) {
        get<TextInput>("account").setText(account);
        get<TextInput>("password").setText(password);
        get<TextInput>("confirmation").setText(confirmation);
        tapText("Create");
        EXPECT_TRUE(mentions(text)) << text;
        EXPECT_TRUE(get<TextInput>(focus).hasFocus()) << text;
        // Neighbouring rows expect the same text, so the old message gets time to go before the
        // next row is judged.
        advance(5s);
    }
    EXPECT_THAT(callsOf("reg"), IsEmpty());
}

TEST_F(AccountDialogsTest, ATakenNameBlocksTheButtonUntilAnotherIsFree) {
    loadServerList();
    open(WindowType::DIALOG_CREATE_ACCOUNT);
    answerNext("userverify", "fail:2");
    enter("account", "taken");
    enter("password", "secret");
    enter("confirmation", "secret");
    settle();
    tapText("Create");
    EXPECT_EQ(countPictures("name_error"), 1);
    EXPECT_THAT(callsOf("reg"), IsEmpty());

    enter("account", "unique");
    tap("password");
    settle();
    tapText("Create");
    EXPECT_EQ(store().userName, "unique");
}

TEST_F(AccountDialogsTest, WithoutAValidNameRuleNoNamePasses) {
    // An empty rule and one that does not compile both refuse the name locally, so the server is
    // never asked about it.
    for (const char* rule : {"", "([a-z"}) {
        standIn().setListValue("userNameRegex", rule);
        loadServerList();
        open(WindowType::DIALOG_CREATE_ACCOUNT);
        enter("account", "miner");
        tap("password");
        settle();
        EXPECT_EQ(countPictures("name_error"), 1) << rule;
    }
    EXPECT_THAT(callsOf("userverify"), IsEmpty());
}

TEST_F(AccountDialogsTest, TheNameRuleCountsCharactersAndCannotHangOrCrashTheGame) {
    const struct {
        std::string rule;
        std::string name;
        // The two Chinese characters take 6 bytes in UTF-8, so the limit of 2 to 3 holds only if
        // characters are counted. The rule with nested repeats makes a backtracking matcher try
        // exponentially many splits of the 200 letters before it fails at the "!", and the 200,000
        // open brackets would exhaust the stack of a parser that recurses for each.
        bool passes;
    } cases[] = {
        {"^.{2,3}$", "矿工", true},
        {R"(^[\u4e00-\u9fa5]+$)", "矿工", true},
        {R"(^[\u4e00-\u9fa5]+$)", "miner", false},
        {"^(?!guest)[a-z]+$", "guest", false},
        {"^(a+)+$", std::string(200, 'a') + "!", false},
        {std::string(200'000, '('), "miner", false},
    };
    for (const auto& [rule, name, passes] : cases) {
        // Sets the rule directly, which spares a server list for each case.
        net::ServiceModelLocator::instance().globalData["userNameRegex"] = rule;
        EXPECT_EQ(shell::NameRule::accepts(name), passes) << name;
    }
}

TEST_F(AccountDialogsTest, OnlyATapOnAServerIsAChoice) {
    std::vector<std::string> chosen;
    NResponder::add(ApplicationCMD::SELECT_SERVER,
                    [&](const net::ServerVO& server) { chosen.push_back(server.id); });
    // These ids account for 3 of the 5 entries expected in the first view.
    store().serverArr = {"35", "33", "34"};
    listServers(
        R"(<serverGroups><group id="7" groupName="Islands"/><group id="8" groupName="Empty"/></serverGroups>)");

    open(WindowType::WINDOW_SERVERS);
    screenshot("servers-recommended");
    EXPECT_EQ(findAll<shell::ServerRender>().size(), 3 + 2);
    // No server names group 8, so the group is not offered.
    EXPECT_FALSE(mentions("Empty"));
    tapText("Ruby Ridge");
    EXPECT_EQ(store().userServerId, "33");
    EXPECT_FALSE(WindowManager::isOpen(WindowType::WINDOW_SERVERS));

    open(WindowType::WINDOW_SERVERS);
    tapText("Islands");
    screenshot("servers-group");
    EXPECT_FALSE(mentions("Recent servers"));
    tapText("Coal Hollow");
    // Opening the window twice and picking a group added nothing; just the two taps on servers
    // did.
    EXPECT_THAT(chosen, ElementsAre("33", "31"));
}

// The servers name group 7, but no group is defined, so they appear under "Default". All five show
// the maintenance icon although their own states differ.
TEST_F(AccountDialogsTest, AListWithoutGroupsShowsEveryServerAndMaintenanceMarksThemAll) {
    listServers(R"(<global isMaintenance="1"/>)");
    open(WindowType::WINDOW_SERVERS);

    EXPECT_TRUE(mentions("Default"));
    EXPECT_EQ(countPictures("server_selector_icon_maintain"), 5);
}

} // namespace
} // namespace ruvid::test
