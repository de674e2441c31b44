#pragma once

#include "platform/core/Timer.hpp"
#include "platform/device/Device.hpp"

#include <vector>

namespace ruvid::framework {

class IStoreable;

/// The application's contact with the device: what it runs on, what happens when it is sent to the
/// background, brought back or ended, and the stored models that are saved and loaded at those moments.
class SystemManager final : public Singleton<SystemManager> {
public:
    static constexpr double defaultDeactivateFrameRate = 0.01;

    /// How often the start looks whether the screen stands upright; the first look comes after one period.
    static constexpr Milliseconds portraitCheckPeriod = 100ms;

    /// Starts following the life cycle, and calls `onInitialized` once the screen is taller than wide.
    static void initialize(Callback<> onInitialized = {}, Callback<> onExitCallback = {});

    /// Replaces all four callbacks.
    static void registDiviceState(Callback<> onDeactivate, Callback<> onBack, Callback<> onActive = {},
                                  Callback<> onSuspend = {});

    /// The frame rate while the application is in the background.
    static double deactivateFrameRate() { return instance().m_deactivateFrameRate; }
    static void setDeactivateFrameRate(double rate) { instance().m_deactivateFrameRate = rate; }

    static int fullScreenWidth();
    static int fullScreenHeight();

    static platform::PlatformCode platform() { return platform::Device::instance().platform(); }
    static bool isPC() { return platform() == platform::PlatformCode::Desktop; }
    static bool isAndroid() { return platform() == platform::PlatformCode::Android; }
    static bool isIOS() { return platform() == platform::PlatformCode::Ios; }
    static bool isMac();

    /// The game is always an installed application, never a page in a browser.
    static bool isNativeApplication() { return true; }

    static std::string getClientIP();

    /// Registers a model and loads it.
    static void addStoreable(IStoreable& model);
    static void removeStoreable(const IStoreable& model);

    static void loadModel(IStoreable& model);

    /// Takes the model's state now. It reaches the disk, with the rest of the save, when this turn ends.
    static void saveModel(IStoreable& model);

    /// Saves everything and ends the application.
    static void exit();

    /// Notes the request in the log, and gives the heap's free pages back soon.
    static void gc();

private:
    void onCreate() override;
    void awaitPortrait();
    void deactivate();
    void activate();
    void suspend() const;
    void handleKey(platform::DeviceKey key) const;
    void prepareExit();
    void saveEverything();
    void forEachModel(void (*action)(IStoreable&));

    /// A model that leaves during a walk leaves a null behind.
    std::vector<IStoreable*> m_models;
    platform::Timer m_portraitCheck;
    double m_activeFrameRate = platform::EventLoop::defaultFrameRate;
    double m_deactivateFrameRate = defaultDeactivateFrameRate;
    Callback<> m_onInitialized;
    Callback<> m_onDeactivate;
    Callback<> m_onBack;
    Callback<> m_onActive;
    Callback<> m_onSuspend;
    Callback<> m_onExit;
};

} // namespace ruvid::framework

namespace ruvid {
using framework::SystemManager;
}
