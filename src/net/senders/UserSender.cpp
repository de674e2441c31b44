#include "net/senders/UserSender.hpp"

#include "net/channel/Services.hpp"

namespace ruvid::net::UserSender {

using namespace protocol;

void send_CsUserSignIn(const std::string& username, const std::string& password,
                       const PsDeviceInfo& deviceInfo) {
    Services::instance().sendProtobuf(CsUserSignIn{username, password, deviceInfo});
}

void send_CsUserSignUp(const PsDeviceInfo& deviceInfo) {
    Services::instance().sendProtobuf(CsUserSignUp{deviceInfo});
}

void send_CsUserSocialConnect(const PsUserSocialConnData& connDataInfo) {
    Services::instance().sendProtobuf(CsUserSocialConnect{connDataInfo});
}

} // namespace ruvid::net::UserSender
