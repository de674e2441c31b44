#include "engine/StatisticsPanel.hpp"

#include "engine/Display.hpp"
#include "engine/display/Quad.hpp"
#include "engine/text/TextField.hpp"
#include "platform/core/EventLoop.hpp"

#include <fmt/format.h>

namespace ruvid::engine {

namespace {

constexpr Seconds refreshPeriod = 0.5s;
constexpr double padding = 2;
constexpr double valueColumn = 32;
constexpr double panelWidth = 60;

} // namespace

StatisticsPanel::StatisticsPanel() {
    const TextFormat format{.size = 8, .color = 0xFFFFFF};
    auto& plate = add<Quad>(Size(), 0x000000);
    const auto& captions = addAt<TextField>({padding, padding}, "FPS\nDraws\nQuads", format);
    m_values = &addAt<TextField>({valueColumn, padding}, "", format);
    plate.setSize(panelWidth, captions.height() + 2 * padding);
    plate.setAlpha(0.7);

    setName("statistics");
    setTouchable(false);
    showValues(0);
    platform::EventLoop::instance().enterFrame.connect({this, &StatisticsPanel::onFrame});
}

void StatisticsPanel::onFrame(Seconds elapsed) {
    m_counted += elapsed;
    ++m_frames;
    if (m_counted < refreshPeriod)
        return;
    showValues(m_frames / m_counted.count());
    m_counted = {};
    m_frames = 0;
}

void StatisticsPanel::showValues(double framesPerSecond) {
    const FrameStatistics& frame = Display::instance().lastFrame();
    m_values->setText(fmt::format("{:.0f}\n{}\n{}", framesPerSecond, frame.drawCalls, frame.quads));
}

} // namespace ruvid::engine
