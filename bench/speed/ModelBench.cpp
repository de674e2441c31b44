/*
 * Times the income formula, the search for the highest affordable level and a save, each on a save
 * with five full mines, and reports the quickest of 50 rounds against its budget.
 */
#include "model/economy/Formulas.hpp"
#include "model/save/ProgressSaver.hpp"
#include "speed/Bench.hpp"

namespace ruvid::bench {
namespace {

constexpr int rounds = 50;

using Model = Bench;

TEST_F(Model, Formulas) {
    start(saveWith(fullShafts));
    const Millis income = Meter::shortest(rounds, [] { EXPECT_FALSE(world().getDPI().isZero()); });
    report("`getDPI` with 30 shafts", {income.count(), 0.1, "ms", 3});

    const StationId elevator = StationId::elevator();
    const BigDecimal endlessCash("1E+900");
    // From level 1 with cash for every level, the search has the whole range up to the cap before
    // it.
    world().setStationLevel(elevator, 1);
    const Millis search = Meter::shortest(rounds, [&] {
        EXPECT_EQ(world().economy().maxAffordableLevel(elevator, endlessCash, /*discount=*/0.5),
                  model::Formulas::levelCap(elevator.type));
    });
    report("the MAX search over 2400 levels", {search.count(), 8, "ms", 2}, "under a discount");
}

TEST_F(Model, Save) {
    start(saveWith(fullShafts));
    const Millis save = Meter::shortest(rounds, [] {
        // Changes the money before each save; the measured time includes it.
        LoginModelLocator::instance().credit(Currency::Money, 1);
        EXPECT_TRUE(model::ProgressSaver::saveNow());
    });
    report("saving five full mines", {save.count(), 8, "ms", 2}, "half a frame; waits for the disk");
}

} // namespace
} // namespace ruvid::bench
