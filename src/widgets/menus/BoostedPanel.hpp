#pragma once

#include "widgets/menus/AmountPanel.hpp"

namespace ruvid::widgets {

/// A counter whose income boosts can multiply. While they do, it shows the multiplier and the time left below
/// its plate, and a tap on it opens the breakdown.
class BoostedPanel : public AmountPanel {
public:
    BoostedPanel(std::string_view iconName, bool isOnline);

    /// Without `secondsLeft` the boosts never end.
    void showBoost(double multiplier, std::int64_t secondsLeft);

private:
    void openBreakdown() const;

    bool m_isOnline;
    ui::GLabel* m_rateLabel;
    ui::GLabel* m_timeLabel;
    Image* m_helpIcon;
};

} // namespace ruvid::widgets
