#pragma once

#include "platform/core/SingletonFactory.hpp"
#include "platform/core/Timer.hpp"

#include <cstddef>
#include <span>
#include <vector>

namespace ruvid::platform {

/// How the C library's heap takes memory from the system while the game launches, and after.
///
/// A software renderer keeps its textures in the process's memory, where each new one would cost a page fault
/// for every page that it fills: a third of the launch. So `reserve` sets aside a stretch of the heap, which
/// `faultIn` fills with pages ahead of the loop, and until `end` large blocks are taken from the heap, where
/// the textures find that stretch. The launch's freed buffers go straight to the next ones, too, where a
/// mapping of their own would each cost its faults again, and its unmapping, with the renderer's threads
/// about, a pause of every core.
class LaunchHeap : public Singleton<LaunchHeap> {
public:
    /// Sets aside `bytes`, which the textures of the launch and the buffers beside them will take. Called on
    /// the loop's thread, whose heap they come from.
    void reserve(std::size_t bytes);

    /// Faults the reserve in, as writes would, without touching what the loop may have put there already.
    /// Takes a while, beside the loop, and holds the lock of the address space, which opening a library waits
    /// for.
    void faultIn() const;

    /// From now on, large blocks are mapped on their own. What the reserve has left over goes back with the
    /// next trim.
    void end();

    ~LaunchHeap() override { end(); }

private:
    std::vector<std::span<std::byte>> m_reserve;
    void* m_cap = nullptr; ///< Holds the reserve off the top of the heap.
};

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
