#pragma once

#include "framework/number/BigDecimal.hpp"
#include "platform/core/Signal.hpp"

#include <map>

namespace ruvid::world {

/// The tally of what all owned mines have earned since they were last collected, kept up once a second, and
/// the two rewards that act on all mines at once. The current mine counts as nothing: it pays by itself.
class Collection : public Owner {
public:
    /// Takes the offline multiplier as it is now, and counts with it from here on.
    void start();

    /// As last counted.
    [[nodiscard]] BigDecimal earnings(int mineId) const;
    [[nodiscard]] const BigDecimal& total() const { return m_total; }

    /// Pays the total as last counted, and lets the mines start again from nothing.
    void collect();

    /// Only the owner of all five mines may.
    [[nodiscard]] static bool canBoostAll();

    /// Gives four hours of double income to every mine whose boost is not running.
    void boostAll();

    Signal<> counted;

private:
    void count();

    std::map<int, BigDecimal> m_earnings;
    BigDecimal m_total;
    double m_multiplier = 1;
};

} // namespace ruvid::world
