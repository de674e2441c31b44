/*
 * Turns termination signals into an exit request in two steps: the handler just raises a flag, and
 * a listener on the loop's poll lowers it and calls the device, outside the handler.
 */
#include "platform/device/ExitSignals.hpp"

#include "platform/core/EventLoop.hpp"
#include "platform/device/Device.hpp"

#include <array>
#include <atomic>
#include <csignal>

namespace ruvid::platform {

namespace {

constexpr std::array exitSignals{SIGTERM, SIGINT, SIGHUP};

/// A signal handler can reach nothing but a global flag.
std::atomic<bool> signalled = false;

void handleAllWith(void (*handler)(int)) {
    for (const int number : exitSignals)
        std::signal(number, handler);
}

} // namespace

ExitSignals::ExitSignals() {
    handleAllWith([](int) { signalled = true; });
}

ExitSignals::~ExitSignals() {
    // From here on, the signals end the process at once again.
    handleAllWith(SIG_DFL);
}

void ExitSignals::onCreate() {
    // The exchange clears the flag, so several signals between two polls make one request.
    EventLoop::instance().poll.connect({this, [] {
                                            if (signalled.exchange(false))
                                                Device::instance().requestExit();
                                        }});
}

} // namespace ruvid::platform
