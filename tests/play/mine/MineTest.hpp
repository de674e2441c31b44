#pragma once

#include "driver/GameTest.hpp"
#include "mine/stations/StationView.hpp"

namespace ruvid::test {

/// The whole game, with a hand for the things of the mine scene.
class MineTest : public GameTest {
protected:
    static constexpr StationId firstShaft = StationId::shaft(0);
    static constexpr StationId elevator = StationId::elevator();
    static constexpr StationId warehouse = StationId::warehouse();

    [[nodiscard]] static mine::StationView& view(StationId station);

    /// Turns the wheel until `object` is near the middle of the screen, or the scene ends.
    static void scrollTo(const DisplayObject& object);
    static void scrollAndTap(DisplayObject& object);

    static void tapWorkers(StationId station);
    static void tapSkill(StationId station);

    /// Puts a new manager on a station, as the managers window does. Gives the manager's id.
    static int assign(StationId station, int templateId);
    static void unassign(StationId station);

    /// Ore that has come from nowhere.
    static void fillBox(int shaftIndex, const BigDecimal& ore);
    static void fillStorage(const BigDecimal& ore);

    [[nodiscard]] static double box(int shaftIndex) {
        return world().getRuvidStorageVaule(shaftIndex).toNumber();
    }
    [[nodiscard]] static double storage() { return world().elevatorStorageVaule->toNumber(); }
    [[nodiscard]] static double tripValue(StationId station) {
        return world().economy().tripValue(station).toNumber();
    }

    /// The seconds that it takes until `done`.
    static double secondsUntil(const std::function<bool()>& done);

    /// Goes to another mine, as from the world map.
    static void enterMine(int id);
};

/// Matches an amount that has been through sums of four digits.
inline testing::Matcher<double> isAbout(double amount) {
    return testing::DoubleNear(amount, amount / 300);
}

} // namespace ruvid::test
