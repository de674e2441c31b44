/*
 * Moves a fractional playhead by elapsed time times frame rate and shows the frame of its whole
 * part. `m_playing` outlasts a removal from the stage, so the clip resumes when it is added again.
 */
#include "engine/display/MovieClip.hpp"

namespace ruvid::engine {

MovieClip::MovieClip(std::vector<TexturePtr> frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), m_frames(std::move(frames)), m_fps(fps) {}

void MovieClip::play() {
    if (m_playhead >= numFrames())
        setCurrentFrame(0);
    m_playing = true;
    setAnimated(stage() != nullptr);
}

void MovieClip::pause() {
    m_playing = false;
    setAnimated(false);
}

void MovieClip::stop() {
    pause();
    setCurrentFrame(0);
}

void MovieClip::setCurrentFrame(int frame) {
    showFrame(frame);
    m_playhead = m_frame;
}

void MovieClip::onAddedToStage() {
    setAnimated(m_playing);
}

void MovieClip::onRemovedFromStage() {
    setAnimated(false);
}

void MovieClip::advance(Seconds elapsed) {
    if (m_frames.empty())
        return;

    m_playhead += elapsed.count() * m_fps;
    const bool ended = m_playhead >= numFrames();
    // With 3 frames, a playhead of 3.4 wraps to 0.4, which keeps the time left over. Without
    // looping it stays past the end, which `play` takes as the sign to start again.
    if (ended && m_loop)
        m_playhead = std::fmod(m_playhead, numFrames());
    else if (ended)
        pause();
    showFrame(static_cast<int>(m_playhead));
    if (ended)
        completed.emit();
}

void MovieClip::showFrame(int frame) {
    frame = std::max(std::min(frame, numFrames() - 1), 0);
    if (frame != m_frame) {
        m_frame = frame;
        setTexture(m_frames[frame]);
    }
}

} // namespace ruvid::engine
