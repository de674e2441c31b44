#include "model/save/MineRules.hpp"

#include "config/tables/MetadataManager.hpp"
#include "config/tables/RuvidMetadataManager.hpp"

#include <algorithm>

namespace ruvid::model {

namespace {

/// Every mine has the shafts of this region.
constexpr int shaftTableRegion = 1;

/// A negative amount is played as it stands: an elevator that holds "-2af", or idle earnings that take
/// cash away.
std::optional<std::string_view> negativeAmountOf(const MineInfoVO& mine) {
    const std::pair<std::string_view, const BigDecimal*> amounts[]{
        {"a negative storageVaule", &mine.storageVaule},
        {"a negative elevatorStorageVaule", &mine.elevatorStorageVaule},
        {"a negative idleCashIps", &mine.idleCashIps},
        {"a negative activeCashIps", &mine.activeCashIps},
        {"a negative notCollectedIdleCash", &mine.notCollectedIdleCash},
    };
    for (const auto& [fault, amount] : amounts)
        if (!isPossibleAmount(*amount))
            return fault;
    if (!std::ranges::all_of(mine.ruvidStorageVaules, isPossibleAmount))
        return "a negative amount in ruvidStorageVaules";
    return std::nullopt;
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

} // namespace ruvid::model
