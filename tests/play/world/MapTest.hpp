#pragma once

#include "driver/GameTest.hpp"
#include "world/map/CityItem.hpp"

namespace ruvid::test {

/// Plays on the world map.
class MapTest : public GameTest {
protected:
    static constexpr int coal = 101;
    static constexpr int gold = 102;
    static constexpr int ruby = 103;
    static constexpr int diamond = 105;

    static constexpr std::string_view prestigeTab = "relive_tab";
    static constexpr std::string_view collectTab = "cs_an2";

    /// Open water, as the map first lies.
    static constexpr Point sea{300, 640};

    /// Takes the idle earnings first, if any are offered.
    static void openMap();
    static void closeMap();
    static void settleIdleEarnings();

    /// Taps a tab, and waits for the slide to end.
    static void togglePanel(std::string_view tab);

    [[nodiscard]] static ruvid::world::CityItem& city(int mineId);

    /// A point on an island that neither its sign nor its button covers.
    [[nodiscard]] static Point shoreOf(int mineId);

    static void enter(int mineId);

    /// Taps a video button, and watches the phone's ad to its end.
    static void tapAndWatch(std::string_view label);

    [[nodiscard]] static model::MineInfoVO& record(int mineId) { return world().minefieldData.at(mineId); }
    [[nodiscard]] static bool isOnMap();
};

} // namespace ruvid::test
