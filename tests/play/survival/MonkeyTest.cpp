/*
 * Lets the random player loose on a new game and on a rich one. After each input the loop brings
 * back a game that has exited, checks that neither currency is negative, and at intervals demands
 * a way back to the mine or begins a new save in other surroundings. Listeners count windows and
 * other events in the tally, from which a long run on the rich game proves that it has been
 * everywhere.
 */
#include "play/survival/Monkey.hpp"

#include "framework/events/NResponder.hpp"
#include "ui/navigation/ScreenManager.hpp"
#include "ui/navigation/WindowManager.hpp"

namespace ruvid::test {
namespace {

// Inputs 0, 2000, 4000 and so on begin games 0, 1, 2. The default length of 600 therefore stays
// within game 0, the offline desktop.
constexpr int inputsOnOneSave = 2000;

/// After so many inputs the monkey has to find its way back to the mine.
constexpr int inputsInASpree = 200;

/// A run of this length has no excuse for missing a window.
constexpr int thoroughRun = 20'000;

class MonkeyTest : public Monkey {
protected:
    /// Plays as many inputs as are wanted, on a series of saves that `begin` starts the game on.
    void play(const std::function<void()>& begin) {
        // Stops at the first failure, since the inputs after it would play on in a broken game.
        for (int input = 0; input < length(600) && !HasFailure(); ++input) {
            SCOPED_TRACE(fmt::format("Input {}", input));
            if (input % inputsOnOneSave == 0) {
                wipeStorage();
                changeSurroundings(input / inputsOnOneSave);
                begin();
                watch();
            }

            fidget();
            // Apart from games that have exited, about one input in 1500 is followed by a restart.
            if (hasExited() || dice.oneIn(1500))
                comeBackLater();
            EXPECT_GE(cash(), 0);
            EXPECT_GE(superCash(), 0);

            if (input % inputsInASpree == inputsInASpree - 1)
                expectWayBackToTheMine();
        }
    }

    void expectThoroughness() const {
        // length(0) is 0 unless RUVID_LENGTH is set, so the check needs an explicit request for
        // 20,000 inputs, which is ten saves. After a failure the run was cut short and proves
        // nothing.
        if (length(0) < thoroughRun || HasFailure())
            return;
        using enum WindowType;
        for (const WindowType id : {DIALOG_SETTING,      DIALOG_SETTING_LANG,    DIALOG_SETTING_GM,
                                    DIALOG_AD_SPEEDUP,   DIALOG_AD_COLLECT,      WINDOW_ZENGSHOU,
                                    WINDOW_UPGRADE,      WINDOW_OVERVIEW,        WINDOW_MANAGER,
                                    WINDOW_MANAGER_SELL, WINDOW_ANDROID_IAB,     WINDOW_SHOP_GOLD,
                                    WINDOW_GIFT,         WINDOW_BUY_CONFIRM,     WINDOW_BUY_GOLD_CONFIRM,
                                    WINDOW_SIGN,         WINDOW_INCOME_INCREASE, WINDOW_SELLORBUY_ITEM,
                                    WINDOW_WEB_PAGE,     DIALOG_LOGIN,           DIALOG_CREATE_ACCOUNT,
                                    WINDOW_SERVERS})
            EXPECT_TRUE(hasTallied(nameOf(id))) << "Never reached: " << nameOf(id);
        EXPECT_TRUE(hasTallied("prestige"));
    }

private:
    // The listener and the final check both build their key here; if they differed, windows would
    // count as not reached.
    static std::string nameOf(WindowType id) { return fmt::format("window {}", static_cast<int>(id)); }

    /// From an offline desktop by way of one with a server to a phone. Every third game is a developer's,
    /// whose settings offer more.
    void changeSurroundings(int game) {
        // Games 1, 4, 7 and so on are the developer's. The steps below add up: from game 2 on
        // there is both a server and a phone.
        setSetting("ShowLog", game % 3 == 1 ? "1" : "0");
        if (game >= 1)
            standIn();
        if (game >= 2) {
            phone();
            isOnPhone = true;
        }
    }

    void watch() {
        NResponder::add(WindowManager::ON_WINDOW_OPEN, [this](WindowType id) { tally(nameOf(id)); });
        NResponder::add(ApplicationCMD::RELIVEWINDOW_ADHANDLER, [this] { tally("prestige"); });
        NResponder::add(ApplicationCMD::OPEN_NEW_MINE_LAYER, [this] { tally("new shaft"); });
        NResponder::add(ApplicationCMD::SCREEN_ENTER, [this] {
            if (ScreenManager::currentScreen() == ScreenType::WORLD_SCREEN)
                tally("map");
        });
    }

    void comeBackLater() {
        // Between a second and a million seconds, which is about eleven and a half days.
        const auto away = std::chrono::round<Milliseconds>(Seconds(dice.magnitude(1, 1e6)));
        dice.oneIn(2) ? restart(away) : crashAndRestart(away);
        tally("restart");
        // The listeners are registered again after the restart, as they are after the start of a
        // new save.
        watch();
    }
};

TEST_F(MonkeyTest, ANewGameTakesAnything) {
    play([this] { start(); });
}

TEST_F(MonkeyTest, ARichGameTakesAnything) {
    play([this] {
        // The draws happen in the order written, since a braced list is evaluated from left to
        // right. The 4 among the shafts stands twice and so comes up in two of six picks.
        start({.cash = dice.magnitude(1e20, 1e120),
               .superCash = std::round(dice.magnitude(1e3, 1e6)),
               .mines = 1 + dice.below(5),
               .shafts = dice.pick(std::array{2, 4, 4, 9, 29, 30}),
               .level = dice.pick(std::array{5, 99, 799}),
               .managed = !dice.oneIn(4),
               .away = 2h});
    });
    expectThoroughness();
}

} // namespace
} // namespace ruvid::test
