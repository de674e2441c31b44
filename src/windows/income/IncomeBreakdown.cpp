/*
 * Takes a snapshot of the boosts behind an income multiplier: the bag's items with their remaining
 * seconds, and the ad boost if one is running. The times are worked out once in the constructor,
 * so a later moment needs a new object.
 */
#include "windows/income/IncomeBreakdown.hpp"

#include "config/tables/RuvidMetadataManager.hpp"
#include "framework/number/NumberText.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "model/shop/AdModelLocator.hpp"
#include "model/shop/ItemModelLocator.hpp"

namespace ruvid::windows {

IncomeBreakdown::IncomeBreakdown(bool isOnline) {
    auto& bag = ItemModelLocator::instance();
    // Only this call receives isOnline, and its result is dropped; it must stay ahead of the loop
    // for the list to reflect the chosen kind of income.
    bag.getSpeedValue(isOnline);

    for (const model::ItemVO& entry : bag.speedItems()) {
        const auto& item = *config::RuvidMetadataManager::instance().getItemById(entry.templateID);
        const double multiply = parseInt(item.funcParam2());
        // A boost of 600 seconds begun at 1000 has 100 left at 1500.
        const std::int64_t secondsLeft = entry.startUseTime + entry.totalTime - StringUtils::getUtcTimes();
        // The bag still counts a timed boost in the second in which it ends.
        if (secondsLeft > 0)
            items.push_back({multiply, secondsLeft});
        else if (ItemModelLocator::scopeOf(item) != model::BoostScope::Timed)
            items.push_back({multiply, std::nullopt});
    }

    if (const auto secondsLeft = AdModelLocator::getSpeedupLeftTime(GameWorldModelLocator::instance()))
        ad = {AdModelLocator::boostFactor, secondsLeft};
}

double IncomeBreakdown::itemsTotal() const {
    double sum = 0;
    for (const Boost& boost : items)
        sum += boost.multiply;
    // Items of 2 and 3 give 5, which an ad factor of 2 turns into a total of 10.
    return sum == 0 ? 1 : sum;
}

} // namespace ruvid::windows
