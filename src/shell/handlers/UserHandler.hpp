#pragma once

#include "protocol/messages/User.hpp"

/// What follows when the game server says who the player is.
namespace ruvid::shell::UserHandler {

void handleScUserSignIn(const protocol::ScUserSignIn& message);

// Expected, but of no consequence.
inline void handleScUserSignUp(const protocol::ScUserSignUp&) {}
inline void handleScUserSocialConnect(const protocol::ScUserSocialConnect&) {}

} // namespace ruvid::shell::UserHandler
