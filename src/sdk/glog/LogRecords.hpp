#pragma once

#include "support/type/Class.hpp"

#include <limits>
#include <optional>
#include <string>

namespace ruvid::sdk {

/// The kinds of record, by the codes that the log server knows.
enum class LogEventType {
    SIGN_IN = 100,
    SIGN_OUT = 101,
    CHARGE_REQUEST = 200,
    CHARGE_SUCCESS = 201,
    WP_UNLOCK = 300,
    WP_UNLOCK_CD = 301,
    WP_NEW = 302,
    HIRE_DIRECTOR = 400,
};

/// What every analytics record says: what happened, when, and to whom.
struct BaseLog : support::Described<BaseLog> {
    static const support::Class type;
    static constexpr double unset = std::numeric_limits<double>::quiet_NaN();

    using Text = std::optional<std::string>;

    explicit BaseLog(LogEventType eventType) : eventType(eventType) {}

    [[nodiscard]] std::string toString() const;

    LogEventType eventType;
    double id = unset;
    double localTimeMillis = unset; ///< Since the epoch.
    double utcTimeMillis = unset;   ///< See `DateUtils::currentUTCTimeMillis`.
    Text userId;
    Text username;
    double zoneId = unset;
    Text characterId;
    Text nickname;
};

struct SignInLog : support::Described<SignInLog, BaseLog> {
    static const support::Class type;

    SignInLog() : Described(LogEventType::SIGN_IN) {}
};

struct SignOutLog : support::Described<SignOutLog, BaseLog> {
    static const support::Class type;

    SignOutLog() : Described(LogEventType::SIGN_OUT) {}
};

/// The player is about to pay real money.
struct ChargeRequestLog : support::Described<ChargeRequestLog, BaseLog> {
    static const support::Class type;
    static constexpr const char* googlePlay = "GooglePlay";

    ChargeRequestLog() : Described(LogEventType::CHARGE_REQUEST) {}

    Text orderId;
    Text providerId = googlePlay;
    Text providerOrderId;
    Text providerProductId;
    Text currencyType;
    double currencyNumber = unset;        ///< The price.
    double virtualCurrencyAmount = unset; ///< What it buys.
};

} // namespace ruvid::sdk
