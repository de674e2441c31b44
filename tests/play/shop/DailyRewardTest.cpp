#include "framework/events/NResponder.hpp"
#include "play/shop/ShoppingTest.hpp"
#include "protocol/messages/DailyBonus.hpp"
#include "windows/sign/SignItem.hpp"

namespace ruvid::test {
namespace {

using protocol::ScDailyBonusInfo;

class DailyRewardTest : public ShoppingTest {
protected:
    static bool canCollect() { return get<Button>().isEnabled(); }
    static void collect() { tapText(text("Sign.pickUp")); }

    /// A letter for each day: past, today, or a point.
    static std::string calendar() {
        // The past mark is looked up before the today mark, so a tile with both would read 'p'.
        // Tiles are read in the order they are found, which on the second day gives
        // "pT............".
        std::string days;
        for (auto* day : findAll<windows::SignItem>())
            days += find("past", day) ? 'p' : find("today", day) ? 'T' : '.';
        return days;
    }

    // Lists consecutive days from firstDay, all with the same item and amount. The current day
    // need not be among them: today 5 with 4 records lists days 1 to 4 only.
    static void answer(int today, int records, int propId, double amount, int firstDay = 1) {
        ScDailyBonusInfo info{.dayNumber = today, .statusCode = 1};
        for (int day = firstDay; day < firstDay + records; ++day)
            info.itemList.push_back({.dayNumber = day, .propId = propId, .propNumber = amount});
        NResponder::dispatch(ApplicationCMD::DAILY_SIGN, info);
    }
};

TEST_F(DailyRewardTest, OneRewardADayIsCreditedAndSaved) {
    standIn();
    start({});
    openSignIn();
    EXPECT_EQ(calendar(), "T.............");
    collect();
    // The second tap must add nothing: the balance after the restart is 30, one reward and not
    // two.
    collect();
    advance(0.5s);

    crashAndRestart();
    EXPECT_EQ(superCash(), 30);
    openSignIn();
    EXPECT_FALSE(canCollect());

    closeWindow();
    standIn().passDays(1);
    openSignIn();
    EXPECT_EQ(calendar(), "pT............");
    collect();
    advance(0.5s);
    crashAndRestart();
    EXPECT_EQ(owned(smallestCash), 1);
}

TEST_F(DailyRewardTest, EveryOpeningWaitsForItsOwnAnswer) {
    standIn();
    start({});
    openSignIn();
    ASSERT_TRUE(canCollect());
    closeWindow();

    // The 503 leaves the second opening without an answer. The calendar still marks today, but the
    // permission to collect that the first opening obtained must not carry over.
    standIn().script(standin::paths::messages, {.status = 503, .body = ""});
    openSignIn();
    EXPECT_EQ(calendar(), "T.............");
    EXPECT_FALSE(canCollect());
}

TEST_F(DailyRewardTest, OnlyAValidRewardCanBeCollected) {
    allowMissing("Item not found: 999");
    start({});
    openSignIn();
    EXPECT_FALSE(canCollect());

    // Where firstDay is left out, the records start at day 1. The last two rows list the current
    // day and still fail, because it lies outside 1 to 14: records 0 to 13 with today 0, and
    // records 2 to 15 with today 15. 2147483648 is one more than a signed 32-bit integer holds.
    const struct {
        const char* what;
        int today, records, propId;
        double amount;
        int firstDay = 1;
    } invalid[]{
        {"today is not listed", 5, 4, 3000, 10},
        {"past the fourteenth", 15, 20, 3000, 10},
        {"an unknown item", 1, 14, 999, 1},
        {"a negative amount", 1, 14, 3000, -50},
        {"less than one", 1, 14, dynamite, 0.5},
        {"an infinite amount", 1, 14, 3000, INFINITY},
        {"no number", 1, 14, 3000, NAN},
        {"beyond any wallet", 1, 14, 3000, 1e308},
        {"beyond 32 bits", 1, 14, dynamite, 2147483648.0},
        {"day 0", 0, 14, 3000, 10, 0},
        {"a fifteenth day", 15, 14, 3000, 10, 2},
    };
    for (const auto& [what, today, records, propId, amount, firstDay] : invalid) {
        // A good answer comes first in each round, so the invalid one has to disable the button
        // itself and cannot pass on what the round before left behind.
        answer(1, 14, 3000, 10);
        answer(today, records, propId, amount, firstDay);
        EXPECT_FALSE(canCollect()) << what;
        EXPECT_FALSE(shows("Infinity") || shows("NaN")) << what;
    }

    // Surplus records do no harm while the current day is within the fourteen. The fraction is
    // dropped, so 12.7 credits 12.
    answer(14, 20, 3000, 12.7);
    EXPECT_EQ(calendar(), "pppppppppppppT");
    collect();
    EXPECT_EQ(superCash(), 12);
}

TEST_F(DailyRewardTest, AnAnswerThatWasUnderWayDoesNotOfferTheDayAgain) {
    start({});
    openSignIn();
    answer(3, 14, 3000, 10);
    collect();
    // The same answer again plays one that was requested before the reward was taken. It still
    // names day 3, so the game has to remember by itself that this day is done.
    answer(3, 14, 3000, 10);
    EXPECT_FALSE(canCollect());
}

} // namespace
} // namespace ruvid::test
