#pragma once

namespace ruvid::platform {

/// Sets how the C library's heap takes memory from the system. Called once, before anything else allocates
/// much.
void setHeapPolicy();

/// Hands the heap's free pages back to the system once the rest of this turn's work is done, when what was
/// let go of in it has died too. For the end of a burst, such as a window that closes. Asking twice in a turn
/// does it once.
void giveBackFreePages();

} // namespace ruvid::platform
