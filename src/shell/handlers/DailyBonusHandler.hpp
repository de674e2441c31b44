#pragma once

#include "protocol/messages/DailyBonus.hpp"

/// Hands the state of the daily sign-in to whoever shows it.
namespace ruvid::shell::DailyBonusHandler {

void handleScDailyBonusInfo(const protocol::ScDailyBonusInfo& message);

} // namespace ruvid::shell::DailyBonusHandler
