#pragma once

#include "protocol/messages/User.hpp"

/// The requests about the player's account on the game server. Replies go to their handlers.
namespace ruvid::net::UserSender {

void send_CsUserSignIn(const std::string& username, const std::string& password,
                       const protocol::PsDeviceInfo& deviceInfo);
void send_CsUserSignUp(const protocol::PsDeviceInfo& deviceInfo);
void send_CsUserSocialConnect(const protocol::PsUserSocialConnData& connDataInfo);

} // namespace ruvid::net::UserSender
