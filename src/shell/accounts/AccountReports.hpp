#pragma once

#include <string>

namespace ruvid::shell {

/// What the account platform is told without the player's doing. Nothing depends on its answers, and nothing
/// is sent when the server list names no platform.
class AccountReports {
public:
    /// Sent once a start.
    static void startReport();

    /// Sends the last lines of the log, after an uncaught error.
    static void reportErrorLog();

    /// Sends one error report, trying again when the network fails.
    static void toShowOperate(const std::string& title, const std::string& info);
};

} // namespace ruvid::shell
