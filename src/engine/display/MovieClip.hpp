#pragma once

#include "engine/animation/AnimationClock.hpp"
#include "engine/display/Image.hpp"

namespace ruvid::engine {

/// An image that runs through frames, in the size of the first. It plays and loops from the start, and
/// advances on the animation clock only while it is on a stage.
class MovieClip : public Image, private Animated {
public:
    /// Without frames it shows nothing.
    explicit MovieClip(std::vector<TexturePtr> frames, double fps = 12);

    /// Goes on from the current frame, or starts again when the clip has run out.
    void play();
    void pause();

    /// Pauses and goes back to the first frame.
    void stop();

    [[nodiscard]] bool isPlaying() const { return m_playing; }

    [[nodiscard]] bool loops() const { return m_loop; }
    void setLoop(bool loop) { m_loop = loop; }

    [[nodiscard]] double fps() const { return m_fps; }
    void setFps(double fps) { m_fps = std::max(fps, 0.0); }

    [[nodiscard]] int numFrames() const { return static_cast<int>(m_frames.size()); }
    [[nodiscard]] int currentFrame() const { return m_frame; }
    void setCurrentFrame(int frame);

    /// At the end of the last frame, each time round.
    Signal<> completed;

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void advance(Seconds elapsed) override;
    void showFrame(int frame);

    std::vector<TexturePtr> m_frames;
    double m_fps;
    double m_playhead = 0; ///< In frames.
    int m_frame = 0;
    bool m_playing = true;
    bool m_loop = true;
};

} // namespace ruvid::engine

namespace ruvid {
using engine::MovieClip;
}
