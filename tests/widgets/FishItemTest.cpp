/*
 * Plays one decoration at a time over a fixed path and compares its position and opacity with the
 * values expected at given moments. A shared helper overwrites path and duration, so a test row
 * only names the picture and its playback flags. Time passes only through advance, which keeps the
 * moments exact to within a small slack.
 */
#include "widgets/FishItem.hpp"

#include "ui/fixtures/UiTest.hpp"
#include "ui/resources/ResourceManager.hpp"
#include "ui/resources/TextureResource.hpp"

namespace ruvid::test {
namespace {

using widgets::FishItem;

/// Each step may end up to a frame late.
constexpr double slack = 4;

class Decoration : public UiTest {
protected:
    Decoration() { loadTextures("world"); }

    /// It moves from x 100 to x 200 in two seconds.
    static FishItem& play(model::FishRow row) {
        row.from = {100, 50};
        row.to = {200, 50};
        row.time = 2s;
        auto& item = layer().add<FishItem>(row, *ResourceManager::getTextureResource("world"));
        item.play();
        return item;
    }
};

TEST_F(Decoration, EachKindGoesThroughItsCycle) {
    struct Moment {
        Seconds time;
        double x;
        double alpha;
    };
    const std::pair<model::FishRow, std::vector<Moment>> kinds[] = {
        {{.intro = "cloud1"}, {{0.5s, 125, 1}, {2.5s, 125, 1}}},
        {{.intro = "flag", .playback = true}, {{2.5s, 175, 1}, {4.5s, 125, 1}}},
        {{.intro = "ship", .playback = true}, {{0.5s, 125, 1}, {2.5s, 175, 1}, {4.5s, 125, 1}}},
        {{.intro = "fish1", .playback = true, .fadeend = true},
         {{0.9s, 100, 0}, {1.2s, 100, 0.5}, {2.4s, 150, 1}, {3.6s, 200, 0.5}, {4.2s, 100, 0}}},
    };
    for (const auto& [row, moments] : kinds) {
        FishItem& item = play(row);
        Seconds now{};
        // The moments count from the start, so the first cloud step advances 0.5 s and the next
        // 2.5 - 0.5 = 2 s.
        for (const Moment& moment : moments) {
            SCOPED_TRACE(fmt::format("{} at {} s", row.intro, moment.time.count()));
            advance(moment.time - std::exchange(now, moment.time));
            // Playing a running item must not restart it: a cloud restarted at 0.5 s would not be
            // near 125 at 2.5 s.
            item.play();
            EXPECT_NEAR(item.bounds().x, moment.x, slack);
            EXPECT_NEAR(item.childAt(0).alpha(), moment.alpha, 0.15);
        }
    }
}

// At 3 s the ship is halfway back, with one second to go. Still sailing, it would be near 150 at 5
// s, so exactly 100 shows that it halted on arrival.
TEST_F(Decoration, TheShipTurnsRoundAndAStopLetsItArrive) {
    FishItem& ship = play({.intro = "ship", .playback = true});
    advance(3s);
    EXPECT_EQ(ship.childAt(0).scaleX(), -1);
    ship.stop();
    advance(2s);
    EXPECT_EQ(ship.bounds().x, 100);
}

} // namespace
} // namespace ruvid::test
