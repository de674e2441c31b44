#pragma once

#include <time.h>

#include <chrono>
#include <cstdio>

namespace ruvid::fuzz {

/// How long one input's work may hold the game's thread. It traps when its scope ends past the budget, so
/// that a slow input is a finding as a crash is, and is kept with the crashes.
///
/// It counts the processor time of this thread alone: fuzzers that run beside it at a low priority, and the
/// other tests that the replay shares the machine with, leave it as it is. A target fits its budget to the
/// honest inputs that its path takes, measured in this build, whose sanitizers and coverage make the work
/// several times slower than the game's, and writes the measure beside it.
class TimeBudget {
public:
    explicit TimeBudget(std::chrono::milliseconds budget) : m_budget(budget), m_start(threadTime()) {}

    TimeBudget(const TimeBudget&) = delete;
    TimeBudget& operator=(const TimeBudget&) = delete;

    ~TimeBudget() {
        const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(threadTime() - m_start);
        if (spent <= m_budget)
            return;
        std::fprintf(stderr, "The input held the thread for %lld ms, where its budget is %lld ms\n",
                     static_cast<long long>(spent.count()), static_cast<long long>(m_budget.count()));
        __builtin_trap();
    }

    /// The processor time of this thread so far, as the budget counts it.
    static std::chrono::nanoseconds threadTime() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    }

private:
    std::chrono::milliseconds m_budget;
    std::chrono::nanoseconds m_start;
};

} // namespace ruvid::fuzz
