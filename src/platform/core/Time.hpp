#pragma once

#include <chrono>

namespace ruvid {

using namespace std::chrono_literals;

using Microseconds = std::chrono::microseconds;
using Milliseconds = std::chrono::milliseconds;

/// Fractional seconds, as frames and animations count them.
using Seconds = std::chrono::duration<double>;

/// A moment on the wall clock.
using WallTime = std::chrono::sys_time<Milliseconds>;

} // namespace ruvid
