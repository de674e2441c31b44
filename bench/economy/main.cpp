// Plays the first six weeks of the game and prints their pacing as the tables of docs/economy.md.

#include "Player.hpp"
#include "config/tables/MetadataManager.hpp"
#include "framework/number/BigNumberUtil.hpp"
#include "platform/files/Files.hpp"

#include <fmt/format.h>

namespace ruvid::bench {
namespace {

using std::chrono::days;

constexpr Seconds firstSitting = 45min;
constexpr Seconds visit = 10min;
constexpr int visitsADay = 3;
constexpr int month = 30;
// A week beyond the last goal's 35 days, so that a late fifth mine still shows its day instead of
// never.
constexpr int daysPlayed = 42;

// The event is looked up in the diary as it stands, so it has to be spelled exactly as the player
// records it. An earliest time of zero means no lower bound.
struct Goal {
    const char* event;
    const char* title;
    Seconds latest;
    Seconds earliest{};
};

const Goal goals[] = {
    {"manager", "first manager", 3min},
    {"all managed", "all three stations managed", 6min},
    {"shaft 2", "second shaft", 8min},
    {"shaft 5", "fifth shaft", 45min},
    {"mine 2", "second mine", days(2)},
    {"prestige", "first prestige", days(4)},
    {"prestige repaid", "that mine earns more than before it", days(4)},
    {"mine 5", "fifth mine", days(35), days(14)},
};

std::string spoken(Seconds time) {
    return time < 2h ? fmt::format("{:.1f} min", time / 1min) : fmt::format("{:.1f} days", time / days(1));
}

std::string journalLine(int day, const Player& player) {
    const Mine& best = player.shownMine();
    return fmt::format("| {} | {} | {}X | {} | {} | {}/s | {:.0f} |\n", day, player.mines().size(),
                       best.economy().incomeFactor().toNumber(), best.state.shaftCount(),
                       best.state.haulerLevel, framework::BigNumberUtil::print(BigDecimal(best.income())),
                       player.diary().superCash);
}

bool report(std::string_view title, std::string_view result, std::string_view goal, bool met) {
    fmt::print("| {} | {} | {}{} |\n", title, result, goal, met ? "" : " (missed)");
    return met;
}

// A goal that never happened is missed, and the iterator is read only if the event was found. Both
// bounds are included, so a fifth mine at exactly 14 or 35 days passes.
bool report(const Goal& goal, const Player::Diary& diary) {
    const auto first = diary.firsts.find(goal.event);
    const bool happened = first != diary.firsts.end();
    const std::string from = goal.earliest > 0s ? spoken(goal.earliest) + " to" : "within";
    return report(goal.title, happened ? spoken(first->second) : "never", from + " " + spoken(goal.latest),
                  happened && first->second >= goal.earliest && first->second <= goal.latest);
}

// With no boost on sale the price stays at the largest int, which brings the boosts a day to
// nearly zero and so misses that row.
double cheapestBoost() {
    int price = std::numeric_limits<int>::max();
    for (const auto& goods : config::MetadataManager::instance().metadata().shopGoodsList)
        if (goods.category2() == protocol::PePropCategory2::PC2_BOOST)
            price = std::min(price, goods.pricePropNumber());
    return price;
}

bool playAndReport() {
    Player player;
    player.play(firstSitting);

    std::string journal = journalLine(0, player);
    Player::Diary firstMonth;
    int idleVisits = 0;
    for (int day = 1; day <= daysPlayed; ++day) {
        for (int count = 0; count < visitsADay; ++count) {
            // The absence and the visit fill a third of a day together: 8 h less 10 min is 7 h 50
            // min away.
            player.stayAway(Seconds(days(1)) / visitsADay - visit);
            // Asked after the absence and before the visit can spend anything. Adds 1 or 0, over
            // the 90 visits of the first 30 days.
            idleVisits += day <= month && !player.seesBargain();
            player.play(visit);
        }
        // A copy, because the player's diary goes on changing until day 42.
        if (day == month)
            firstMonth = player.diary();
        if (day < 3 || day % 3 == 0)
            journal += journalLine(day, player);
    }

    fmt::print("| step | simulated player | goal |\n|---|---|---|\n");
    bool met = true;
    // The call stands on the right of &=, which does not short-circuit, so the later rows are
    // printed after a miss too.
    for (const Goal& goal : goals)
        met &= report(goal, player.diary());
    // Super cash a day over the price of a boost: 900 in the month at a price of 30 would make 900
    // / 30 / 30 = 1 a day.
    const double boosts = firstMonth.superCash / month / cheapestBoost();
    const double farthest = player.diary().farthestPurchase;
    met &= report("visits of the first month with nothing worth buying", fmt::to_string(idleVisits), "0",
                  idleVisits == 0);
    met &= report("boosts a day from milestones and prestige", fmt::format("{:.1f}", boosts), "about 1",
                  boosts > 0.75 && boosts < 1.5);
    met &= report("deliveries to the next useful purchase, at most", fmt::format("{:.0f}", farthest),
                  "under 1000", farthest < 1000);

    fmt::print("\n| day | mines | best mine's factor | its shafts | its warehouse level | its income | super "
               "cash earned |\n"
               "|---|---|---|---|---|---|---|\n{}",
               journal);
    return met;
}

} // namespace
} // namespace ruvid::bench

int main(int, char** arguments) {
    using namespace ruvid;
    const auto media = std::filesystem::path(arguments[0]).parent_path() / "media";
    const auto library = platform::readFile(media / "en_US/metadata/tqConfigLibrary_client.bin");
    // Has to come before the play, since cheapestBoost reads its prices from these tables.
    config::MetadataManager::instance().load(library.value());
    const bool met = bench::playAndReport();
    SingletonFactory::clear();
    return met ? 0 : 1;
}
