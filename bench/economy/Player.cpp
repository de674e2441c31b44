/*
 * Plays the economy in simulated time: each round shops first, then works for as long as the
 * purchases took. Shopping takes the first affordable wish, else upgrades unless a wish is being
 * saved up for, else a milestone. Wishes and steps refer to mines inside the player's own list, so
 * they are rebuilt for each decision and dropped once one is bought.
 */
#include "Player.hpp"

#include "config/tables/MetadataManager.hpp"
#include "config/tables/RuvidMetadataManager.hpp"
#include "platform/core/Numbers.hpp"

#include <algorithm>

namespace ruvid::bench {

namespace {

using protocol::toDecimal;

// A round without a purchase takes this long too, or the clock would stand still.
constexpr Seconds purchaseTime = 5s;

/// The share of its income that a mine makes while a station has to be tapped.
constexpr double tappingShare = 0.6;

// The small step measures how soon a mine pays back; the big ones are then tried from the largest
// down.
constexpr double smallStep = 1.05;
constexpr double bigSteps[] = {1e6, 1e3, 30, 5, 2, 1.3};

/// A day of three short visits earns as much as this much active play.
constexpr Seconds dayOfIncome = 10'000s;
constexpr Seconds longestPayback = 3 * dayOfIncome;

/// A new or reset mine needs cash left over to be built up with.
constexpr double rebuildingMargin = 2;

/// A milestone is bought for its super cash once it costs no more than this share of the wallet.
constexpr double smallChange = 0.01;

const config::RuvidMetadataManager& tables() {
    return config::RuvidMetadataManager::instance();
}

} // namespace

// The list starts with one mine and never shrinks, so there is a best one. The reference holds
// only until a mine is added.
const Mine& Player::shownMine() const {
    return *std::ranges::max_element(m_mines, {}, &Mine::income);
}

void Player::play(Seconds duration) {
    // Three upgrades take 15 seconds of work, cut short where the play ends.
    for (const Seconds end = m_now + duration; m_now < end;)
        work(std::min(std::max(shop(), 1) * purchaseTime, end - m_now));

    if (const auto step = bestStep()) {
        const double deliveries = step->second.price.toNumber() / shownMine().delivery();
        m_diary.farthestPurchase = std::max(m_diary.farthestPurchase, deliveries);
    }
    // The other mines are credited once at the end, so their cash cannot be spent during this
    // play.
    for (const Mine& mine : m_mines)
        if (&mine != &shownMine())
            m_cash += mine.economy().getDPI() * duration.count();
}

void Player::stayAway(Seconds duration) {
    m_now += duration;
    for (const Mine& mine : m_mines)
        m_cash += mine.economy().getDPI() * duration.count();
}

// Income gathers as undelivered cash and reaches the wallet in whole loads: with 100 gathered and
// loads of 40, two are paid in and 20 wait for the next call.
void Player::work(Seconds duration) {
    const Mine& mine = shownMine();
    m_now += duration;
    m_undelivered += mine.income() * (mine.unmanagedStation() ? tappingShare : 1) * duration.count();

    // Load by load, since the wallet drops what lies below its fourth digit.
    const double load = mine.delivery();
    while (m_undelivered >= load) {
        m_undelivered -= load;
        m_cash += load;
    }
    if (m_incomeBeforePrestige > 0 && m_mines.front().income() > m_incomeBeforePrestige)
        note("prestige repaid");
}

// Applies the tests by which shopping buys wishes and upgrades, but spends nothing.
bool Player::seesBargain() {
    const auto step = bestStep();
    return (step && step->second.price <= m_cash && step->second.payback() <= longestPayback.count()) ||
           std::ranges::any_of(wishes(),
                               [&](const Wish& wish) { return wish.price * wish.margin <= m_cash; });
}

int Player::shop() {
    double income = 0;
    for (const Mine& mine : m_mines)
        income += mine.income();

    bool saving = false;
    // The order of the wishes is their priority. Only one is bought per call, because buying can
    // change the mines that the others refer to.
    for (const Wish& wish : wishes()) {
        const BigDecimal needed = wish.price * wish.margin;
        if (needed <= m_cash) {
            // The margin must be in the wallet but is not spent: at a margin of 2, a price of 100
            // needs 200 and leaves at least 100.
            m_cash -= wish.price;
            wish.buy();
            return 1;
        }
        // At an income of 10 and a patience of 30 seconds, a wish that needs up to 300 holds back
        // the upgrades. A dearer one does not.
        saving = saving || needed <= income * wish.patience.count();
    }
    const int upgrades = saving ? 0 : buyUpgrades();
    return upgrades > 0 ? upgrades : buyMilestone();
}

std::optional<std::pair<Mine*, Plan>> Player::bestStep() {
    std::optional<std::pair<Mine*, Plan>> best;
    for (Mine& mine : m_mines)
        if (const auto plan = mine.plan(smallStep);
            plan && (!best || plan->payback() < best->second.payback()))
            best = {&mine, *plan};
    return best;
}

int Player::buyUpgrades() {
    auto step = bestStep();
    if (!step || step->second.price > m_cash || step->second.payback() > longestPayback.count())
        return 0;

    auto& [mine, plan] = *step;
    for (const double growth : bigSteps) {
        // With three mines, a bigger step may cost a third of the cash at the most, which leaves
        // something for the others.
        if (const auto bigger = mine->plan(growth); bigger && bigger->price * m_mines.size() <= m_cash) {
            plan = *bigger;
            break;
        }
    }
    for (const Upgrade& each : plan.upgrades)
        upgrade(*mine, each);
    return static_cast<int>(plan.upgrades.size());
}

// Buys at most one milestone per call, even while saving, since its price hardly dents the wallet:
// 50 passes with 5,000 in cash.
int Player::buyMilestone() {
    for (Mine& mine : m_mines) {
        for (const StationId station : mine.stations()) {
            const int level = mine.state.stationLevel(station);
            const int milestone = tables().getMaxLevel(station.type, level);
            if (milestone > level &&
                mine.economy().upgradePrice(station, milestone).value() <= m_cash * smallChange) {
                upgrade(mine, {station, milestone});
                return 1;
            }
        }
    }
    return 0;
}

// The milestone and the price both depend on the present level, so the new level is set last.
void Player::upgrade(Mine& mine, Upgrade upgrade) {
    const auto [station, level] = upgrade;
    if (level >= tables().getMaxLevel(station.type, mine.state.stationLevel(station)))
        m_diary.superCash +=
            toDecimal(tables().getWorkerData(WorkerType::RUVID, level)->bonusPropNumber).toNumber();
    m_cash -= mine.economy().upgradePrice(station, level).value();
    mine.state.setStationLevel(station, level);
}

std::vector<Player::Wish> Player::wishes() {
    std::vector<Wish> wishes;
    const auto consider = [&](std::optional<Wish> wish) {
        if (wish)
            wishes.push_back(std::move(*wish));
    };
    consider(mineWish());
    for (Mine& mine : m_mines) {
        consider(prestigeWish(mine));
        // A new shaft is wished for only once every station of the mine has a manager.
        consider(mine.unmanagedStation() ? managerWish(mine) : shaftWish(mine));
    }
    return wishes;
}

// The mine must have an unmanaged station. The price comes from the hires so far for that type of
// station, and the raised count then serves as the manager's id.
std::optional<Player::Wish> Player::managerWish(Mine& mine) {
    const StationId station = mine.unmanagedStation().value();
    const auto hire = [this, &mine, station] {
        mine.state.setManagerId(station, ++mine.state.hireCount(station.type));
        note("manager");
        if (!mine.unmanagedStation())
            note("all managed");
    };
    return Wish{.price = model::Formulas::buyManagerCost(mine.state.hireCount(station.type)),
                .patience = 30s,
                .buy = hire};
}

// A shaft that needs unlocking takes two purchases. An unlock time of 0 means that the first is
// still due; paid at 1,000 seconds with a wait of 600, it sets 1,600, and until then there is no
// wish.
std::optional<Player::Wish> Player::shaftWish(Mine& mine) {
    const auto* row = tables().getMineShaft(1, mine.state.shaftCount() + 1);
    if (!row || m_now.count() < mine.state.mineUnlockTime)
        return std::nullopt;

    if (row->unlockPropId() != 0 && mine.state.mineUnlockTime == 0) {
        const auto unlock = [this, &mine, row] {
            mine.state.mineUnlockTime = toInt32(m_now.count()) + row->unlockTimeSeconds();
        };
        return Wish{.price = toDecimal(row->unlockPropNumber), .patience = 30s, .buy = unlock};
    }
    const auto open = [this, &mine] {
        mine.state.ruvidLevels.push_back(1);
        // Cleared so that the next shaft has to be unlocked in its turn.
        mine.state.mineUnlockTime = 0;
        note(fmt::format("shaft {}", mine.state.shaftCount()));
    };
    return Wish{.price = toDecimal(row->newPropNumber), .patience = 60s, .buy = open};
}

std::optional<Player::Wish> Player::prestigeWish(Mine& mine) {
    const auto* row = tables().getMinePrestige(mine.id, mine.state.level + 1);
    if (!row)
        return std::nullopt;
    const auto reset = [this, &mine, row] {
        // Taken before the reset wipes the mine, and only for the first prestige, as the mark that
        // later income has to pass.
        if (!m_diary.firsts.contains("prestige"))
            m_incomeBeforePrestige = mine.income();
        note("prestige");
        // Everything but the new level falls back to its defaults, station levels and managers
        // included.
        mine.state = {.level = row->level()};
        m_diary.superCash += toDecimal(row->bonusPropNumber).toNumber();
    };
    return Wish{toDecimal(row->unlockPropNumber), rebuildingMargin, dayOfIncome / 2, reset};
}

std::optional<Player::Wish> Player::mineWish() {
    const auto& rows = config::MetadataManager::instance().metadata().mineList;
    if (m_mines.size() == rows.size())
        return std::nullopt;
    // Mines open in the order of the table, so the number owned is the index of the next row.
    const auto& row = rows[m_mines.size()];
    const auto open = [this, &row] {
        // Growing the list may move the mines, after which earlier references and pointers to them
        // no longer hold.
        m_mines.push_back({.id = row.id()});
        note(fmt::format("mine {}", m_mines.size()));
    };
    return Wish{toDecimal(row.unlockPropNumber), rebuildingMargin, dayOfIncome / 2, open};
}

} // namespace ruvid::bench
