// The arrow's offset of a tutorial step, "x|y" in the step's parameters: two numbers in the game's own
// reading.

#include "TimeBudget.hpp"
#include "platform/core/Bytes.hpp"
#include "widgets/tutorial/PointStep.hpp"

#include <cmath>
#include <cstdlib>

namespace {

/// The corpus's offsets take at most 0.04 ms in the fuzz build and 0.02 ms in the tests': this is the
/// least budget of any target, far above them.
constexpr std::chrono::milliseconds budget{10};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ruvid::fuzz::TimeBudget held(budget);
    const auto offset = ruvid::widgets::PointStep::parseOffset(ruvid::asText({data, size}));
    // Only finite numbers are read, so no offset can move the arrow to nowhere.
    if (offset && !(std::isfinite(offset->x) && std::isfinite(offset->y)))
        std::abort();
    return 0;
}
