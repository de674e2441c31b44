#pragma once

#include "widgets/parts/CountDown.hpp"
#include "widgets/parts/DialogParts.hpp"

namespace ruvid::windows {

/// One line of the sum that explains the income multiplier, as "+ 5x boost". A boost's line also shows the
/// time that it has left.
class IncomeIncreaseItem : public Sprite {
public:
    static constexpr double rowHeight = 50;

    /// Where its two columns lie, for the headings.
    static constexpr Rect contentArea{96, 0, 460, rowHeight};
    static constexpr Rect timeArea{560, 0, 278, rowHeight};

    IncomeIncreaseItem(std::string_view sign, double multiply, std::string_view wordKey,
                       Color color = ColorUtil::WHITE);

    /// At 0 it sends `INCOMEINCREASE_REFRESH`.
    void countDown(const std::string& clockId, std::int64_t seconds);
    void showEndless();

protected:
    void onRemovedFromStage() override { m_countDown.stop(); }

private:
    void showTimeLeft(std::int64_t seconds);

    GLabel* m_time;
    CountDown m_countDown;
};

} // namespace ruvid::windows
