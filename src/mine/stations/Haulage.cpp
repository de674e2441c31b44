/*
 * Works out how long ore takes to handle: 100 at 50 a second with a factor of 2 gives 1000 ms.
 */
#include "mine/stations/Haulage.hpp"

#include "model/economy/Formulas.hpp"

namespace ruvid::mine {

Milliseconds Haulage::handlingTime(const BigDecimal& ore, double factor) const {
    const BigDecimal orePerSecond = model::Formulas::loadingSpeed(capacity);
    // Avoids a division by zero.
    if (orePerSecond.isZero())
        return 0ms;
    return std::chrono::round<Milliseconds>(Seconds((ore / orePerSecond).toNumber() / factor));
}

} // namespace ruvid::mine
