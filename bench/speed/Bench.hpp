#pragma once

#include "driver/GameTest.hpp"
#include "speed/Meter.hpp"
#include "speed/Report.hpp"

namespace ruvid::bench {

/// The base of all benchmarks: the game under the tests' driver, but drawing every frame into a window.
class Bench : public test::GameTest {
protected:
    static constexpr int fullShafts = 30;

    /// All five mines, with every station at its last level and managers of every kind.
    [[nodiscard]] static test::PreparedSave saveWith(int shafts);

    /// Starts the game on that save, and returns when it has drawn its mine for a while.
    void startDrawing(int shafts = fullShafts);

    /// Draws a frame now and then for some minutes, so that every figure and digit in view has been seen.
    static void lookAWhile();

    /// Plays frames without drawing them, which is hundreds of times as fast.
    static void advanceUnseen(Seconds duration);

    [[nodiscard]] static int drawCalls() { return display().lastFrame().drawCalls; }
};

} // namespace ruvid::bench
