#include "model/save/MineRules.hpp"

#include "config/tables/MetadataManager.hpp"
#include "config/tables/RuvidMetadataManager.hpp"

#include <algorithm>

namespace ruvid::model {

namespace {

/// Every mine has the shafts of this region.
constexpr int shaftTableRegion = 1;

template <typename Number>
using Named = std::pair<std::string_view, const Number*>;

/// The first of these that is below zero.
template <typename Number>
std::optional<std::string_view> firstNegative(std::initializer_list<Named<Number>> numbers) {
    for (const auto& [fault, number] : numbers)
        if (*number < 0)
            return fault;
    return std::nullopt;
}

/// A negative amount is played as it stands: an elevator that holds "-2af", or idle earnings that take cash
/// away. A negative hire count makes the next manager cheaper than the first.
std::optional<std::string_view> negativeAmountOf(const MineInfoVO& mine) {
    if (const auto fault = firstNegative<BigDecimal>({
            {"a negative storageVaule", &mine.storageVaule},
            {"a negative elevatorStorageVaule", &mine.elevatorStorageVaule},
            {"a negative idleCashIps", &mine.idleCashIps},
            {"a negative activeCashIps", &mine.activeCashIps},
            {"a negative notCollectedIdleCash", &mine.notCollectedIdleCash},
        }))
        return fault;
    if (!std::ranges::all_of(mine.ruvidStorageVaules, isPossibleAmount))
        return "a negative amount in ruvidStorageVaules";
    return firstNegative<int>({
        {"a negative mineBuyTimes", &mine.mineBuyTimes},
        {"a negative elevatorBuyTimes", &mine.elevatorBuyTimes},
        {"a negative haulerBuyTimes", &mine.haulerBuyTimes},
        {"a negative adLeftTimeSeconds", &mine.adLeftTimeSeconds},
    });
}

} // namespace

bool isPossibleAmount(const BigDecimal& amount) {
    return amount >= 0;
}

std::optional<std::string_view> whyUnplayable(const MineInfoVO& mine) {
    if (!mine.hasValidLevels())
        return "impossible levels";
    if (const auto fault = negativeAmountOf(mine))
        return fault;
    // Every shaft becomes a row of the mine's view, whose cost grows faster than their number: a list of
    // thousands holds the start for minutes.
    if (config::MetadataManager::instance().isLoaded() &&
        !config::RuvidMetadataManager::instance().getMineShaft(shaftTableRegion, mine.shaftCount()))
        return "more shafts than a mine can have";
    return std::nullopt;
}

std::optional<std::string_view> whyUnplayable(const ManagerVO& manager) {
    return firstNegative<BigDecimal>({{"a negative costValue", &manager.costValue}});
}

std::optional<std::string_view> whyUnplayable(const ItemVO& item) {
    // A used-up item keeps its row with a count of 0. One below would show a boost as held whose use does
    // nothing.
    if (const auto fault = firstNegative<int>({{"a negative count", &item.count}}))
        return fault;
    return firstNegative<std::int64_t>({{"a negative totalTime", &item.totalTime}});
}

} // namespace ruvid::model
