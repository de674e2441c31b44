#pragma once

#include "engine/display/Sprite.hpp"

namespace ruvid::engine {

class TextField;

/// Shows the frame rate, and the draw calls and quads of the last frame, twice a second.
class StatisticsPanel : public Sprite {
public:
    StatisticsPanel();

private:
    void onFrame(Seconds elapsed);
    void showValues(double framesPerSecond);

    TextField* m_values = nullptr;
    Seconds m_counted{};
    int m_frames = 0;
};

} // namespace ruvid::engine
