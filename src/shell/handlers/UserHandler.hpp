#pragma once

#include "protocol/messages/User.hpp"

/// What follows when the game server says who the player is.
namespace ruvid::shell::UserHandler {

void handleScUserSignIn(const protocol::ScUserSignIn& message);

} // namespace ruvid::shell::UserHandler
