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

    /// A step of a load, in the codes of `ReportType`. Only a build for a web portal has someone to tell.
    static void webLoadingReport(std::string_view /*lpid*/, std::string_view /*stepid*/,
                                 std::string_view /*info*/ = "ext") {}
};

} // namespace ruvid::shell
