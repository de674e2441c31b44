/*
 * Computes the figures that describe a station at a given level, in the order in which they are to
 * be listed. It reads the worker data for the level, the skill factors and the economy, prepares
 * one small function per kind of figure, and then picks and orders these by worker type. FigureRow
 * displays the results.
 */
#include "windows/upgrade/StationFigures.hpp"

#include "config/tables/RuvidMetadataManager.hpp"
#include "model/GameWorldModelLocator.hpp"

namespace ruvid::windows {

// For one worker type the number and order of figures do not depend on the level, so the lists for
// two levels can be paired by index. The exception is a level without worker data, which gives an
// empty list.
std::vector<StationFigure> stationFigures(StationId station, int level) {
    using enum StationFigure::Unit;
    using Key = std::string_view;

    const auto* band = config::RuvidMetadataManager::instance().getWorkerData(station.type, level);
    if (!band)
        return {};
    const auto& world = GameWorldModelLocator::instance();
    const model::SkillFactors skill = world.skillFactors(station);
    // A factor of 1 means that the skill changes nothing. These flags become isBoosted, which
    // FigureRow shows in green.
    const bool movesFaster = skill.moveSpeed != 1;
    const bool loadsFaster = skill.loadingSpeed != 1;
    const bool carriesMore = skill.capacity != 1;
    // Already contains the capacity factor, so load must not apply it again. A trip value of 100
    // with capacity 2 gives 200.
    const BigDecimal tripLoad = world.economy().tripValue(station, level) * skill.capacity;

    // throughput receives the skill factors itself, so nothing is multiplied here, and any one of
    // the three boosts marks the total.
    const auto total = [&](Key key) -> StationFigure {
        return {key, "upgrade_info_icon00", CashPerSecond, world.economy().throughput(station, level, skill),
                movesFaster || loadsFaster || carriesMore};
    };
    // No skill factor enters the number of workers, so no boost is passed.
    const auto crew = [&](Key key) -> StationFigure {
        return {key, "upgrade_info_icon01", Count, band->workers()};
    };
    const auto load = [&](Key key) -> StationFigure {
        return {key, "upgrade_info_icon02", Cash, tripLoad, carriesMore};
    };
    const auto loading = [&](Key key) -> StationFigure {
        return {key, "upgrade_info_icon03", CashPerSecond,
                model::Formulas::loadingSpeed(tripLoad * skill.loadingSpeed), loadsFaster};
    };
    // The icon is a parameter because the elevator shows its speed with a different one.
    const auto speed = [&](Key key, std::string_view icon = "upgrade_info_icon04") -> StationFigure {
        return {key, icon, Count, BigDecimal(band->walkingSpeed()) * skill.moveSpeed, movesFaster};
    };

    if (station.type == WorkerType::RUVID)
        return {total("UpgradeWindow.Ruvid_0.@text"), crew("UpgradeWindow.Ruvid_1.@text"),
                speed("UpgradeWindow.Ruvid_2.@text"), loading("UpgradeWindow.Ruvid_3.@text"),
                load("UpgradeWindow.Ruvid_4.@text")};
    if (station.type == WorkerType::ELEVATORER)
        return {total("UpgradeWindow.Elevatorer_0.@text"), load("UpgradeWindow.Elevatorer_1.@text"),
                speed("UpgradeWindow.Elevatorer_2.@text", "upgrade_info_icon13"),
                loading("UpgradeWindow.Elevatorer_3.@text")};
    // Serves every worker type that the two tests above did not match.
    return {total("UpgradeWindow.Hauler_0.@text"), crew("UpgradeWindow.Hauler_1.@text"),
            load("UpgradeWindow.Hauler_2.@text"), loading("UpgradeWindow.Hauler_3.@text"),
            speed("UpgradeWindow.Hauler_4.@text")};
}

} // namespace ruvid::windows
