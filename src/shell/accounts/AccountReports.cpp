#include "shell/accounts/AccountReports.hpp"

#include "framework/log/Log.hpp"
#include "framework/operations/HTTPOper.hpp"
#include "shell/accounts/AccountRequest.hpp"
#include "shell/accounts/LoginManager.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "ui/tips/TipManager.hpp"

#include <nlohmann/json.hpp>

namespace ruvid::shell {

using framework::HTTPOper;
using Outcome = AccountReply::Outcome;

namespace {

constexpr std::ptrdiff_t reportedLines = 20;

void onStartReported(const AccountReply& reply) {
    switch (reply.outcome()) {
    case Outcome::Ok:
        return Log::log(nullptr, "[Start Report Success]");
    case Outcome::Fail:
        return Log::log(nullptr, "[Start Report Return Error]", reply.loggable());
    case Outcome::Malformed:
        return TipManager::bubble(LocaleManager::getString("system.returnError.@text"));
    case Outcome::IoError:
        return Log::log(nullptr, "[Start Report IOError]");
    case Outcome::SecurityError:
        return Log::log(nullptr, "[Start Report SecurityError]");
    }
}

void onErrorReported(const framework::OperationEvent& event) {
    const AccountReply reply(event.text());
    if (reply.ok())
        return Log::log(nullptr, "[report Error Succeed!]");
    if (reply.outcome() == Outcome::Fail)
        Log::log(nullptr, "[report Error Failed! code:", reply.code(), "]");
    Log::log(nullptr, "[report Error Failed!]");
}

} // namespace

void AccountReports::startReport() {
    const DeviceIdentity& identity = LoginManager::identity();
    Log::log(nullptr, "[device:", identity.device, ",deviceType:", identity.deviceType,
             ",deviceOSVersion:", identity.deviceOSVersion, ",deviceModel:", identity.deviceModel,
             ",deviceVersion:", identity.deviceVersion, "]");
    AccountRequest("starts").ip().f().gameId().device().send(&onStartReported);
}

void AccountReports::reportErrorLog() {
    Log::log(nullptr, "reportErrorLog start");
    const auto& lines = Log::getAllLogs();
    const nlohmann::json last =
        std::vector(lines.end() - std::min(std::ssize(lines), reportedLines), lines.end());
    // A line may quote bytes that are no text.
    toShowOperate("reportErrorLog", last.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void AccountReports::toShowOperate(const std::string& title, const std::string& info) {
    // The text stays out of the log: each report would else quote the last ones, and double in size.
    const auto address = AccountRequest("reportdata")
                             .ip()
                             .f()
                             .gameId()
                             .add("title", title)
                             .addSecret("info", info)
                             .device()
                             .announce();
    if (!address)
        return;
    const auto report = make<HTTPOper>(*address, platform::HttpMethod::Get, HTTPOper::Variables{},
                                       &onErrorReported, &onErrorReported);
    // Its answer is read as the platform's, and one that is longer fails as it would there.
    report->largestAnswer = AccountReply::longestReply;
    report->execute();
}

} // namespace ruvid::shell
