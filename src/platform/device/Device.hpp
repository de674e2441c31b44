#pragma once

#include "platform/core/Signal.hpp"
#include "platform/core/SingletonFactory.hpp"

#include <string>

namespace ruvid::platform {

enum class PlatformCode { Desktop = 0, Android = 1, Ios = 2 };

enum class DeviceKey { Back, Menu, Search };

/// What the game runs on, and the life cycle that the system puts it through.
///
/// The window feeds it the system's events. Deactivation and activation always come in pairs, whatever the
/// system sends, and a listener's error does not keep the next listener from being called.
class Device : public Singleton<Device> {
public:
    [[nodiscard]] PlatformCode platform() const { return m_platform; }
    void setPlatform(PlatformCode platform) { m_platform = platform; }

    /// The operating system's name and release, such as "Linux 6.1.0".
    [[nodiscard]] static std::string osText();

    /// Whether the screen is kept from going to sleep.
    [[nodiscard]] bool keepsAwake() const { return m_keepsAwake; }
    void setKeepAwake(bool keepAwake);

    [[nodiscard]] bool isActive() const { return m_active; }
    void activate();
    void deactivate();
    void suspend();
    void pressKey(DeviceKey key);

    /// Asks for an orderly exit: tells the listeners, who save, and then ends the loop.
    void requestExit();

    Signal<> activated;
    Signal<> deactivated;
    Signal<> suspended;
    Signal<DeviceKey> keyPressed;
    Signal<> exitRequested;

private:
    PlatformCode m_platform = PlatformCode::Desktop;
    bool m_active = true;
    bool m_keepsAwake = false;
};

} // namespace ruvid::platform
