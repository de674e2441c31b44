/*
 * Holds small helpers for time, chance and sign-in. The duration text takes its words from a
 * source kept as a singleton, which setTextSource must fill before secondToString is used.
 */
#include "framework/text/StringUtils.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/Random.hpp"
#include "platform/data/Crypto.hpp"
#include "platform/device/Settings.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace ruvid::framework {

namespace {

constexpr std::int64_t minute = 60;
constexpr std::int64_t hour = 60 * minute;
constexpr std::int64_t day = 24 * hour;

struct DurationWords {
    StringUtils::TextSource source;
};

} // namespace

PersistentTime StringUtils::getUtcTimes() {
    const auto sinceEpoch = platform::Clock::instance().local().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
}

// Once a unit is reached, the smaller ones follow even when they are zero. 93,784 seconds are 1
// day, 2 hours, 3 minutes and 4 seconds; a maxUnit of 2 stops after the hours. Less than a minute
// gives an empty text with reserverMin.
std::string StringUtils::secondToString(std::int64_t seconds, bool reserverMin, int maxUnit) {
    const TextSource& word = SingletonFactory::get<DurationWords>().source;
    std::string text;
    int units = 0;
    const auto append = [&](std::int64_t count, std::string_view key, std::string_view gap) {
        if (++units <= maxUnit)
            text += fmt::format("{}{}{}", count, word(key), gap);
    };

    if (seconds >= day) {
        // A duration of a day or more shows its days even if the caller allows no unit.
        maxUnit = std::max(maxUnit, 1);
        append(seconds / day, "system.day.@text", " ");
    }
    if (seconds >= hour)
        append(seconds % day / hour, "system.hour1.@text", " ");
    if (seconds >= minute)
        append(seconds % hour / minute, "system.minute.@text", " ");
    if (!reserverMin)
        append(std::max<std::int64_t>(seconds, 0) % minute, "system.second.@text", "");
    return text;
}

void StringUtils::setTextSource(TextSource source) {
    SingletonFactory::get<DurationWords>().source = std::move(source);
}

int StringUtils::randRange(int min, int max) {
    // The one added makes max reachable: from 1 to 6 there are six values.
    return min + platform::Random::instance().below(max - min + 1);
}

std::string StringUtils::md5Uid(std::string_view text) {
    const std::string salted = std::string(text) + platform::Settings::instance().text("signInSalt");
    // The second hash is taken over the hexadecimal text of the first, not its raw bytes. Changing
    // the salt, its place or either step gives the same device another credential.
    return platform::md5Hex(asBytes(platform::md5Hex(asBytes(salted))));
}

} // namespace ruvid::framework
