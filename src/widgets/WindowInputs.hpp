#pragma once

#include "protocol/tables/Kinds.hpp"

#include <optional>

// What the windows are opened with that the mine and the world map open. Neither side includes the other.

namespace ruvid::widgets {

/// For `WindowType::WINDOW_UPGRADE`.
struct UpgradeData {
    WorkerType type = WorkerType::RUVID;
    int level = 0;

    /// A shaft's number, from 0.
    std::optional<int> index;

    /// The elevator's factor on its price.
    std::optional<double> discount;

    void keepFrom(const UpgradeData& earlier) {
        index = index ? index : earlier.index;
        discount = discount ? discount : earlier.discount;
    }
};

/// For `WindowType::WINDOW_MANAGER`.
struct ManagerWindowData {
    WorkerType type = WorkerType::RUVID;

    /// A shaft's number, from 0; 0 for the other stations.
    int index = 0;
};

/// For `WindowType::WINDOW_INCOME_INCREASE`.
struct IncomeIncreaseData {
    /// Whether it explains the income while playing, or the idle income.
    bool isOnline = true;
};

} // namespace ruvid::widgets

namespace ruvid {
using widgets::IncomeIncreaseData;
using widgets::ManagerWindowData;
using widgets::UpgradeData;
} // namespace ruvid
