#pragma once

namespace ruvid::engine {

/// What it took to draw a frame.
struct FrameStatistics {
    int drawCalls = 0;
    int quads = 0;

    /// The draws left out because a page of theirs is still coming back to the GPU; a frame with any is not
    /// shown.
    int drawsLeftOut = 0;
};

} // namespace ruvid::engine
