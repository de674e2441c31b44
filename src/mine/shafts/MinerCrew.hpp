#pragma once

#include "engine/display/Sprite.hpp"
#include "mine/shafts/RuvidItem.hpp"

namespace ruvid::mine {

/// The miners of one shaft, who all follow the same loop, each at his own point of it.
class MinerCrew : public Sprite {
public:
    explicit MinerCrew(std::shared_ptr<const MinerPictures> pictures) : m_pictures(std::move(pictures)) {}

    /// New miners rest until they are started.
    void setHeadCount(std::size_t count);

    /// On another loop, those at work take it up at a random point.
    void setLoop(const MinerLoop& loop);

    /// Sends the first resting miner for one load.
    void startOne();

    /// Sets every resting miner to work, each at a random point of the loop.
    void startAll();

    /// Nothing that is on its way is delivered.
    void stopAll();

    /// Moves every miner on by one step, and gives the number of loads that reach the box with it. Unless
    /// they are `managed`, those who brought one rest.
    [[nodiscard]] int step(bool managed);

private:
    void startAnywhere(RuvidItem& miner) const;

    std::shared_ptr<const MinerPictures> m_pictures;
    std::vector<RuvidItem*> m_miners;
    MinerLoop m_loop;
};

} // namespace ruvid::mine
