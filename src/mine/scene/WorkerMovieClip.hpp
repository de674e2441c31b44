#pragma once

#include "engine/display/MovieClip.hpp"
#include "engine/display/Sprite.hpp"

namespace ruvid::mine {

/// An animated figure: a manager, the elevator's operator or a carrier. It holds a few named clips of the
/// scene and shows one at a time, chosen by name or by a play list that it goes round for ever.
class WorkerMovieClip : public Sprite {
public:
    static constexpr double defaultFps = 12;

    /// Plays the first clip. The play list holds positions in `names`.
    explicit WorkerMovieClip(const std::vector<std::string>& names, std::vector<int> playList = {});

    /// Replaces every clip and plays the first. The play list waits until it is started again.
    void resetMC(const std::vector<std::string>& names);

    /// Starts the play list, if there is one.
    void playAsArray();

    /// Plays a clip from its first frame, and calls back each time it ends.
    void play(std::string_view name, Callback<> onComplete = {});

    void pause() { m_current->pause(); }
    void setfps(double fps) { m_current->setFps(fps); }

    [[nodiscard]] const MovieClip& currentClip() const { return *m_current; }

private:
    void show(DisplayObject& clip, Callback<> onComplete);
    void playNextInList();
    void onClipCompleted();

    std::vector<int> m_playList;
    std::size_t m_cursor = 0;
    MovieClip* m_current = nullptr;
    Callback<> m_onComplete;
};

} // namespace ruvid::mine
