#include "framework/operations/RetryOper.hpp"

namespace ruvid::framework {

void RetryOper::execute() {
    if (timeout > 0ms) {
        hold();
        m_timer.start(timeout, {this, &RetryOper::onTimeout});
    }
    Oper::execute();
}

void RetryOper::fault(OperResult value) {
    if (retry >= maxRetry) {
        Oper::fault(std::move(value));
        return;
    }
    // Counted first, so that tries which fail at once come to an end too.
    ++retry;
    execute();
}

void RetryOper::end() {
    m_timer.stop();
    Oper::end();
}

void RetryOper::onTimeout() {
    if (alawaySuccess)
        result();
    else
        fault();
}

} // namespace ruvid::framework
