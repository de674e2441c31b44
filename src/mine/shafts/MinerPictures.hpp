#pragma once

#include "engine/render/Texture.hpp"
#include "mine/shafts/MinerLoop.hpp"

#include <vector>

namespace ruvid::mine {

/// The pictures that the poses of a `MinerLoop` stand for. All miners of the scene share one set.
class MinerPictures {
public:
    MinerPictures();

    [[nodiscard]] const TexturePtr& figure(const MinerLoop::Pose& pose) const;
    [[nodiscard]] const TexturePtr& spark(int picture) const { return m_sparks[picture]; }

private:
    /// By activity.
    std::array<std::vector<TexturePtr>, 4> m_figures;
    std::vector<TexturePtr> m_sparks;
};

} // namespace ruvid::mine
