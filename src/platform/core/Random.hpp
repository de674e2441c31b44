#pragma once

#include "platform/core/SingletonFactory.hpp"

#include <cstdint>

namespace ruvid::platform {

/// The only source of chance in play. Secrets must not come from it, since a seed repeats it.
class Random : public Singleton<Random> {
public:
    Random();
    ~Random() override;

    void seed(std::uint64_t value);

    /// From 0 up to, but not including, 1.
    double next();

    /// From `low` up to, but not including, `high`.
    double between(double low, double high) { return low + next() * (high - low); }

    /// A whole number from 0 to `count` - 1.
    int below(int count) { return static_cast<int>(next() * count); }

private:
    struct Engine;
    std::unique_ptr<Engine> m_engine;
};

} // namespace ruvid::platform
