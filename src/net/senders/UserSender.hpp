#pragma once

#include "protocol/messages/User.hpp"

/// The requests about the player's account on the game server. Replies go to their handlers.
namespace ruvid::net::UserSender {

/// A sign-in whose reply brings no answer is logged.
void send_CsUserSignIn(const std::string& username, const std::string& password,
                       const protocol::PsDeviceInfo& deviceInfo);
void send_CsUserSignUp(const protocol::PsDeviceInfo& deviceInfo);
void send_CsUserSocialConnect(const protocol::PsUserSocialConnData& connDataInfo);

/// For the sign-in's answer, as it is handled: when it comes in the reply to a sign-in, that one has been
/// answered.
void noteSignInAnswer();

} // namespace ruvid::net::UserSender
