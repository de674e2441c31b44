/*
 * Lets single disk operations fail while the game saves, and checks that the storage then holds
 * either the old state or the new one, never a mixture. The purchase test copies the storage after
 * each fault and judges the copies later, when the game has ended. The first-run test counts the
 * operations of an undisturbed run, then repeats that run with a fault at some of them.
 */
#include "model/save/ProgressSaver.hpp"
#include "platform/device/Device.hpp"
#include "play/survival/BuyingTest.hpp"
#include "play/survival/FaultyDisk.hpp"

#include <numeric>

namespace ruvid::test {
namespace {

using testing::AnyOf;
using testing::AnyOfArray;

class FailingDiskTest : public BuyingTest {
protected:
    /// The storage directory as a crash would have left it, and what it may hold.
    struct Remains {
        std::string when;
        std::filesystem::path storage;
        std::vector<Holdings> possible;
    };

    /// Gives false when the purchase's save needs fewer operations than `number`.
    bool buyWhileDiskFailsAt(int number) {
        const Purchase purchase = walkToPurchase();
        const Holdings before = Holdings::live();
        const std::string when = fmt::format("{}, failing at {}", purchase.kind, number);

        // Set only now, because it restarts the count: number 1 is the first operation after the
        // walk to the purchase.
        failAt(number);
        make(purchase);
        // Kept in a variable because heal() clears the flag.
        const bool hasFailed = disk.hasFailed();
        EXPECT_EQ(isPlayerTold(), hasFailed) << when;
        if (hasFailed) {
            tally(std::string(purchase.kind));
            // Copied before the disk is healed, as the save that follows would repair what the
            // fault left.
            keepRemains(when, {before, Holdings::live()});
            dismissCard();
            tapText(text("common.confirm"));
            disk.heal();
            EXPECT_TRUE(model::ProgressSaver::saveNow()) << when;
        }
        // Also needed when nothing failed, or the fault still pending would strike a later
        // operation.
        disk.heal();
        keepRemains(when + ", then healed", {Holdings::live()});
        walkBack();
        return hasFailed;
    }

    void failAt(int number) {
        disk.failAt(number, dice.oneIn(2) ? FaultyDisk::Fate::Torn : FaultyDisk::Fate::Refused,
                    dice.oneIn(2));
    }

    static bool isPlayerTold() { return shows(text("system.saveFailed")); }

    void keepRemains(std::string when, std::vector<Holdings> possible) {
        m_remains.push_back({std::move(when), copyOfStorage(fmt::format("remains{}", m_remains.size())),
                             std::move(possible)});
    }

    /// Ends the game, since a process holds only one save at a time.
    void checkRemains() {
        for (const Remains& remains : std::exchange(m_remains, {})) {
            restartProcess();
            EXPECT_THAT(Holdings::savedIn(remains.storage), AnyOfArray(remains.possible)) << remains.when;
        }
    }

    // Exists before the test's body runs, so that the files the game opens there are watched.
    FaultyDisk disk;

private:
    std::vector<Remains> m_remains;
};

TEST_F(FailingDiskTest, APurchaseIsSavedWholeOrNotAtAllAndThePlayerIsTold) {
    const int wanted = length(6);
    for (int faults = 0; faults < wanted && !HasFailure();) {
        wipeStorage();
        start({.shafts = 2 + dice.below(3)});
        // If each save takes 4 operations, numbers 1 to 4 each give a fault, and number 5 ends
        // this game.
        for (int number = 1; faults < wanted && !HasFailure() && buyWhileDiskFailsAt(number); ++number)
            ++faults;
        checkRemains();
    }
}

/// A first run makes the file, its tables and its log, and its exit folds that log into the file.
TEST_F(FailingDiskTest, AFirstRunLeavesASaveThatOpens) {
    const auto playAndExit = [this] {
        start();
        const bool hasFailedInPlay = disk.hasFailed();
        EXPECT_EQ(isPlayerTold(), hasFailedInPlay);
        tally(hasFailedInPlay ? "failed at the start" : "failed at the exit, or not at all");

        LoginModelLocator::instance().credit(Currency::Gold, 100, Saved::Later);
        world().elevatorLevel = 2;
        platform::Device::instance().requestExit();
        // Covers the start as well as the exit, since the flag stays set until the next script.
        const bool isSaved = !disk.hasFailed();
        restartProcess();
        return isSaved;
    };
    playAndExit();
    // The run above went undisturbed, so its count gives every number at which a fault can strike.
    std::vector<int> numbers(disk.operations());
    std::iota(numbers.begin(), numbers.end(), 1);

    for (const int number : dice.sample(numbers, length(2))) {
        SCOPED_TRACE(number);
        wipeStorage();
        failAt(number);
        const bool isSaved = playAndExit();

        disk.heal();
        start();
        const std::pair found{cash().toNumber(), world().elevatorLevel};
        const std::pair old{0.0, 1}, played{100.0, 2};
        // A run without a fault must show what was played. After a fault both states are accepted,
        // since it may have struck once the commit was complete.
        EXPECT_THAT(found, AnyOf(played, isSaved ? played : old));
    }
}

} // namespace
} // namespace ruvid::test
