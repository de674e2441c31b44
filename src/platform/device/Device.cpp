/*
 * Keeps the active and awake states and passes the system's events on to listeners through the
 * event loop. State changes are filtered here, so that a repeated event reaches nobody.
 */
#include "platform/device/Device.hpp"

#include "platform/core/EventLoop.hpp"

#include <SDL_video.h>
#include <fmt/format.h>
#include <sys/utsname.h>

namespace ruvid::platform {

std::string Device::osText() {
    // Zeroed, so that both texts are empty if `uname` fails.
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.release);
}

void Device::setKeepAwake(bool keepAwake) {
    m_keepsAwake = keepAwake;
    if (keepAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Device::activate() {
    // The device starts out active, so an activation before the first deactivation does nothing.
    if (std::exchange(m_active, true))
        return;
    // What waited for the activation runs last, so that it finds the game restored.
    EventLoop::instance().emitGuarded(activated);
    EventLoop::instance().setActive(true);
}

void Device::deactivate() {
    if (!std::exchange(m_active, false))
        return;
    // The reverse of the activation: the loop is told before the listeners.
    EventLoop::instance().setActive(false);
    EventLoop::instance().emitGuarded(deactivated);
}

void Device::suspend() {
    EventLoop::instance().emitGuarded(suspended);
}

void Device::pressKey(DeviceKey key) {
    EventLoop::instance().emitGuarded(keyPressed, key);
}

void Device::requestExit() {
    auto& loop = EventLoop::instance();
    if (loop.exitCode())
        return;
    loop.quit();
    loop.emitGuarded(exitRequested);
}

} // namespace ruvid::platform
