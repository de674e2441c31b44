/*
 * Runs the application inside the test process and plays it as a player would. Settings, data
 * folder and media folder gather in one command line, which launch() passes on at every start.
 * start() launches and then waits for the mine; restarts go through crashAndRestart(), which
 * renews the process state first. waitForMine() and waitForWindow() throw when their goal is not
 * reached, so a test does not play on in the wrong place.
 */
#include "driver/GameTest.hpp"

#include "net/fixtures/StandInTest.hpp"
#include "platform/device/Device.hpp"
#include "platform/files/Directories.hpp"
#include "platform/network/Http.hpp"
#include "sdk/ads/AdmobManager.hpp"
#include "shell/Application.hpp"
#include "shell/boot/Loading.hpp"
#include "ui/navigation/ScreenManager.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "ui/windows/Window.hpp"

namespace ruvid::test {

namespace fs = std::filesystem;
using platform::Device;

namespace {

/// Far shorter than any time-out of the network.
constexpr Microseconds longestStride = 100ms;

/// Longer than any window's opening or closing effect.
constexpr Seconds effectTime = 0.4s;

} // namespace

GameTest::GameTest() {
    // All starts within a test share this folder, so a save made before a restart is there after
    // it.
    m_commandLine.dataDirectory = storage();
}

// This body runs before the members are destroyed, so m_standIn and m_phone are still alive while
// the singletons go.
GameTest::~GameTest() {
    // The game must end before the server and the store's records do.
    SingletonFactory::clear();
}

void GameTest::setSetting(std::string name, std::string value) {
    m_commandLine.settings.emplace_back(std::move(name), std::move(value));
}

void GameTest::setLanguage(const std::string& language) {
    setSetting("Language", language);
    setSetting("LanguageNew", language);
}

standin::StandIn& GameTest::standIn() {
    // The server is made once and kept, so its two addresses enter the settings a single time.
    if (!m_standIn) {
        m_standIn = startStandIn();
        setSetting("httpServiceUrl", m_standIn->url(standin::paths::messages));
        setSetting("servicePath", m_standIn->url(standin::paths::serverList));
    }
    return *m_standIn;
}

Phone& GameTest::phone() {
    return m_phone ? *m_phone : m_phone.emplace();
}

fs::path GameTest::ownMedia() {
    if (!m_commandLine.mediaDirectory) {
        // Setting the folder also marks the copy as made: later calls skip it and keep the test's
        // changes. Links are copied as links, so writing through one still reaches its target.
        m_commandLine.mediaDirectory = scratch();
        fs::copy(platform::Directories::instance().application / "media", scratch() / "media",
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }
    return scratch() / "media";
}

void GameTest::start() {
    launch();
    waitForMine();
}

void GameTest::start(const PreparedSave& save) {
    save.write();
    // write() fills the models of this very process, so they are cleared away before the game
    // starts from the save.
    crashAndRestart(save.away);
}

void GameTest::launch() {
    // The phone has to be in place before the application starts, and is installed anew at every
    // launch.
    if (m_phone)
        m_phone->install();
    shell::Application::start(m_commandLine);
}

void GameTest::waitForMine() {
    const auto isUp = [] {
        // The mine being the current screen is not enough; the loading display must have gone too.
        return ScreenManager::currentScreen() == ScreenType::GAMEWORLD_SCREEN && !find<shell::Loading>();
    };
    if (!runUntil(isUp))
        throw std::runtime_error("The game has not reached the mine");
    advance(2 * effectTime);
}

void GameTest::restart(Milliseconds away) {
    Device::instance().requestExit();
    crashAndRestart(away);
}

void GameTest::crashAndRestart(Milliseconds away) {
    restartProcess(away);
    start();
}

void GameTest::advance(Seconds duration) {
    const Microseconds end = clock().monotonic() + std::chrono::round<Microseconds>(duration);
    // Time passes in strides of at most 100 ms, so 250 ms become 100, 100 and 50. Open transfers
    // are waited for before each stride, so a request gets its answer before the clock can reach
    // its time-out. The body runs once even for a duration of zero, and an exit of the game ends
    // the loop early.
    do {
        if (!platform::Http::instance().isIdle())
            waitForTransfers();
        loop().runFor(std::min(longestStride, end - clock().monotonic()));
    } while (clock().monotonic() < end && !hasExited());
}

void GameTest::waitForWindow(WindowType id) {
    if (!runUntil([id] { return WindowManager::isOpen(id); }))
        throw std::runtime_error(fmt::format("Window {} has not opened", static_cast<int>(id)));
    advance(effectTime);
}

void GameTest::waitForNoWindow() {
    runUntil([] { return !WindowManager::currentWindow(); });
}

void GameTest::openFromMenu(std::string_view button, WindowType id) {
    tap(button);
    waitForWindow(id);
}

DisplayObject* GameTest::topWindow() {
    // value() throws when no window is open.
    return WindowManager::getWindow(WindowManager::currentWindow().value());
}

void GameTest::closeWindow() {
    // Taken before the tap, as another window or none is current afterwards.
    const WindowType id = WindowManager::currentWindow().value();
    tap(get("closeBtn", topWindow()));
    // A failure here leaves this method only; the calling test goes on.
    ASSERT_FALSE(WindowManager::isOpen(id));
    if (const auto next = WindowManager::currentWindow())
        waitForWindow(*next);
}

void GameTest::watchVideo() {
    playVideo(sdk::AdmobManager::watchTime + 1s);
}

void GameTest::skipVideo() {
    playVideo(1s);
}

void GameTest::playVideo(Seconds duration) {
    // The order is that of a real video: loaded, opened, played, closed. The frames at the end let
    // the game act on the close.
    Phone::ads().finishLoad();
    Phone::ads().open();
    advance(duration);
    Phone::ads().close();
    frames();
}

void GameTest::pressBack() {
    Device::instance().pressKey(platform::DeviceKey::Back);
    frames();
}

std::string GameTest::text(std::string_view key) {
    return LocaleManager::getString(fmt::format("{}.@text", key));
}

} // namespace ruvid::test
