/*
 * Gives random tests their seed, length and tally, and lets them wipe, copy and restore the
 * storage directory. It also brings the game back to the bare mine by touch, one tap at a time,
 * looking at the screen anew before each.
 */
#include "play/survival/SurvivalTest.hpp"

#include "ui/navigation/ScreenManager.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/stage/LayerManager.hpp"
#include "ui/stage/ScaleManager.hpp"
#include "ui/tips/TipManager.hpp"
#include "widgets/tutorial/TutorialTip.hpp"

#include <fmt/ranges.h>

#include <cstdlib>

namespace ruvid::test {

namespace fs = std::filesystem;

namespace {

/// The longest way back is the tutorial, with its waits for the workers.
constexpr int mostStepsBack = 80;

// Text that does not begin with a number makes std::stoi throw, instead of falling back.
int numberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

int seed() {
    return numberFromEnvironment("RUVID_SEED", 1);
}

} // namespace

// Without RUVID_SEED the seed is 1, so plain runs repeat the same draws.
SurvivalTest::SurvivalTest() : dice(seed()) {}

SurvivalTest::~SurvivalTest() {
    // The seed is printed with the tally so that a run can be repeated.
    fmt::print("Seed {}: {}\n", seed(), m_tally);
}

int SurvivalTest::length(int brief) {
    return numberFromEnvironment("RUVID_LENGTH", brief);
}

void SurvivalTest::wipeStorage() {
    // The game has to end before its files go, or it would go on running over an emptied
    // directory.
    restartProcess();
    fs::remove_all(storage());
}

fs::path SurvivalTest::copyOfStorage(std::string_view name) const {
    const fs::path copy = scratch() / name;
    // An earlier copy of that name is removed first, because fs::copy reports an error for files
    // that exist already.
    fs::remove_all(copy);
    fs::copy(storage(), copy, fs::copy_options::recursive);
    return copy;
}

void SurvivalTest::restoreStorage(const fs::path& copy) {
    wipeStorage();
    fs::copy(copy, storage(), fs::copy_options::recursive);
}

void SurvivalTest::expectWayBackToTheMine() {
    advance(0.3s);
    EXPECT_FALSE(ScaleManager::canNotClick()) << "The lock of a drag has outlasted it";
    for (int step = 0; !isMineBare(); ++step) {
        // 80 taps with half a second after each allow at least 40 s of game time. The screenshot
        // is taken before FAIL, which returns.
        if (step == mostStepsBack) {
            screenshot("stuck");
            FAIL() << "No touch leads back to the mine. Shown are: " << testing::PrintToString(labels());
        }
        tapWayOut();
        advance(0.5s);
    }
    // A bare mine might still ignore touches, so a window is opened and closed as proof.
    openFromMenu("settingBtn", WindowType::DIALOG_SETTING);
    closeWindow();
    waitForNoWindow();
}

bool SurvivalTest::isMineBare() {
    DisplayObject* settings = find("settingBtn");
    // The null check has to come before reachablePoint, which needs an object.
    return ScreenManager::isOpen(ScreenType::GAMEWORLD_SCREEN) && !WindowManager::currentWindow() &&
           settings && reachablePoint(*settings);
}

void SurvivalTest::tapWayOut() {
    // The tutorial's pointer goes first, but an alert takes precedence over it and is answered
    // below.
    if (auto* pointer = find<widgets::TutorialTip>(); pointer && !TipManager::isAlerting())
        return tap(centerOf(*pointer));

    // The order is the priority, and the first way that can be reached is taken. A button that is
    // not on the stage gives null and is passed over.
    std::vector<DisplayObject*> ways{find("houseAdClose"), find("closeBtn"), find("closeWorldBtn"),
                                     find("closePanelBtn")};
    // An alert, and a window that cannot just be closed, are left by their last button.
    const auto buttons = findAll<Button>(&LayerManager::getLayer(LayerManager::LAYER_NAME_WINDOW));
    if (!buttons.empty())
        ways.push_back(buttons.back());
    for (DisplayObject* way : ways)
        if (const auto point = way ? reachablePoint(*way) : std::nullopt)
            return tap(*point);

    // What is left goes at any touch, or by itself.
    tap(Point{5, 480});
}

} // namespace ruvid::test
