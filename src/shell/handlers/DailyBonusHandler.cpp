/*
 * Passes the sign-in state on unchanged as a `DAILY_SIGN` event, keeping nothing of it and
 * checking no field.
 */
#include "shell/handlers/DailyBonusHandler.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "framework/events/NResponder.hpp"

namespace ruvid::shell::DailyBonusHandler {

void handleScDailyBonusInfo(const protocol::ScDailyBonusInfo& message) {
    NResponder::dispatch(ApplicationCMD::DAILY_SIGN, message);
}

} // namespace ruvid::shell::DailyBonusHandler
