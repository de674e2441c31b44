#pragma once

#include "engine/display/Stage.hpp"
#include "engine/render/FrameStatistics.hpp"
#include "platform/core/SingletonFactory.hpp"

namespace ruvid::platform {
class Bitmap;
}

namespace ruvid::engine {

class QuadBatch;
class TouchProcessor;

/// The two display trees, which it draws into the window once a frame and hands the player's touches.
/// The game lives on `stage`; `nativeStage` lies above it, for the boot view, the console and the like.
///
/// Nothing is drawn until the `platform::AppWindow` is opened, nor while it cannot be seen.
class Display : public Singleton<Display> {
public:
    Display();
    ~Display() override;

    [[nodiscard]] Stage& stage() const { return *m_stage; }
    [[nodiscard]] Stage& nativeStage() const { return *m_nativeStage; }

    /// A stopped display draws nothing and holds the animation clock. It runs from the start.
    void start();
    void stop();
    [[nodiscard]] bool isStarted() const { return m_started; }

    /// With drawing off all else goes on, as behind a minimised window.
    void setDrawing(bool drawing) { m_drawing = drawing; }

    /// Draws a frame into the open window, whether or not drawing is on, and gives its pixels.
    [[nodiscard]] platform::Bitmap capture();

    [[nodiscard]] const FrameStatistics& lastFrame() const { return m_lastFrame; }

    /// A panel in the top left corner with the frame rate, the draw calls and the quads.
    void showStatistics(double scale = 1);
    void hideStatistics();

    /// Keeps an object alive to the end of the loop's turn.
    void releaseLater(std::shared_ptr<DisplayObject> object);

private:
    void onRender();
    void onScreenResized();
    void drawFrame();
    void release();

    std::shared_ptr<Stage> m_stage;
    std::shared_ptr<Stage> m_nativeStage;
    std::shared_ptr<DisplayObject> m_statistics;
    std::unique_ptr<TouchProcessor> m_touches;
    std::unique_ptr<QuadBatch> m_batch;
    Sprite::Children m_removed;
    FrameStatistics m_lastFrame;
    bool m_started = true;
    bool m_drawing = true;
};

} // namespace ruvid::engine
