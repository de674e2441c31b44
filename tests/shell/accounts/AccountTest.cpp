#include "shell/accounts/AccountTest.hpp"

#include "net/gateway/MessageManager.hpp"
#include "platform/network/Address.hpp"
#include "platform/storage/SaveFile.hpp"
#include "shell/controllers/WindowController.hpp"
#include "ui/navigation/ScreenManager.hpp"
#include "ui/windows/Screen.hpp"

namespace ruvid::test {

using standin::paths::accountCall;

AccountTest::AccountTest() {
    ScreenManager::registScreen<Screen>(ScreenType::QUICK_LOGIN_SCREEN);
    Controller::initialize<shell::WindowController>();
}

void AccountTest::answerNext(const std::string& operation, std::string text) const {
    standIn().script(accountCall(operation), {.body = std::move(text)});
}

void AccountTest::breakNext(const std::string& operation) const {
    standIn().script(accountCall(operation), {.body = "ok:1", .cutAfter = 1});
}

std::vector<standin::Visit> AccountTest::callsOf(const std::string& operation) const {
    return visitsTo(accountCall(operation));
}

void AccountTest::waitForHandshake() {
    waitForTransfers();
    waitUntil([] { return net::MessageManager::instance().handshakeSuccess(); });
    settle();
}

void AccountTest::expectKeptSecret(const std::string& secret) const {
    // Committing first brings pending save data to disk, where the search can find it. The
    // percent-encoded form is searched as well, since a secret with special characters looks
    // different inside a URL.
    platform::SaveFile::instance().commit();
    for (const std::string& form : {secret, platform::percentEncode(secret)}) {
        EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr(form)));
        for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch()))
            EXPECT_FALSE(entry.is_regular_file() && contentOf(entry).find(form) != std::string::npos)
                << entry;
    }
}

} // namespace ruvid::test
