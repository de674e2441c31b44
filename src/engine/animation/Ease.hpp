#pragma once

namespace ruvid::engine {

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, CubicOut, BackOut };

/// How far along its way a tween is, `time` going from 0 to 1.
constexpr double eased(Ease ease, double time) {
    constexpr double overshoot = 1.70158;
    const double left = 1 - time;
    switch (ease) {
    case Ease::Linear:
        return time;
    case Ease::QuadIn:
        return time * time;
    case Ease::QuadOut:
        return 1 - left * left;
    case Ease::QuadInOut:
        return time < 0.5 ? 2 * time * time : 1 - 2 * left * left;
    case Ease::CubicOut:
        return 1 - left * left * left;
    case Ease::BackOut:
        return 1 - left * left * ((overshoot + 1) * left - overshoot);
    }
    return time;
}

} // namespace ruvid::engine

namespace ruvid {
using engine::Ease;
}
