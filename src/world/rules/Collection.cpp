/*
 * Sums what the owned mines other than the current one have earned, and pays or boosts them on
 * demand. start fixes the multiplier and hangs count on a clock; count rebuilds m_earnings and
 * m_total from the mines' state and then emits counted. collect and boostAll change that state and
 * count again, so listeners see the effect without waiting for the clock.
 */
#include "world/rules/Collection.hpp"

#include "model/GameWorldModelLocator.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "model/shop/AdModelLocator.hpp"
#include "model/shop/ItemModelLocator.hpp"
#include "ui/clocks/TimerManager.hpp"
#include "world/rules/Mines.hpp"

namespace ruvid::world {

namespace {

constexpr const char* clockId = "collect_mine";
constexpr Seconds clockLength = 24h;

constexpr std::size_t minesForBoostAll = 5;
constexpr std::chrono::seconds boostLength = 4h;

bool isBoosted(const model::MineState& mine) {
    return AdModelLocator::getSpeedupLeftTime(mine) > 0;
}

} // namespace

void Collection::start() {
    m_multiplier = ItemModelLocator::instance().getSpeedValue(/*isonline=*/false);
    TimerManager::addClock(clockId, clockLength.count())->registCallBack({}, {this, &Collection::count});
}

void Collection::count() {
    AdModelLocator::forgetSpentBoost();
    m_earnings.clear();
    m_total = 0;
    for (const PsCfgMine* row : Mines::owned()) {
        if (Mines::isCurrent(row->id()))
            continue;
        // owned lists only mines that have a state, so the pointer is not null.
        const model::MineState& mine = *Mines::stateOf(row->id());
        const double boost = isBoosted(mine) ? AdModelLocator::boostFactor : 1;
        // Stores the mine's own amount and adds the same value to the total, so the rows agree
        // with the sum. With a boost of 2 and a multiplier of 1.5, a rate of 10 over 60 seconds
        // gives 10 * 60 * 3 = 1800.
        m_total += m_earnings[row->id()] = Mines::idleEarnings(mine, boost * m_multiplier);
    }
    counted.emit();
}

BigDecimal Collection::earnings(int mineId) const {
    const auto entry = m_earnings.find(mineId);
    return entry == m_earnings.end() ? BigDecimal() : entry->second;
}

void Collection::collect() {
    // Paid before the times are reset, because the recount replaces m_total. The current mine was
    // not in that total, so its time stays as it is.
    LoginModelLocator::instance().credit(Currency::Gold, m_total);
    for (auto& [id, record] : GameWorldModelLocator::instance().minefieldData)
        if (!Mines::isCurrent(id))
            record.lastCollectTimeSeconds = StringUtils::getUtcTimes();
    // At once, or a second reward before the next beat would pay the same total again.
    count();
}

bool Collection::canBoostAll() {
    return GameWorldModelLocator::instance().minefieldData.size() == minesForBoostAll;
}

void Collection::boostAll() {
    auto& game = GameWorldModelLocator::instance();
    // A running boost is neither restarted nor lengthened: a mine with an hour left keeps just
    // that hour.
    for (const auto& [id, record] : game.minefieldData)
        if (!isBoosted(*Mines::stateOf(id)))
            game.setAdBoost(id, StringUtils::getUtcTimes(), boostLength.count());
    count();
}

} // namespace ruvid::world
