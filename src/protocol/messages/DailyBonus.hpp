#pragma once

#include "platform/core/Numbers.hpp"
#include "protocol/codec/Field.hpp"

#include <cmath>
#include <cstdint>

namespace ruvid::protocol {

/// The reward of one day of the cycle.
struct PsDailyBonusItemInfo {
    static constexpr TypeName typeName{"biz", "PsDailyBonusItemInfo"};

    Field<1, "templateId", int> templateId;
    Field<2, "dayNumber", int> dayNumber;
    Field<3, "propId", int> propId;
    Field<4, "propNumber", double> propNumber;

    /// `propNumber`, or 0 where that is not finite or its whole part does not fit 32 bits: such an amount
    /// pays nothing.
    [[nodiscard]] double payableNumber() const {
        const double whole = std::trunc(propNumber());
        return std::isfinite(whole) && whole >= INT32_MIN && whole <= INT32_MAX ? propNumber() : 0;
    }

    /// The whole amount to credit, whatever the server put into `propNumber`.
    [[nodiscard]] int amount() const { return toInt32(payableNumber()); }
};

/// Asks how the cycle of sign-in rewards stands.
struct CsDailyBonusInfo {
    static constexpr TypeName typeName{"biz", "CsDailyBonusInfo"};
};

struct ScDailyBonusInfo {
    static constexpr TypeName typeName{"biz", "ScDailyBonusInfo"};

    Repeated<1, "itemList", PsDailyBonusItemInfo> itemList;
    Field<2, "dayNumber", int> dayNumber;   ///< Today, counted from 1.
    Field<3, "statusCode", int> statusCode; ///< Not 0 while today's reward can be collected.
};

/// Tells that a day's reward was collected.
struct CsDailyBonusCollect {
    static constexpr TypeName typeName{"biz", "CsDailyBonusCollect"};

    Field<1, "dayNumber", int> dayNumber;
};

/// Has no id in the mapping, so it never arrives.
struct ScDailyBonusCollect {
    static constexpr TypeName typeName{"biz", "ScDailyBonusCollect"};
};

} // namespace ruvid::protocol
