// The arrow's offset of a tutorial step, "x|y" in the step's parameters: two numbers in the game's own
// reading.

#include "platform/core/Bytes.hpp"
#include "widgets/tutorial/PointStep.hpp"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto offset = ruvid::widgets::PointStep::parseOffset(ruvid::asText({data, size}));
    // Only finite numbers are read, so no offset can move the arrow to nowhere.
    if (offset && !(std::isfinite(offset->x) && std::isfinite(offset->y)))
        std::abort();
    return 0;
}
