#pragma once

#include "platform/core/Time.hpp"

#include <string>

namespace ruvid::support {

/// A date as the clock on the player's wall shows it.
using Date = std::chrono::local_time<Milliseconds>;

/// Clock readings and date patterns for logs and analytics records.
class DateUtils {
public:
    static constexpr std::string_view defaultPattern = "yyyy-MM-dd HH:mm:ss";

    /// The epoch milliseconds less the time zone's lead: the moment whose local fields read as UTC does now.
    static double currentUTCTimeMillis();
    static Date currentUTCDate();

    /// Fills the first run of each of the letters y, M, d, H, m, s and S. Milliseconds are not padded.
    static std::string format(Date date, std::string_view pattern = defaultPattern);
};

} // namespace ruvid::support
