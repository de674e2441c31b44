/*
 * Runs the game from the loading screen on. start shows that screen and leaves initGame to be
 * called when loading ends; initGame sets up the network, styles, tips and controllers, hooks up
 * the device and window events, and enters the mine. After that the class only reacts: activity
 * and window visibility together decide the sound, and the back key quits on a second press.
 */
#include "shell/Game.hpp"

#include "config/GameConfig.hpp"
#include "config/constants/ApplicationCMD.hpp"
#include "config/constants/SDKType.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/log/Log.hpp"
#include "framework/system/SystemManager.hpp"
#include "framework/text/NumberFormatter.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "net/gateway/NetworkManager.hpp"
#include "platform/device/Device.hpp"
#include "platform/graphics/AppWindow.hpp"
#include "sdk/SDKManager.hpp"
#include "sdk/ads/NorwenModelLocator.hpp"
#include "shell/DiagnosticFiles.hpp"
#include "shell/TouchWave.hpp"
#include "shell/accounts/LoginManager.hpp"
#include "shell/boot/LoadingScreen.hpp"
#include "shell/controllers/MessageController.hpp"
#include "shell/controllers/ScreenController.hpp"
#include "shell/controllers/SoundController.hpp"
#include "shell/controllers/WindowController.hpp"
#include "ui/navigation/ScreenManager.hpp"
#include "ui/sound/SoundModelLocator.hpp"
#include "ui/stage/StageManager.hpp"
#include "ui/style/StyleManager.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "ui/tips/TipManager.hpp"

namespace ruvid::shell {

using config::GameConfig;

namespace {

// Counted from the first press of the back key: presses at 0 and 3 seconds quit, while presses at
// 0 and 6 seconds each count as a first one.
constexpr Milliseconds quitPatience = 5s;

} // namespace

void Game::start() {
    NResponder::add(DiagnosticFiles::MISSING_CHAR, &DiagnosticFiles::noteMissingChar);
    Controller::initialize<ScreenController>();
    // Set before the screen is shown, so that the callback is in place however soon the loading
    // ends.
    LoadingScreen::setOnAllInit({this, &Game::initGame});
    ScreenManager::setCurrentScreen(ScreenType::LOADING_SCREEN);
    NumberFormatter::setLocale(GameConfig::instance().language);
}

void Game::initGame() {
    net::NetworkManager::instance().initialize();
    StyleManager::initialize(*this);
    TipManager::initialize(StageManager::gpuStage());
    add<TouchWave>();

    SystemManager::registDiviceState({this, &Game::onGameDeactivate}, {this, &Game::onBack},
                                     {this, &Game::onGameActive}, {this, &Game::onIosSuspend});
    Controller::initialize<MessageController>();
    Controller::initialize<WindowController>();
    Controller::initialize<SoundController>();

    auto& window = platform::AppWindow::instance();
    window.hidden.connect({this, &Game::onWindowHidden});
    window.shown.connect({this, &Game::onWindowShown});
    // The signals tell of changes only. A window that was minimised during the loading has sent
    // its signal already, so its silence is set by hand.
    if (!window.isShown())
        onWindowHidden();
    enterGame();
}

void Game::enterGame() {
    ScreenManager::setLoadingState(true);
    ScreenManager::setCurrentScreen(ScreenType::GAMEWORLD_SCREEN);
    sdk::NorwenModelLocator::instance().init();
    LoginManager::login();
}

void Game::onGameDeactivate() {
    auto& sound = SoundModelLocator::instance();
    sound.activeSoundAndMusic(false);
    Log::fatal(this, "onGameDeactivate");
    sound.pause();
    // The game world is synchronised before the event goes out, and so before its listeners act on
    // the deactivation.
    GameWorldModelLocator::instance().synchronizationData();
    NResponder::dispatch(ApplicationCMD::ON_GAME_DEACTIVATE);

    // Last, since a write may throw.
    if (GameConfig::instance().savelog)
        DiagnosticFiles::saveLogs();
}

void Game::onGameActive() {
    auto& sound = SoundModelLocator::instance();
    // A window that is still minimised stays silent, whatever the switches that were read again say, until
    // it is shown.
    const bool heard = isHeard();
    sound.activeSoundAndMusic(heard);
    Log::fatal(this, "onGameActive");
    if (heard)
        sound.resume();
    sdk::SDKManager::onResumeSDK();
    NResponder::dispatch(ApplicationCMD::ON_GAME_ACTIVATE);
}

void Game::onWindowHidden() {
    // Inactive, the game is silent already.
    if (!platform::Device::instance().isActive())
        return;
    auto& sound = SoundModelLocator::instance();
    sound.activeSoundAndMusic(false);
    sound.pause();
}

void Game::onWindowShown() {
    if (!isHeard())
        return;
    auto& sound = SoundModelLocator::instance();
    sound.activeSoundAndMusic(true);
    sound.resume();
}

// Both conditions are needed, and their events can come in either order. onGameActive and
// onWindowShown both ask here, so whichever comes last turns the sound on: a window shown while
// the game is inactive stays silent until onGameActive.
bool Game::isHeard() {
    return platform::Device::instance().isActive() && platform::AppWindow::instance().isShown();
}

void Game::onIosSuspend() {
    NResponder::dispatch(ApplicationCMD::ON_GAME_SUSPEND);
    Log::fatal(this, "onIosSuspend");
}

void Game::onBack() {
    if (m_backTime.isRunning()) {
        SystemManager::exit();
        return;
    }
    // The callback is empty because only isRunning() matters. On the carrier's build no tip is
    // shown, but the timer runs there too, so a second press still quits.
    m_backTime.start(quitPatience, {});
    if (GameConfig::instance().loginSdk != SDKType::PLATFORM_CARRIER)
        TipManager::tip(LocaleManager::getString("system.quitGame.@text"));
}

} // namespace ruvid::shell
