/*
 * Logs in through the dialog over a running game, then checks that the windows close, that no
 * loading state remains and that the password stays out of the log.
 */
#include "driver/GameTest.hpp"
#include "net/gateway/MessageManager.hpp"
#include "ui/navigation/ScreenManager.hpp"
#include "ui/navigation/WindowManager.hpp"

namespace ruvid::test {
namespace {

using AccountsTest = GameTest;

TEST_F(AccountsTest, TheStartIsReportedAndALoginLeadsBackToTheMine) {
    standIn();
    setLanguage("zh_CN");
    start({});
    EXPECT_TRUE(hasLogged("[Start Report Success]"));

    WindowManager::showWindow(WindowType::DIALOG_LOGIN);
    waitForWindow(WindowType::DIALOG_LOGIN);
    tap("account");
    type("miner");
    tap("password");
    type("pick-and-axe");
    screenshot("login-over-mine");
    tapText(text("login.login"));
    // The handshake is awaited first, since the checks after it concern the state that a
    // successful login leaves.
    waitUntil([] { return net::MessageManager::instance().handshakeSuccess(); });
    waitForNoWindow();

    EXPECT_FALSE(ScreenManager::loadingState());
    EXPECT_FALSE(hasLogged("pick-and-axe"));
    restart();
    // Read after the restart, the password has to come from what was stored.
    EXPECT_EQ(LoginModelLocator::instance().userPassword, "pick-and-axe");
}

} // namespace
} // namespace ruvid::test
