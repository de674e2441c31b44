#pragma once

#include "framework/operations/Oper.hpp"
#include "platform/core/Timer.hpp"

namespace ruvid::framework {

/// An operation that tries again when it fails, and may give each try only so much time.
class RetryOper : public Oper {
public:
    void execute() override;
    void fault(OperResult value = {}) override;

    int maxRetry = 3;
    /// The retries made so far. It is never reset.
    int retry = 0;
    /// Zero waits for ever.
    Milliseconds timeout{};
    /// Counts a time-out as success.
    bool alawaySuccess = false;

protected:
    void end() override;

private:
    void onTimeout();

    platform::Timer m_timer;
};

} // namespace ruvid::framework
