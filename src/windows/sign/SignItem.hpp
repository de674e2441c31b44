#pragma once

#include "engine/display/Sprite.hpp"

namespace ruvid::protocol {
struct PsDailyBonusItemInfo;
}

namespace ruvid::ui {
class GIcon;
class GLabel;
} // namespace ruvid::ui

namespace ruvid::windows {

/// One day of the sign-in calendar with its reward: ticked off when it is past, framed when it is today.
/// The last day of a week is twice as wide.
class SignItem : public Sprite {
public:
    static constexpr int weekDays = 7;
    static constexpr Size narrowSize{228, 270};
    static constexpr double gap = 8;

    /// Counted from 1.
    explicit SignItem(int day);

    void setData(const protocol::PsDailyBonusItemInfo& data, int dayNum);

private:
    [[nodiscard]] bool isSpecial() const { return m_day % weekDays == 0; }
    [[nodiscard]] Size tileSize() const;

    void addFace();
    void addAmount();
    void addMarks();
    void showAmount(std::string_view amount);

    int m_day;
    ui::GIcon* m_picture = nullptr;
    ui::GIcon* m_amountIcon = nullptr;
    ui::GLabel* m_amount = nullptr;
    DisplayObject* m_todayFrame = nullptr;
    Sprite* m_pastMark = nullptr;
};

} // namespace ruvid::windows
