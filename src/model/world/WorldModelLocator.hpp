#pragma once

#include "framework/models/ModelStoreable.hpp"
#include "model/world/FishRow.hpp"

namespace ruvid::model {

/// The size of the world map, and the decorations of the map and of the mines' skies.
class WorldModelLocator : public ModelStoreable<WorldModelLocator> {
public:
    static constexpr int WORLD_WIDTH = 2560;
    static constexpr int WORLD_HEIGHT = 2560;

    WorldModelLocator() : ModelStoreable("world") {}

    /// Calls back when `fishList` is ready: at once, if it has been read before. A file that cannot be read
    /// is logged, and leaves the list empty.
    void loadConfigs(Callback<> onComplete = {});

    [[nodiscard]] const std::vector<FishRow>& fishList() const { return m_fishList; }

private:
    enum class State { Unread, Loading, Loaded };

    void onLoaded(std::vector<FishRow> rows);

    std::vector<FishRow> m_fishList;
    std::vector<Callback<>> m_waiting;
    State m_state = State::Unread;
};

} // namespace ruvid::model

namespace ruvid {
using model::WorldModelLocator;
}
