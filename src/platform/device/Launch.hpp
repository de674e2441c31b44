#pragma once

#include "platform/device/CommandLine.hpp"

namespace ruvid::platform {

/// The first step of a start: fixes the directories, locks the storage directory against a second instance,
/// reads the settings and listens for the exit signals. Throws `StartError`.
void launch(const CommandLine& commandLine);

} // namespace ruvid::platform
