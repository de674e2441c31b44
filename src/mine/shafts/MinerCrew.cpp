/*
 * Holds the miners both as children and in a list of pointers, which setHeadCount() keeps equal in
 * length. Each working miner has his own copy of the loop, so a new m_loop reaches him only when
 * he is started again. step() counts the loads that arrive and leaves it to the caller to turn
 * them into ore.
 */
#include "mine/shafts/MinerCrew.hpp"

#include "platform/core/Random.hpp"

namespace ruvid::mine {

using platform::Random;

namespace {

/// Each miner has a place of his own at the box, so that a resting crew does not look like one figure.
constexpr int nearestPlace = 50;
constexpr int placeSpread = 30;

} // namespace

void MinerCrew::setHeadCount(std::size_t count) {
    while (m_miners.size() < count) {
        const Point place{nearestPlace + Random::instance().below(placeSpread), 0};
        m_miners.push_back(&addAt<RuvidItem>(place, m_pictures));
    }
    for (; m_miners.size() > count; m_miners.pop_back())
        removeChild(*m_miners.back());
}

void MinerCrew::setLoop(const MinerLoop& loop) {
    // An equal loop must not disturb the crew, for startAnywhere() would drop the loads on their
    // way and shuffle the miners.
    if (loop == m_loop)
        return;
    m_loop = loop;
    for (RuvidItem* miner : m_miners)
        if (miner->isWorking())
            startAnywhere(*miner);
}

void MinerCrew::startOne() {
    const auto resting = std::ranges::find(m_miners, false, &RuvidItem::isWorking);
    if (resting != m_miners.end())
        (*resting)->startWork(m_loop);
}

void MinerCrew::startAll() {
    for (RuvidItem* miner : m_miners)
        if (!miner->isWorking())
            startAnywhere(*miner);
}

void MinerCrew::stopAll() {
    std::ranges::for_each(m_miners, &RuvidItem::stopWork);
}

int MinerCrew::step(bool managed) {
    int loads = 0;
    for (RuvidItem* miner : m_miners) {
        if (!miner->step())
            continue;
        ++loads;
        // A managed miner is already back at step 0 of his loop and simply goes on.
        if (!managed)
            miner->stopWork();
    }
    return loads;
}

void MinerCrew::startAnywhere(RuvidItem& miner) const {
    miner.startWork(m_loop, Random::instance().below(m_loop.length()));
}

} // namespace ruvid::mine
