#pragma once

#include "platform/core/Callback.hpp"

#include <cstdint>
#include <string>

namespace ruvid::framework {

/// Whole seconds since 1970 on the clock at the player's wall, time zone included. Every moment that the game
/// stores is one of these.
using PersistentTime = std::int64_t;

/// The persistent clock, the text of a duration, a random whole number and the sign-in credential.
class StringUtils {
public:
    /// Gives the text of a language key.
    using TextSource = Callback<std::string(std::string_view key)>;

    static PersistentTime getUtcTimes();

    /// "1d 2h 3m " in the player's language: from the greatest unit that is not zero down to the minutes, or
    /// without `reserverMin` to the seconds, but no more than `maxUnit` of them.
    static std::string secondToString(std::int64_t seconds, bool reserverMin = true, int maxUnit = 4);

    /// Says where `secondToString` finds its words.
    static void setTextSource(TextSource source);

    /// A whole number from `min` to `max`, both included.
    static int randRange(int min, int max);

    /// The credential with which a device identifier signs in.
    static std::string md5Uid(std::string_view text);
};

} // namespace ruvid::framework

namespace ruvid {
using framework::PersistentTime;
using framework::StringUtils;
} // namespace ruvid
