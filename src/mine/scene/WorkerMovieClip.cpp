/*
 * Holds the named clips as children and keeps one at a time visible and playing. Each change goes
 * through show(), which puts the old clip away and stores what to call when the new one ends. The
 * play list is driven by that same callback, so playing a clip by name breaks off the list.
 */
#include "mine/scene/WorkerMovieClip.hpp"

#include "mine/scene/SceneArt.hpp"

namespace ruvid::mine {

WorkerMovieClip::WorkerMovieClip(const std::vector<std::string>& names, std::vector<int> playList)
    : m_playList(std::move(playList)) {
    resetMC(names);
}

void WorkerMovieClip::resetMC(const std::vector<std::string>& names) {
    // The old clip goes with the children, so show() must not find it here and try to stop it.
    m_current = nullptr;
    removeChildren();
    for (const std::string& name : names) {
        auto& clip = add<MovieClip>(art::frames(name), defaultFps);
        clip.setName(name);
        clip.stop();
        clip.setVisible(false);
        clip.completed.connect({this, &WorkerMovieClip::onClipCompleted});
    }
    show(childAt(0), {});
}

void WorkerMovieClip::playAsArray() {
    m_cursor = 0;
    if (!m_playList.empty())
        playNextInList();
}

void WorkerMovieClip::play(std::string_view name, Callback<> onComplete) {
    if (DisplayObject* clip = childByName(name))
        show(*clip, std::move(onComplete));
}

void WorkerMovieClip::show(DisplayObject& clip, Callback<> onComplete) {
    if (m_current) {
        m_current->stop();
        m_current->setVisible(false);
    }
    m_current = &static_cast<MovieClip&>(clip);
    m_current->setVisible(true);
    m_current->play();
    m_onComplete = std::move(onComplete);
}

void WorkerMovieClip::playNextInList() {
    show(childAt(m_playList[m_cursor]), {this, &WorkerMovieClip::playNextInList});
    m_cursor = (m_cursor + 1) % m_playList.size();
}

void WorkerMovieClip::onClipCompleted() {
    m_onComplete();
}

} // namespace ruvid::mine
