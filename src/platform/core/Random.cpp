#include "platform/core/Random.hpp"

#include <random>

namespace ruvid::platform {

struct Random::Engine : std::mt19937_64 {
    Engine() : std::mt19937_64(std::random_device{}()) {}
};

Random::Random() : m_engine(std::make_unique<Engine>()) {}

Random::~Random() = default;

void Random::seed(std::uint64_t value) {
    m_engine->seed(value);
}

double Random::next() {
    // The top 53 bits fill a double exactly; the library's distributions can round up to 1.
    return static_cast<double>((*m_engine)() >> 11) * 0x1p-53;
}

} // namespace ruvid::platform
