#include "platform/storage/SaveFile.hpp"
#include "play/survival/BuyingTest.hpp"
#include "play/survival/FaultyDisk.hpp"

#include <sys/wait.h>

#include <csignal>
#include <ctime>
#include <fstream>

namespace ruvid::test {
namespace {

/// Each run starts this much later than the last, which is longer than it can play.
constexpr auto timeBetweenRuns = 2min;
constexpr int mostPurchasesInARun = 6;

/// Then the save is made anew: while there is still something of every kind to buy, and before a boost ends.
constexpr int runsOnOneSave = 15;

/// A line of the diary that the doomed process keeps. It is written before what it announces.
struct Entry {
    enum Kind : char {
        Settled = 'S', ///< This must be on the disk by now.
        BuyingForCash = 'C',
        BuyingForSuperCash = 'M',
        Saving = 'W',
    };

    char kind = Settled;
    Holdings holdings;
};

/// Kills a process in which the game is buying things, and looks at the save that it leaves. The next process
/// starts on those very files, so it may die while it recovers them.
class KillTest : public BuyingTest {
protected:
    void beginNewSave() {
        wipeStorage();
        PreparedSave{.shafts = 2 + dice.below(3)}.write();
        m_saved = Holdings::live();
        restartProcess();
    }

    void runAndKill() {
        std::filesystem::remove(diary());
        note(Entry::Settled, m_saved);
        const unsigned fate = dice.below(1'000'000'000);

        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            liveAndDie(fate);

        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The game has failed by itself";
    }

    void checkSave() {
        m_saved = Holdings::savedIn(copyOfStorage("inspected"));
        restartProcess(timeBetweenRuns);

        // The last entry that is no save, and the saves that were begun since.
        Entry mark;
        std::vector<Holdings> possible;
        std::ifstream lines(diary());
        for (Entry entry; lines >> entry.kind >> entry.holdings && lines.get() == '\n';) {
            if (entry.kind != Entry::Saving) {
                mark = entry;
                possible.clear();
            }
            possible.push_back(entry.holdings);
        }

        EXPECT_THAT(possible, testing::Contains(m_saved)) << "The save is a mix, or has lost something";
        if (mark.kind == Entry::Settled)
            return tally("killed between purchases");
        expectFairDeal(mark.kind == Entry::BuyingForCash ? Currency::Gold : Currency::Money, mark.holdings,
                       m_saved);
        tally(m_saved != mark.holdings ? "killed after a purchase's save"
              : possible.size() > 1    ? "killed inside a purchase's save"
                                       : "killed before a purchase's save");
    }

private:
    [[nodiscard]] std::filesystem::path diary() const { return scratch() / "diary"; }

    void note(Entry::Kind kind, const Holdings& holdings = Holdings::live()) const {
        std::ofstream(diary(), std::ios::app) << static_cast<char>(kind) << ' ' << holdings << '\n';
    }

    [[noreturn]] void liveAndDie(unsigned fate) {
        dice = Dice(fate);
        try {
            buyUntilKilled();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        std::fflush(nullptr);
        if (!HasFailure())
            std::raise(SIGKILL);
        std::_Exit(EXIT_FAILURE);
    }

    void buyUntilKilled() {
        // Step 0 is the start, and each later one a purchase.
        const int fatalStep = dice.oneIn(6) ? 0 : 1 + dice.below(2);
        if (fatalStep == 0)
            doom();
        launch();
        platform::SaveFile::instance().writing.connect([this] { note(Entry::Saving); });
        waitForMine();

        for (int step = 1; step <= mostPurchasesInARun && !HasFailure(); ++step) {
            const Purchase purchase = walkToPurchase();
            note(purchase.currency == Currency::Gold ? Entry::BuyingForCash : Entry::BuyingForSuperCash);
            if (step == fatalStep)
                doom();
            make(purchase);
            note(Entry::Settled);
            walkBack();
        }
    }

    /// Few moments lie inside a save, so half of the kills wait for one of its operations on the disk.
    void doom() {
        if (dice.oneIn(2))
            return killAfter(Seconds(dice.magnitude(0.0005, 0.5)));
        m_disk.script([fatal = 1 + dice.below(16)](int number) {
            if (number == fatal)
                std::raise(SIGKILL);
            return FaultyDisk::Fate::Done;
        });
    }

    /// In real time, and under a second.
    static void killAfter(Seconds delay) {
        sigevent event{};
        event.sigev_notify = SIGEV_SIGNAL;
        event.sigev_signo = SIGKILL;
        timer_t timer{};
        timer_create(CLOCK_MONOTONIC, &event, &timer);
        const itimerspec due{
            .it_value = {.tv_nsec = std::chrono::ceil<std::chrono::nanoseconds>(delay).count()}};
        timer_settime(timer, 0, &due, nullptr);
    }

    FaultyDisk m_disk;
    Holdings m_saved;
};

TEST_F(KillTest, TheSaveAlwaysOpensAndNoPurchaseIsFreeOrPaidForAndMissing) {
    for (int run = 0; run < length(4) && !HasFailure(); ++run) {
        SCOPED_TRACE(run);
        if (run % runsOnOneSave == 0)
            beginNewSave();
        ASSERT_NO_FATAL_FAILURE(runAndKill());
        checkSave();
    }
}

} // namespace
} // namespace ruvid::test
