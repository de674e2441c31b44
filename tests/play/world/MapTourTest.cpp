/*
 * Draws the map for a new player, one with three mines and one with all five, and takes a picture
 * of each view. The saves differ in cash, levels and time away, so that small and huge numbers
 * both get drawn.
 */
#include "play/world/MapTest.hpp"
#include "world/panels/ReliveItem.hpp"

namespace ruvid::test {
namespace {

/// Visits every view of the map in each language, which fails on any missing picture or text.
class MapTour : public MapTest, public testing::WithParamInterface<std::string> {
protected:
    // Sets the language before the test's body starts the game.
    MapTour() { setLanguage(GetParam()); }

    static void look(std::string_view view) {
        advance(0.6s);
        settle();
        // The language leads the name, as in "en_US-mid", so the pictures of one view do not
        // overwrite each other.
        screenshot(fmt::format("{}-{}", GetParam(), view));
    }
};

TEST_P(MapTour, OfANewPlayer) {
    start({.cash = 1234});
    openMap();
    look("new");
    togglePanel(collectTab);
    look("new-collect");
    togglePanel(prestigeTab);
    tap(get<GButton>({}, &get<ruvid::world::ReliveItem>()));
    waitForWindow(WindowType::WINDOW_ZENGSHOU);
    look("new-prestige-window");
}

TEST_P(MapTour, OfAPlayerWithThreeMines) {
    start({.cash = 3.21e27, .mines = 3, .shafts = 8, .level = 200, .managed = true, .away = 5h});
    openMap();
    tap(shoreOf(gold));
    look("mid");
    wheel({350, 400}, 6);
    look("mid-zoomed");
    wheel({350, 400}, -20);
    drag({300, 640}, {20, 640});
    // Gives the map time to come to rest after the drag.
    advance(1s);
    look("mid-panned");
}

TEST_P(MapTour, OfAPlayerWithAllMines) {
    start({.cash = 1e42,
           .mines = 5,
           .shafts = 12,
           .level = 400,
           .managed = true,
           .away = 30h,
           .edit = [](GameWorldModelLocator& game) {
               game.minefieldData.at(104).level = 6;
               game.minefieldData.at(diamond).level = 4;
           }});
    // This is one second short of a day, so the time left needs two digits for hours, minutes and
    // seconds.
    world().setAdBoost(gold, StringUtils::getUtcTimes(), 86'399);
    openMap();
    tap(shoreOf(diamond));
    look("all");
    togglePanel(collectTab);
    look("all-collect");
    togglePanel(prestigeTab);
    look("all-prestige");
    // Item 3 belongs to mine 104, which the save has put at level 6.
    tap(get<GButton>({}, findAll<ruvid::world::ReliveItem>().at(3)));
    waitForWindow(WindowType::WINDOW_ZENGSHOU);
    look("all-prestige-window");
}

// Names each case after its language, so that it can be picked by a filter such as "*zh_CN".
INSTANTIATE_TEST_SUITE_P(Languages, MapTour, testing::Values("en_US", "zh_CN", "zh_TW"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace ruvid::test
