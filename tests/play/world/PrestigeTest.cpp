/*
 * Restarts mines at a higher level through the map's prestige panel and its window. A test opens
 * the window for one mine, confirms, and checks the cash, the level and what was built, mostly
 * after a crash, so that the saved state counts. Mines that cannot be restarted, for lack of cash
 * or of a further level, are covered as well.
 */
#include "config/ColorUtil.hpp"
#include "play/world/MapTest.hpp"
#include "ui/controls/GLabel.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "world/ReliveWindow.hpp"
#include "world/panels/RelivePanel.hpp"

namespace ruvid::test {
namespace {

using ruvid::world::ReliveItem;
using ruvid::world::ReliveWindow;

class Prestige : public MapTest {
protected:
    static void openWindowFor(int mineId) {
        openMap();
        togglePanel(prestigeTab);
        // The items stand in the order of the mines' ids, so gold, 102, is at index 102 - 101 = 1.
        tapText("Prestige", findAll<ReliveItem>().at(mineId - coal));
        waitForWindow(WindowType::WINDOW_ZENGSHOU);
    }

    // Gives 0 when no label shows the text, so a missing price fails the comparison of colours
    // instead of crashing the test.
    static Color colorOf(std::string_view shownText) {
        const auto all = findAll<GLabel>(&get<ReliveWindow>());
        const auto label = std::ranges::find(all, shownText, &GLabel::text);
        return label == all.end() ? 0 : (*label)->color();
    }
};

TEST_F(Prestige, TheShownMineStartsOverOnceForItsPriceAndStaysSoAfterACrash) {
    start({.cash = BigDecimal("1e24"), .superCash = 100'000, .shafts = 4, .level = 20});
    openWindowFor(coal);
    EXPECT_THAT(labels(&get<ReliveWindow>()),
                testing::IsSupersetOf({"Coal Hills Prestige", "1X", "2.5X", "50"}));
    EXPECT_EQ(colorOf("470ab"), ColorUtil::YELLOW);

    // The point is kept because the button may be gone by the second tap, which must not start the
    // mine over again.
    const Point confirm = centerOf(get("reliveBtn"));
    tap(confirm);
    tap(confirm);
    advance(1s);
    EXPECT_FALSE(isOnMap());
    EXPECT_EQ(WindowManager::currentWindow(), std::nullopt);
    EXPECT_TRUE(world().haveGetIdleValue);

    crashAndRestart();
    EXPECT_EQ(cash(), BigDecimal("9.995e23"));
    // One bonus of 50 was paid. A second prestige would show here and in the level.
    EXPECT_EQ(superCash(), 100'050);
    EXPECT_EQ(world().level, 2);
    // Of four shafts at level 20, one at level 1 is left.
    EXPECT_THAT(world().ruvidLevels, testing::ElementsAre(1));
    openMap();
    togglePanel(prestigeTab);
    EXPECT_THAT(labels(&get<ReliveItem>()), testing::IsSupersetOf({"2.5X", "0/S"}));
}

TEST_F(Prestige, AnotherMinesPrestigeEntersItAndKeepsWhatWasBuiltInTheShownOne) {
    start({.cash = BigDecimal("1.1e22"), .mines = 2, .shafts = 2});
    openWindowFor(gold);
    // Changed while the window is open, so the value has to be taken from the running mine into
    // coal's record when gold is entered.
    world().elevatorLevel = 77;
    tap("reliveBtn");
    advance(1s);

    crashAndRestart();
    EXPECT_EQ(cash(), 0);
    EXPECT_EQ(world().curMinefiedld, gold);
    EXPECT_EQ(world().level, 2);
    EXPECT_EQ(record(coal).level, 1);
    EXPECT_EQ(record(coal).elevatorLevel, 77);
}

TEST_F(Prestige, CashThatIsShortChangesNothing) {
    // The price of 470ab is 4.7e20, so the cash falls just short of it.
    start({.cash = BigDecimal("4.699e20"), .shafts = 2});
    openWindowFor(coal);
    EXPECT_EQ(colorOf("470ab"), ColorUtil::RED);
    EXPECT_FALSE(get<GButton>("reliveBtn").filter()) << "Only the price tells, and the button stays blue";
    screenshot("prestige-short");
    tap("reliveBtn");
    advance(0.4s);
    EXPECT_TRUE(shows(text("system.goldNotEnogh")));
    EXPECT_TRUE(WindowManager::isOpen(WindowType::WINDOW_ZENGSHOU));
    EXPECT_EQ(world().level, 1);
    EXPECT_EQ(superCash(), 0);
}

TEST_F(Prestige, ThereIsNoneAtTheLastLevelNorAtOneThatTheTableLacks) {
    // Has to come before the start, as the missing entry may be logged from then on.
    allowMissing("minePrestige is null");
    start({.cash = 1e60, .mines = 3, .edit = [](GameWorldModelLocator& game) {
               // Level 11 is the last one, and level 99 is not in the table at all.
               game.minefieldData.at(gold).level = 11;
               game.minefieldData.at(ruby).level = 99;
           }});
    openWindowFor(gold);
    EXPECT_TRUE(shows(text("system.moreDesc")));
    EXPECT_FALSE(shows(text("system.resetDesc")));
    EXPECT_FALSE(get<GButton>("reliveBtn").isEnabled());
    EXPECT_FALSE(get<GButton>({}, findAll<ReliveItem>().back()).isEnabled());
    EXPECT_TRUE(hasLogged("minePrestige is null"));
    screenshot("prestige-last");
}

} // namespace
} // namespace ruvid::test
