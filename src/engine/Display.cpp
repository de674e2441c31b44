#include "engine/Display.hpp"

#include "engine/StatisticsPanel.hpp"
#include "engine/animation/AnimationClock.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/QuadBatch.hpp"
#include "engine/touch/TouchProcessor.hpp"
#include "platform/core/EventLoop.hpp"
#include "platform/graphics/AppWindow.hpp"

#include <utility>

namespace ruvid::engine {

using platform::AppWindow;
using platform::EventLoop;

Display::Display()
    : m_stage(make<Stage>(AppWindow::instance().screenSize())),
      m_nativeStage(make<Stage>(AppWindow::instance().screenSize())),
      m_touches(std::make_unique<TouchProcessor>(*m_stage, *m_nativeStage)) {
    AnimationClock::instance();
    AppWindow::instance().screenResized.connect({this, &Display::onScreenResized});
    EventLoop::instance().render.connect({this, &Display::onRender});
}

Display::~Display() = default;

void Display::start() {
    m_started = true;
    AnimationClock::instance().setRunning(true);
}

void Display::stop() {
    m_started = false;
    AnimationClock::instance().setRunning(false);
    m_touches->cancelAll();
}

Bitmap Display::capture() {
    drawFrame();
    return AppWindow::instance().gpu().readPixels();
}

void Display::showStatistics(double scale) {
    if (!m_statistics)
        m_statistics = make<StatisticsPanel>();
    m_statistics->setScale(scale);
    m_nativeStage->addChild(m_statistics);
}

void Display::hideStatistics() {
    if (const auto panel = std::exchange(m_statistics, nullptr))
        panel->removeFromParent();
}

void Display::releaseLater(std::shared_ptr<DisplayObject> object) {
    if (m_removed.empty())
        EventLoop::instance().atEndOfTurn({this, &Display::release});
    m_removed.push_back(std::move(object));
}

void Display::release() {
    // A dying object may remove others.
    const Sprite::Children dying = std::exchange(m_removed, {});
}

void Display::onRender() {
    AppWindow& window = AppWindow::instance();
    if (!m_started || !m_drawing || !window.isVisible())
        return;
    drawFrame();
    // The screen keeps what it showed until the pages that the graphics context lost are whole again.
    if (m_lastFrame.drawsLeftOut == 0)
        window.present();
}

void Display::onScreenResized() {
    const Size size = AppWindow::instance().screenSize();
    for (Stage* stage : {m_nativeStage.get(), m_stage.get()}) {
        stage->setStageSize(size);
        stage->setViewport(Rect(size));
        stage->resized.emit();
    }
}

void Display::drawFrame() {
    AppWindow& window = AppWindow::instance();
    const Rect area = window.screenArea();
    const Matrix screenToPixels = Matrix::mapping(Rect(window.screenSize()), area);

    if (!m_batch)
        m_batch = std::make_unique<QuadBatch>();
    window.gpu().beginFrame(window.pixelSize());
    m_batch->begin(window.gpu());
    for (Stage* stage : {m_stage.get(), m_nativeStage.get()}) {
        const Rect clip = screenToPixels.apply(stage->viewport()).intersection(area);
        Painter(*m_batch, screenToPixels * stage->toScreen(), clip).drawChild(*stage);
    }
    m_lastFrame = m_batch->finish();
}

} // namespace ruvid::engine
