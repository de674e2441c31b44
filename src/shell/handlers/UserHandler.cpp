/*
 * Takes the answer to a sign-in: it stores the user, then starts what depends on the id.
 */
#include "shell/handlers/UserHandler.hpp"

#include "model/account/UserModelLocator.hpp"
#include "net/senders/UserSender.hpp"
#include "sdk/SDKManager.hpp"
#include "sdk/glog/GlogBeans.hpp"
#include "shell/handlers/Carries.hpp"
#include "ui/tips/TipManager.hpp"

namespace ruvid::shell::UserHandler {

void handleScUserSignIn(const protocol::ScUserSignIn& message) {
    // Noted before the checks, so that a reply which is then dropped still counts as an answer.
    net::UserSender::noteSignInAnswer();
    if (!carries(message, message.userInfo) || !carries(message, message.userInfo().id))
        return;

    const std::int64_t id = message.userInfo().id();
    TipManager::bubble(fmt::format("userInfo:{}", id));

    auto& user = UserModelLocator::instance();
    // The id is kept twice, in the record and as `uId`.
    user.userInfo = message.userInfo();
    user.uId = id;

    sdk::SDKManager::loginSdk();
    sdk::GlogBeans::glogAgent().initialize(id);
    sdk::GlogBeans::glogAgent().onSignIn();
}

} // namespace ruvid::shell::UserHandler
