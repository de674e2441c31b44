/*
 * Runs one counter, m_step, which is a step of the loop while the miner works and a picture while
 * he rests. startWork() and stopWork() set the loop and the counter together, so that the counter
 * fits what pose() reads from it. Bounds and drawing both derive from pose() and so agree on where
 * the figure is.
 */
#include "mine/shafts/RuvidItem.hpp"

#include "engine/render/Painter.hpp"
#include "platform/core/Random.hpp"

namespace ruvid::mine {

using platform::Random;

namespace {

// Fixed at the rock and not tied to the miner, as the last sparks fly on while he walks away.
constexpr Point sparkPosition{MinerLoop::distance + 140, 105};

/// Late enough in the pictures of a rest for its few steps not to reach their end.
constexpr int latestRestPicture = 6;

Rect areaOf(const TexturePtr& picture, Point position) {
    return {position, picture ? picture->size() : Size()};
}

void drawAt(engine::Painter& painter, const TexturePtr& picture, Point position) {
    if (picture)
        painter.drawTexture(*picture, areaOf(picture, position));
}

} // namespace

RuvidItem::RuvidItem(std::shared_ptr<const MinerPictures> pictures) : m_pictures(std::move(pictures)) {
    stopWork();
}

void RuvidItem::startWork(const MinerLoop& loop, int step) {
    Random& random = Random::instance();
    m_loop = loop;
    m_step = step;
    // From 6, the latest start, the 4 steps of a rest show pictures 6 to 9 out of 0 to 10.
    m_variation = {.rest = std::min(random.below(MinerLoop::restPictures), latestRestPicture),
                   .walk = random.below(MinerLoop::walkPictures),
                   .carry = random.below(MinerLoop::carryPictures)};
}

void RuvidItem::stopWork() {
    m_loop.reset();
    m_step = Random::instance().below(MinerLoop::restPictures);
}

bool RuvidItem::step() {
    // In a loop of 88 steps, 87 is followed by 0, and that return is the delivery. A resting miner
    // comes round to 0 as well, but brings nothing.
    m_step = (m_step + 1) % (m_loop ? m_loop->length() : MinerLoop::restPictures);
    return m_loop && m_step == 0;
}

MinerLoop::Pose RuvidItem::pose() const {
    return m_loop ? m_loop->poseAt(m_step, m_variation)
                  : MinerLoop::Pose{MinerLoop::Activity::Rest, m_step, 0, {}};
}

Rect RuvidItem::localBounds() const {
    const MinerLoop::Pose now = pose();
    return areaOf(m_pictures->figure(now), {now.x, 0});
}

void RuvidItem::draw(engine::Painter& painter) {
    const MinerLoop::Pose now = pose();
    drawAt(painter, m_pictures->figure(now), {now.x, 0});
    if (now.spark)
        drawAt(painter, m_pictures->spark(*now.spark), sparkPosition);
}

} // namespace ruvid::mine
