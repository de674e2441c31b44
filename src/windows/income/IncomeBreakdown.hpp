#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace ruvid::windows {

/// What the multiplier of the income while playing, or of the idle income, is made of at this moment.
struct IncomeBreakdown {
    struct Boost {
        double multiply = 1;
        /// Above 0; none for a boost without an end.
        std::optional<std::int64_t> secondsLeft;
    };

    explicit IncomeBreakdown(bool isOnline);

    /// The items add up, and count as 1 when there are none.
    [[nodiscard]] double itemsTotal() const;

    /// The ad boost multiplies their sum.
    [[nodiscard]] double total() const { return itemsTotal() * (ad ? ad->multiply : 1); }

    /// In the order of the bag.
    std::vector<Boost> items;
    std::optional<Boost> ad;
};

} // namespace ruvid::windows
