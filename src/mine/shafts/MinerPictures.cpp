/*
 * Gathers the pictures of miners and sparks and finds them by pose. The sets stand in m_figures in
 * the order of MinerLoop::Activity, since figure() uses the activity itself as the index.
 */
#include "mine/shafts/MinerPictures.hpp"

#include "mine/scene/SceneArt.hpp"

#include <ranges>

namespace ruvid::mine {

namespace {

// A pose counts pictures from 0, while these are the numbers they are fetched by, with gaps:
// picture 1 of a rest is number 3.
constexpr std::array<int, MinerLoop::restPictures> restNumbers{1, 3, 4, 6, 7, 8, 9, 10, 12, 13, 14};
constexpr std::array<int, MinerLoop::digPictures> digNumbers{1, 2, 3, 4, 6, 7, 8, 9, 10, 12};

auto oneTo(int last) {
    return std::views::iota(1, last + 1);
}

std::vector<TexturePtr> pictures(std::string_view name, const auto& numbers) {
    std::vector<TexturePtr> textures;
    for (const int number : numbers)
        textures.push_back(art::scene(name, number));
    return textures;
}

} // namespace

MinerPictures::MinerPictures()
    : m_figures{pictures("work_1_idle", restNumbers), pictures("work_1_walk", oneTo(MinerLoop::walkPictures)),
                pictures("work_1_dig", digNumbers), pictures("work_1_load", oneTo(MinerLoop::carryPictures))},
      m_sparks(pictures("digeffect", oneTo(MinerLoop::sparkPictures))) {}

const TexturePtr& MinerPictures::figure(const MinerLoop::Pose& pose) const {
    return m_figures[static_cast<std::size_t>(pose.activity)][pose.picture];
}

} // namespace ruvid::mine
