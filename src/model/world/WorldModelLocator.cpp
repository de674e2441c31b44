/*
 * Reads the decorations once and holds back callers that ask during the load until the rows are
 * there.
 */
#include "model/world/WorldModelLocator.hpp"

#include "model/world/SceneFiles.hpp"

#include <utility>

namespace ruvid::model {

void WorldModelLocator::loadConfigs(Callback<> onComplete) {
    if (m_state == State::Loaded) {
        onComplete();
        return;
    }
    m_waiting.push_back(std::move(onComplete));
    // Only the first caller finds Unread and starts the load; later ones just wait.
    if (std::exchange(m_state, State::Loading) == State::Unread)
        loadFishRows({this, &WorldModelLocator::onLoaded});
}

void WorldModelLocator::onLoaded(std::vector<FishRow> rows) {
    m_state = State::Loaded;
    m_fishList = std::move(rows);
    // The list is emptied before the calls, so a callback may safely call loadConfigs again.
    for (const Callback<>& callback : std::exchange(m_waiting, {}))
        platform::EventLoop::instance().guarded(callback);
}

} // namespace ruvid::model
