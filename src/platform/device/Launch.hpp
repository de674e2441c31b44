#pragma once

#include "platform/device/CommandLine.hpp"

namespace ruvid::platform {

/// The first step of a start: fixes the directories, locks the storage directory against a second instance,
/// reads the settings and listens for the exit signals. Throws `StartError`.
void launch(const CommandLine& commandLine);

class LaunchHeap;

/// Opens the libraries that the network and the sound look up while the game runs, on a thread of their own,
/// so that the loop need not wait for them at their first use, early in the start. Then the thread faults in
/// the reserve of `heap`: done side by side, each would hold the other up. Called once the window is open,
/// while the start waits for the screen to stand upright: before, the libraries would take turns with the GL
/// driver's.
void openAhead(const LaunchHeap& heap);

} // namespace ruvid::platform
