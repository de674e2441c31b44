#pragma once

#include <pthread.h>

#include <concepts>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace ruvid::platform {

/// The system would not make a thread: it is out of memory, or past its limit of threads. The work that it
/// was for fails as a damaged file does, so that nothing waits for a thread that never ran.
class ThreadRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Starts the threads that work beside the loop, each named as `top` and a debugger show it (at most 15
/// characters). A thread that cannot be made throws `ThreadRefused` in the caller, never a bare
/// `std::system_error`, and tests can have every thread refused for a while (`RefusedThreads`), since no
/// machine here runs out of them on demand.
class WorkerThread {
public:
    /// Runs `work` on a new thread; it is handed the thread's stop token where it takes one.
    template <typename Work>
    requires std::invocable<Work, std::stop_token> || std::invocable<Work>
    static std::jthread start(const char* name, Work work) {
        if (areRefused())
            throw ThreadRefused(refusal(name, "refused for the test"));
        try {
            return std::jthread([name, work = std::move(work)](const std::stop_token& stop) mutable {
                pthread_setname_np(pthread_self(), name);
                if constexpr (std::invocable<Work, std::stop_token>)
                    work(stop);
                else
                    work();
            });
        } catch (const std::system_error& error) {
            throw ThreadRefused(refusal(name, error.what()));
        }
    }

private:
    friend class RefusedThreads;

    static bool areRefused();
    static std::string refusal(const char* name, const char* why);
};

/// While one lives, every thread that `WorkerThread` is asked for is refused. For tests.
class RefusedThreads {
public:
    RefusedThreads();
    RefusedThreads(const RefusedThreads&) = delete;
    RefusedThreads& operator=(const RefusedThreads&) = delete;
    ~RefusedThreads();
};

} // namespace ruvid::platform
