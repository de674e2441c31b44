#pragma once

#include "model/account/LoginModelLocator.hpp"

#include <iosfwd>

namespace ruvid::test {

/// All that the player owns, in a form that can be compared and sent to another process. Ore and the time of
/// day are left out, so it changes only when something is bought or earned.
struct Holdings {
    /// Of the running game, saved or not.
    [[nodiscard]] static Holdings live();

    /// Of the save in that storage directory. No game may be running, and the process must be restarted
    /// afterwards.
    [[nodiscard]] static Holdings savedIn(const std::filesystem::path& storage);

    bool operator==(const Holdings&) const = default;

    [[nodiscard]] double balance(Currency currency) const {
        return currency == Currency::Gold ? cash : superCash;
    }

    double cash = 0;
    double superCash = 0;

    /// The mines with their levels, the managers and the bag, as one line.
    std::string goods;
};

std::ostream& operator<<(std::ostream& out, const Holdings& holdings);
std::istream& operator>>(std::istream& in, Holdings& holdings);

} // namespace ruvid::test
