#pragma once

#include "platform/core/EventLoop.hpp"

namespace ruvid::platform {

/// One timer of the loop, held as a member. Starting it again, or destroying it, cancels what was pending.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    void start(Milliseconds delay, Callback<> task);
    void repeat(Milliseconds period, Callback<> task);
    void stop();

    [[nodiscard]] bool isRunning() const;

private:
    TimerId m_id{};
};

} // namespace ruvid::platform
