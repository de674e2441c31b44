#pragma once

#include <memory>

namespace ruvid::platform {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

/// Owns an object of a C library, which `Release` gives back.
template <typename T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

} // namespace ruvid::platform
