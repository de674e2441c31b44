#pragma once

#include "config/constants/WindowType.hpp"
#include "driver/PreparedSave.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "platform/device/CommandLine.hpp"
#include "sdk/fixtures/Phone.hpp"
#include "standin/StandIn.hpp"
#include "ui/fixtures/WatchedTest.hpp"

namespace ruvid::test {

/// Runs the real application without a screen, on a simulated clock, and plays it through the real touch
/// path.
///
///     start({.cash = 1e6});
///     tap("shopBtn");
///     waitForWindow(WindowType::WINDOW_SHOP_GOLD);
///     tapText("Buy");
///     restart(1h);
///
/// Touches, keys, searches and screenshots are `StageTest`'s; the watch for missing content is
/// `WatchedTest`'s.
class GameTest : public WatchedTest {
protected:
    GameTest();
    ~GameTest() override;

    // The surroundings. They count from the next start on, and for every later one.

    /// As `--set NAME=VALUE`.
    void setSetting(std::string name, std::string value);
    void setLanguage(const std::string& language);

    /// The server that the game talks to. Until the first call there is none, and the game is offline.
    standin::StandIn& standIn();

    /// Makes the device an Android phone, with a scripted store, ad network and analytics.
    Phone& phone();

    /// A copy of the media folder for the test to spoil, which the game then uses.
    std::filesystem::path ownMedia();

    // Starting and ending.

    /// Starts the game on the save as it is, empty at first, and returns once the mine is on screen.
    void start();
    void start(const PreparedSave& save);

    /// Sets the start going, and returns at once.
    void launch();
    void waitForMine();

    /// Ends the game as closing its window does, and starts it again `away` later.
    void restart(Milliseconds away = 0ms);

    /// The same without the exit's save, as after a crash.
    void crashAndRestart(Milliseconds away = 0ms);

    [[nodiscard]] const platform::CommandLine& commandLine() const { return m_commandLine; }
    [[nodiscard]] static bool hasExited() { return loop().exitCode().has_value(); }

    // Playing.

    /// Lets game time pass. It stands still while a server answers.
    static void advance(Seconds duration);

    /// Plays until the window is open, at rest, and has its pictures.
    static void waitForWindow(WindowType id);

    /// Plays until no window is left.
    static void waitForNoWindow();

    /// Taps a button of the menus, and waits for its window.
    static void openFromMenu(std::string_view button, WindowType id);

    /// Taps the close button of the topmost window.
    static void closeWindow();

    /// Plays the ad network's video that a phone has been asked for: to its end, or not far enough.
    static void watchVideo();
    static void skipVideo();

    static void pressBack();

    static void setCash(const BigDecimal& amount) {
        LoginModelLocator::instance().setBalance(Currency::Gold, amount);
    }

    // Looking.

    /// The topmost open window, for searches that are not to find the mine behind it.
    [[nodiscard]] static DisplayObject* topWindow();

    /// The language file's text for "group.item".
    [[nodiscard]] static std::string text(std::string_view key);

    [[nodiscard]] static GameWorldModelLocator& world() { return GameWorldModelLocator::instance(); }
    [[nodiscard]] static BigDecimal cash() { return LoginModelLocator::instance().goldValue; }
    [[nodiscard]] static BigDecimal superCash() { return LoginModelLocator::instance().moneyValue; }

private:
    static void playVideo(Seconds duration);

    platform::CommandLine m_commandLine;
    std::unique_ptr<standin::StandIn> m_standIn;
    std::optional<Phone> m_phone;
};

} // namespace ruvid::test
