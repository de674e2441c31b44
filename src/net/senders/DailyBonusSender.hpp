#pragma once

/// The requests of the daily sign-in, whose state lives on the game server.
namespace ruvid::net::DailyBonusSender {

/// The answer comes as `ApplicationCMD::DAILY_SIGN`.
void send_CsDailyBonusInfo();

void send_CsDailyBonusCollect(int dayNumber);

} // namespace ruvid::net::DailyBonusSender
