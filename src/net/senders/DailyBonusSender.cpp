/*
 * Packs the daily sign-in requests into protocol messages for Services; the day number goes out
 * unchecked, and no reply is tracked.
 */
#include "net/senders/DailyBonusSender.hpp"

#include "net/channel/Services.hpp"

namespace ruvid::net::DailyBonusSender {

using namespace protocol;

void send_CsDailyBonusInfo() {
    Services::instance().sendProtobuf(CsDailyBonusInfo{});
}

void send_CsDailyBonusCollect(int dayNumber) {
    Services::instance().sendProtobuf(CsDailyBonusCollect{dayNumber});
}

} // namespace ruvid::net::DailyBonusSender
