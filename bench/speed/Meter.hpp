#pragma once

#include "platform/core/Time.hpp"

namespace ruvid::bench {

/// Times are reported in milliseconds, with a fraction.
using Millis = std::chrono::duration<double, std::milli>;

/// Measures what this thread does from the meter's making on.
class Meter {
public:
    /// By the clock on the wall, with all that was waited for.
    [[nodiscard]] Millis elapsed() const { return std::chrono::steady_clock::now() - m_start; }

    /// Processor time and calls of `malloc`, both without those inside the GL calls that draw or upload.
    [[nodiscard]] Millis ownWork() const { return ownWorkSoFar() - m_ownWork; }
    [[nodiscard]] long allocations() const { return allocationsSoFar() - m_allocations; }

    /// The shortest time that `work` takes in some rounds. Whatever else the machine does only adds to it.
    template <typename Work>
    [[nodiscard]] static Millis shortest(int rounds, Work work) {
        Millis best = Millis::max();
        for (int round = 0; round < rounds; ++round) {
            const Meter meter;
            work();
            best = std::min(best, meter.elapsed());
        }
        return best;
    }

private:
    static Millis ownWorkSoFar();
    static long allocationsSoFar();

    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    Millis m_ownWork = ownWorkSoFar();
    long m_allocations = allocationsSoFar();
};

} // namespace ruvid::bench
