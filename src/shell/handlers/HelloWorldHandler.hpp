#pragma once

#include "protocol/messages/HelloWorld.hpp"

/// The game server's test message is only of interest to a developer.
namespace ruvid::shell::HelloWorldHandler {

void handleScHelloWorld(const protocol::ScHelloWorld& message);

} // namespace ruvid::shell::HelloWorldHandler
