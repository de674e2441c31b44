#include "net/senders/UserSender.hpp"

#include "framework/log/Log.hpp"
#include "net/channel/Services.hpp"
#include "net/senders/AwaitedRequests.hpp"

namespace ruvid::net::UserSender {

using namespace protocol;

namespace {

/// The sign-ins whose answers have not yet come.
struct SignIns : Singleton<SignIns> {
    AwaitedRequests requests;
};

void logUnanswered() {
    // Play goes on without it, so that this line is all that tells of a server that refuses the device.
    Log::error(nullptr, "The game server gave no answer to the sign-in.");
}

} // namespace

void send_CsUserSignIn(const std::string& username, const std::string& password,
                       const PsDeviceInfo& deviceInfo) {
    SignIns::instance().requests.send(CsUserSignIn{username, password, deviceInfo}, &logUnanswered);
}

void send_CsUserSignUp(const PsDeviceInfo& deviceInfo) {
    Services::instance().sendProtobuf(CsUserSignUp{deviceInfo});
}

void send_CsUserSocialConnect(const PsUserSocialConnData& connDataInfo) {
    Services::instance().sendProtobuf(CsUserSocialConnect{connDataInfo});
}

void noteSignInAnswer() {
    // Whether it is the answer changes nothing of how it is handled.
    static_cast<void>(SignIns::instance().requests.takeAnswer());
}

} // namespace ruvid::net::UserSender
