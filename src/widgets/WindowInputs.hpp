#pragma once

// What the windows are opened with that the mine and the world map open. Neither side includes the other.
// The upgrade window and the managers window take the `StationId` of their station.

namespace ruvid::widgets {

/// For `WindowType::WINDOW_INCOME_INCREASE`.
struct IncomeIncreaseData {
    /// Whether it explains the income while playing, or the idle income.
    bool isOnline = true;
};

} // namespace ruvid::widgets

namespace ruvid {
using widgets::IncomeIncreaseData;
}
