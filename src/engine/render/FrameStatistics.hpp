#pragma once

namespace ruvid::engine {

/// What it took to draw a frame.
struct FrameStatistics {
    int drawCalls = 0;
    int quads = 0;
};

} // namespace ruvid::engine
