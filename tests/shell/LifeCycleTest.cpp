/*
 * Checks how a running game leaves, rests and comes back: orderly exits, the back key, the
 * background, a hidden window and uncaught errors, besides the touch ripple and the diagnostic
 * files. The tests act through the device, signals, SDL or touches, then read the live state or
 * call `crashAndRestart` and look at what the save brought back. Progress made without asking for
 * a save thereby shows whether the exit or the pause itself wrote it.
 */
#include "config/GameConfig.hpp"
#include "driver/GameTest.hpp"
#include "framework/events/NResponder.hpp"
#include "platform/device/Device.hpp"
#include "shell/DiagnosticFiles.hpp"
#include "shell/TouchWave.hpp"
#include "shell/boot/Loading.hpp"
#include "ui/navigation/ScreenManager.hpp"
#include "ui/sound/SoundManager.hpp"
#include "ui/sound/SoundModelLocator.hpp"

#include <SDL.h>

#include <csignal>

namespace ruvid::test {

using platform::Device;
using testing::HasSubstr;

namespace {

class LifeCycleTest : public GameTest {
protected:
    /// Changes the wallet and the mine in the way that asks for no save.
    static void progressUnsaved() {
        // Wallet and mine both change, so a save that took just one of them shows: 100 gold and
        // one elevator level a call.
        LoginModelLocator::instance().credit(Currency::Gold, 100, Saved::Later);
        ++world().elevatorLevel;
    }

    static void failInCallback() {
        // Thrown from a posted callback, so the error surfaces in the loop and not in the test
        // body; the half second gives the loop time to reach it.
        loop().post([] { throw std::runtime_error("Gear jammed"); });
        advance(0.5s);
    }
};

TEST_F(LifeCycleTest, EveryOrderlyExitSavesTheWalletWithTheMine) {
    // Lambdas without captures convert to plain function pointers. The back key needs two presses,
    // the first for the prompt and the second to quit.
    const std::pair<const char*, void (*)()> exits[] = {
        {"closed window", [] { Device::instance().requestExit(); }},
        {"SIGTERM", [] { std::raise(SIGTERM); }},
        {"SIGINT", [] { std::raise(SIGINT); }},
        {"back key", [] { pressBack(), pressBack(); }},
    };
    start({.level = 5});
    for (int round = 1; const auto& [name, exit] : exits) {
        SCOPED_TRACE(name);
        progressUnsaved();
        exit();
        frames();
        EXPECT_EQ(loop().exitCode(), 0);

        crashAndRestart();
        // Progress adds up over the rounds, as the game is not started afresh: after the second
        // exit it is 200 gold and level 5 + 2 = 7. The last check of the round raises the count.
        EXPECT_EQ(cash(), 100 * round);
        EXPECT_EQ(world().elevatorLevel, 5 + round++);
    }
}

TEST_F(LifeCycleTest, TheBackKeyQuitsOnlyWhenPressedAgainWithinFiveSeconds) {
    start({});
    for (int press = 0; press < 2; ++press) {
        // Six seconds outlast the limit, so the second press of this loop counts as a first one
        // again and merely shows the prompt.
        advance(6s);
        ASSERT_FALSE(shows(text("system.quitGame")));
        pressBack();
        EXPECT_TRUE(shows(text("system.quitGame")));
        ASSERT_FALSE(hasExited());
    }
    // Four seconds after the last press of the loop are still within the five.
    advance(4s);
    pressBack();
    EXPECT_TRUE(hasExited());
}

TEST_F(LifeCycleTest, QuittingDuringTheStartKeepsTheSaveAndItsIdleEarnings) {
    start({.cash = 500, .shafts = 2, .managed = true});
    Device::instance().requestExit();
    // The interrupted start below must neither lose this amount nor add the earnings of the hour
    // to it.
    const BigDecimal saved = cash();

    restartProcess(1h);
    launch();
    // Stops as soon as the loading screen exists, so the key is pressed before the mine opens;
    // here a single press quits.
    runUntil([] { return find<shell::Loading>() != nullptr; });
    pressBack();
    EXPECT_TRUE(hasExited());

    crashAndRestart();
    EXPECT_EQ(cash(), saved);
    EXPECT_EQ(world().shaftCount(), 2);
    // The hour away is still owed in full: 1h is 3600 seconds, and the start that was broken off
    // must not have used them up.
    EXPECT_GE(world().getPastTime(), 3600);
}

TEST_F(LifeCycleTest, TheBackgroundSavesAndSilencesTheGameUntilItReturns) {
    // The slower loop belongs to phones; a desktop keeps its 60 frames, as a later test shows.
    phone();
    start({.level = 5});
    std::string events;
    NResponder::add(ApplicationCMD::ON_GAME_DEACTIVATE, [&] { events += "away "; });
    NResponder::add(ApplicationCMD::ON_GAME_ACTIVATE, [&] { events += "back"; });
    const auto isSilent = [] { return SoundManager::instance().isSoundPaused("music_background"); };
    ASSERT_FALSE(isSilent());

    Device::instance().deactivate();
    EXPECT_TRUE(isSilent());
    EXPECT_LT(loop().frameRate(), 1);
    Device::instance().activate();
    EXPECT_FALSE(isSilent());
    EXPECT_EQ(loop().frameRate(), 60);
    // The exact text proves both the order and that neither event came twice.
    EXPECT_EQ(events, "away back");

    // Made after the return, so the second pause has to save it: level 5 becomes 6, and the wallet
    // holds 100.
    progressUnsaved();
    Device::instance().deactivate();
    crashAndRestart();
    EXPECT_EQ(cash(), 100);
    EXPECT_EQ(world().elevatorLevel, 6);
}

TEST_F(LifeCycleTest, AMinimisedWindowIsSilentWhileTheMineWorksOn) {
    start({.managed = true});
    (void)capture();
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    const auto& sound = SoundModelLocator::instance();
    const auto isSilent = [] { return SoundManager::instance().isSoundPaused("music_background"); };
    const auto setShown = [&](bool shown) {
        shown ? SDL_ShowWindow(window) : SDL_HideWindow(window);
        // One turn lets the loop take in the window event before the checks.
        loop().turn();
    };
    ASSERT_FALSE(isSilent());

    setShown(false);
    EXPECT_TRUE(isSilent());
    const BigDecimal before = cash();
    advance(30s);
    EXPECT_GT(cash(), before);
    // Hiding the window silences the game without pausing it, which is why the managed mine could
    // earn during the 30 seconds.
    EXPECT_TRUE(Device::instance().isActive());
    EXPECT_TRUE(isSilent());
    EXPECT_TRUE(sound.musicOn() && sound.soundOn()) << "The player's switches stay as they were";

    // Whichever ends last, the background or the minimising, brings the sound back.
    Device::instance().deactivate();
    Device::instance().activate();
    EXPECT_TRUE(isSilent());
    EXPECT_EQ(SoundManager::instance().getSoundVolume("sound_click"), 0);
    // Now the window is shown first, and the music has to wait for the activation.
    Device::instance().deactivate();
    setShown(true);
    EXPECT_TRUE(isSilent());
    Device::instance().activate();
    EXPECT_FALSE(isSilent());
    EXPECT_GT(SoundManager::instance().getSoundVolume("music_background"), 0);
}

TEST_F(LifeCycleTest, ADesktopKeepsItsFrameRateInTheBackground) {
    start({});
    Device::instance().deactivate();
    EXPECT_EQ(loop().frameRate(), 60);
}

TEST_F(LifeCycleTest, AnUncaughtErrorIsReportedAndOffersToQuitEvenUnderTheTutorialsLock) {
    loop().uncaughtError.clear();
    standIn().setListValue("reportErrorLog", "1");
    start();
    // Stands for the tutorial's lock. The error has to lift it, as the player must be able to
    // answer the alert.
    ScreenManager::setLoadingState(true);

    failInCallback();
    EXPECT_FALSE(ScreenManager::loadingState());
    EXPECT_THAT(standIn().visits().back().query["info"], HasSubstr("Gear jammed"));
    ASSERT_TRUE(shows(text("system.errorExit")));
    screenshot("error-alert");
    tapText(text("common.cancel"));
    EXPECT_FALSE(hasExited());

    // A cancelled alert must not use up the offer: the next error brings it again, and this time
    // the player confirms.
    failInCallback();
    tapText(text("common.confirm"));
    EXPECT_TRUE(hasExited());
}

TEST_F(LifeCycleTest, OneRippleFollowsTheLastTouchAndFades) {
    start({});
    for (const Point point : {Point{100, 200}, Point{300, 250}})
        tap(point);
    // Two taps at different places leave the ripple at the second, (300, 250), and not at (100,
    // 200).
    const Point ripple = centerOf(get<shell::TouchWave>());
    EXPECT_NEAR(ripple.x, 300, 1);
    EXPECT_NEAR(ripple.y, 250, 1);

    advance(1s);
    EXPECT_EQ(find<shell::TouchWave>(), nullptr);
    tap(Point{100, 200});
    EXPECT_NE(find<shell::TouchWave>(), nullptr);
}

TEST_F(LifeCycleTest, DiagnosticFilesAreWrittenOnlyWhenSwitchedOn) {
    const auto missingChars = ownMedia().parent_path() / "missing_char.txt";
    const auto logFile = scratch() / "user/norwen_log.txt";
    const auto provoke = [] {
        NResponder::dispatch(shell::DiagnosticFiles::MISSING_CHAR, "black30", "矿");
        Device::instance().deactivate();
        Device::instance().activate();
    };
    start({});
    provoke();
    // The joined text is empty just when both parts are, so one check covers both files.
    EXPECT_EQ(contentOf(missingChars) + contentOf(logFile), "");

    auto& config = config::GameConfig::instance();
    config.savelog = config.checkMissingChar = true;
    provoke();
    provoke();
    // Two calls with the switches on give two entries joined by a bar; the call before them left
    // nothing behind.
    EXPECT_EQ(contentOf(missingChars), "black30_矿|black30_矿");
    EXPECT_THAT(contentOf(logFile), HasSubstr("onGameDeactivate"));
}

} // namespace

} // namespace ruvid::test
