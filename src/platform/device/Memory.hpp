#pragma once

#include "platform/core/SingletonFactory.hpp"
#include "platform/core/Timer.hpp"

namespace ruvid::platform {

/// Sets how the C library's heap takes memory from the system, once the launch is over. Until then the heap
/// is left to itself: the loading's buffers come and go one after another, and a heap that keeps their pages
/// hands them straight to the next, where a mapping of its own for each would cost a page fault for every
/// page, and its unmapping, with the renderer's threads about, a pause of every core.
void setHeapPolicy();

/// Gives the heap's free pages back to the system after a burst of objects has been let go of, such as the
/// contents of a window that closes.
class FreePages : public Singleton<FreePages> {
public:
    /// Once the game has been quiet for this long: a window that closes is often followed by another that
    /// opens and takes the same memory, and the start is not held up.
    static constexpr Milliseconds quietFor = 1s;

    /// Asking again before then postpones it.
    void giveBackSoon();

private:
    Timer m_trim;
};

} // namespace ruvid::platform
