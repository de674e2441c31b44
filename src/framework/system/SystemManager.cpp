/*
 * Ties the application's life cycle to its stored models. Device signals arrive at the private
 * handlers, which save or load the registered models, change the frame rate and then call the
 * application's callbacks. The models are kept as plain pointers in one list, which every mass
 * save or load walks through forEachModel. Deactivation and exit also commit the save file at
 * once, while a single saveModel leaves the data with the key-value stores.
 */
#include "framework/system/SystemManager.hpp"

#include "engine/Display.hpp"
#include "framework/log/Log.hpp"
#include "framework/models/IStoreable.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/device/Memory.hpp"
#include "platform/graphics/AppWindow.hpp"
#include "platform/network/NetworkInterface.hpp"
#include "platform/storage/KeyValueStores.hpp"
#include "platform/storage/SaveFile.hpp"

#include <algorithm>

namespace ruvid::framework {

using platform::Device;
using platform::EventLoop;
using platform::KeyValueStores;
using platform::SaveFile;

namespace {

void logRefusedSave(std::string_view reason) {
    Log::fatal(nullptr, "The save could not be written: ", reason);
}

} // namespace

// Connected on creation and not in initialize, so saving on exit works as soon as the manager
// exists.
void SystemManager::onCreate() {
    Device::instance().exitRequested.connect({this, &SystemManager::prepareExit});
    SaveFile::instance().commitFailed.connect(&logRefusedSave);
}

void SystemManager::initialize(Callback<> onInitialized, Callback<> onExitCallback) {
    SystemManager& self = instance();
    self.m_onInitialized = std::move(onInitialized);
    self.m_onExit = std::move(onExitCallback);
    // Remembered here because deactivate replaces the rate, and activate has to bring this one
    // back.
    self.m_activeFrameRate = EventLoop::instance().frameRate();
    self.m_portraitCheck.repeat(portraitCheckPeriod, {&self, &SystemManager::awaitPortrait});

    Device& device = Device::instance();
    device.setKeepAwake(true);
    device.deactivated.connect({&self, &SystemManager::deactivate});
    device.activated.connect({&self, &SystemManager::activate});
    device.suspended.connect({&self, &SystemManager::suspend});
    device.keyPressed.connect({&self, &SystemManager::handleKey});
}

void SystemManager::registDiviceState(Callback<> onDeactivate, Callback<> onBack, Callback<> onActive,
                                      Callback<> onSuspend) {
    SystemManager& self = instance();
    self.m_onDeactivate = std::move(onDeactivate);
    self.m_onBack = std::move(onBack);
    self.m_onActive = std::move(onActive);
    self.m_onSuspend = std::move(onSuspend);
}

int SystemManager::fullScreenWidth() {
    return toInt32(platform::AppWindow::instance().screenSize().width);
}

int SystemManager::fullScreenHeight() {
    return toInt32(platform::AppWindow::instance().screenSize().height);
}

bool SystemManager::isMac() {
    return Device::osText().find("Mac") != std::string::npos;
}

std::string SystemManager::getClientIP() {
    if (!isPC())
        return "127.0.0.1";
    const auto interfaces = platform::networkInterfaces();
    return interfaces.empty() || interfaces[0].addresses.empty() ? "0.0.0.0" : interfaces[0].addresses[0];
}

// The list does not own the model, so a model has to be taken out with removeStoreable before it
// is destroyed.
void SystemManager::addStoreable(IStoreable& model) {
    instance().m_models.push_back(&model);
    loadModel(model);
}

void SystemManager::removeStoreable(const IStoreable& model) {
    // Looks the manager up without creating it, since a model may go when there is no manager, and
    // then there is nothing to remove.
    auto* self = SingletonFactory::find<SystemManager>();
    if (!self)
        return;
    // The entry is emptied and not erased, because a walk may be under way and erasing would shift
    // the models behind it past the walk's index. forEachModel clears the gaps afterwards.
    if (const auto entry = std::ranges::find(self->m_models, &model); entry != self->m_models.end())
        *entry = nullptr;
}

void SystemManager::loadModel(IStoreable& model) {
    model.load(KeyValueStores::instance().read(model.path()));
}

void SystemManager::saveModel(IStoreable& model) {
    KeyValueStores& stores = KeyValueStores::instance();
    // The model saves on top of what is stored already, so entries that it leaves alone are
    // written back unchanged.
    platform::StoreData data = stores.read(model.path());
    model.save(data);
    stores.write(model.path(), std::move(data));
}

void SystemManager::exit() {
    Device::instance().requestExit();
}

void SystemManager::gc() {
    Log::log(nullptr, "gc");
    platform::FreePages::instance().giveBackSoon();
}

// Runs on each tick of the portrait timer. A screen of 1920 by 1080 keeps it waiting, as does a
// square one; 1080 by 1920 lets the start go on.
void SystemManager::awaitPortrait() {
    if (fullScreenHeight() <= fullScreenWidth())
        return;
    // Stopped before the callback, so that the start is announced once.
    m_portraitCheck.stop();
    m_onInitialized();
}

void SystemManager::deactivate() {
    if (auto* display = SingletonFactory::find<engine::Display>())
        display->stop();
    // Has to commit here and not wait for the turn to end: at the default background rate of 0.01
    // frames a second, a frame comes once in 100 seconds.
    saveEverything();
    EventLoop::instance().setFrameRate(m_deactivateFrameRate);
    Device::instance().setKeepAwake(false);
    m_onDeactivate();
}

void SystemManager::activate() {
    if (auto* display = SingletonFactory::find<engine::Display>())
        display->start();
    // A purchase may have been credited in the background, and loading alone would erase it.
    forEachModel(saveModel);
    // Follows the save, so each model reads back its own current state together with whatever else
    // its store holds.
    forEachModel(loadModel);
    EventLoop::instance().setFrameRate(m_activeFrameRate);
    Device::instance().setKeepAwake(true);
    m_onActive();
}

void SystemManager::suspend() const {
    if (isIOS())
        m_onSuspend();
}

void SystemManager::handleKey(platform::DeviceKey key) const {
    if (key == platform::DeviceKey::Back)
        m_onBack();
}

void SystemManager::prepareExit() {
    // Comes before the callback, so that an error in the application's exit code cannot cost the
    // save.
    saveEverything();
    m_onExit();
}

void SystemManager::saveEverything() {
    forEachModel(saveModel);
    // The system may end the process at any moment from now on.
    SaveFile::instance().commit();
}

void SystemManager::forEachModel(void (*action)(IStoreable&)) {
    // By index, since loading or saving one model may make another. One model's error must not cost the rest.
    for (std::size_t index = 0; index < m_models.size(); ++index)
        if (IStoreable* model = m_models[index])
            EventLoop::instance().guarded([&] { action(*model); });
    // Done after the loop, when no index of this walk can be upset any more.
    std::erase(m_models, nullptr);
}

} // namespace ruvid::framework
