/*
 * Writes the whole message in its text form to the diagnostics trace and does nothing else.
 */
#include "shell/handlers/HelloWorldHandler.hpp"

#include "platform/core/Diagnostics.hpp"
#include "protocol/codec/TextForm.hpp"

namespace ruvid::shell::HelloWorldHandler {

void handleScHelloWorld(const protocol::ScHelloWorld& message) {
    platform::Diagnostics::trace(toString(message));
}

} // namespace ruvid::shell::HelloWorldHandler
