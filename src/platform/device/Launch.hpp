#pragma once

#include "platform/device/CommandLine.hpp"

namespace ruvid::platform {

/// The first step of a start: fixes the directories, locks the storage directory against a second instance,
/// reads the settings and listens for the exit signals. Throws `StartError`.
void launch(const CommandLine& commandLine);

/// Opens the libraries that the network and the sound look up while the game runs, on a thread of their own,
/// so that the loop need not wait for them at their first use, early in the start. Called once the window
/// is open: until then the two would take turns with the GL driver's.
void openLibrariesAhead();

} // namespace ruvid::platform
