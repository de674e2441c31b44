/*
 * Works out what one upgrade step would cost and bring a station, then carries it out. The
 * constructor takes a snapshot of level, target, price and bonus, and buy() acts on that snapshot
 * alone, so an offer should be built anew for each purchase.
 */
#include "windows/upgrade/UpgradeOffer.hpp"

#include "config/tables/RuvidMetadataManager.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "model/account/LoginModelLocator.hpp"

namespace ruvid::windows {

namespace {

// Max asks the economy how far the cash reaches. The other steps index the table by their order in
// UpgradeStep and stop at the cap: level 95 plus 10 under a cap of 100 gives 100.
int levelAfter(UpgradeStep step, StationId station, double discount) {
    const auto& world = GameWorldModelLocator::instance();
    if (step == UpgradeStep::Max)
        return world.economy().maxAffordableLevel(station, LoginModelLocator::instance().goldValue, discount);

    constexpr std::array levelsOf{1, 10, 50};
    return std::min(world.stationLevel(station) + levelsOf.at(static_cast<std::size_t>(step)),
                    model::Formulas::levelCap(station.type));
}

} // namespace

UpgradeOffer::UpgradeOffer(StationId station, UpgradeStep step) : station(station) {
    const auto& world = GameWorldModelLocator::instance();
    const auto& tables = config::RuvidMetadataManager::instance();
    const double discount = world.skillFactors(station).discount;

    level = world.stationLevel(station);
    nextLevel = levelAfter(step, station, discount);
    // Taken from the present level, while the bonus below comes from the target's band.
    milestone = tables.getMaxLevel(station.type, level);
    price = world.economy().upgradePrice(station, nextLevel, discount);
    isDiscounted = discount != 1;

    // All kinds of station are paid from the shafts' table.
    if (const auto* band = tables.getWorkerData(WorkerType::RUVID, nextLevel))
        bonus = toDecimal(band->bonusPropNumber);
}

bool UpgradeOffer::buy() const {
    // The charge comes first, so a refusal leaves level and wallet untouched.
    auto& wallet = LoginModelLocator::instance();
    if (!price || !wallet.charge(Currency::Gold, *price, Saved::Later))
        return false;
    GameWorldModelLocator::instance().setStationLevel(station, nextLevel);
    if (earnsBonus())
        wallet.credit(Currency::Money, bonus, Saved::Later);
    return true;
}

} // namespace ruvid::windows
