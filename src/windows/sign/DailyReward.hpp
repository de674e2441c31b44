#pragma once

#include "protocol/messages/DailyBonus.hpp"

#include <optional>
#include <span>

namespace ruvid::protocol {
struct PsCfgProp;
}

namespace ruvid::windows {

/// A sign-in reward that is waiting to be collected.
class DailyReward {
public:
    static constexpr int cycleDays = 14;

    /// The records of the server's answer that belong to the cycle, the first being that of day 1.
    [[nodiscard]] static std::span<const protocol::PsDailyBonusItemInfo>
    cycleOf(const protocol::ScDailyBonusInfo& answer);

    /// None when today's has been collected, is not listed, or is nothing that the game could credit.
    [[nodiscard]] static std::optional<DailyReward> dueBy(const protocol::ScDailyBonusInfo& answer);

    [[nodiscard]] int day() const { return m_day; }

    /// Tells the server, and credits the reward at once: no answer comes.
    void collect() const;

private:
    DailyReward(int day, const protocol::PsCfgProp& item, int amount)
        : m_day(day), m_item(&item), m_amount(amount) {}

    int m_day;
    const protocol::PsCfgProp* m_item;
    int m_amount;
};

} // namespace ruvid::windows
