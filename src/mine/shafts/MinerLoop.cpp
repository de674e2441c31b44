/*
 * Lays out one load as four stretches of steps and works out the picture, place and spark for a
 * given step. Skills shorten the walking, digging and carrying, but not the rest. The constructor
 * plans the digging in advance, pictures first, because planSparks() reads what planStrokes() has
 * chosen.
 */
#include "mine/shafts/MinerLoop.hpp"

#include "platform/core/Numbers.hpp"

#include <span>

namespace ruvid::mine {

namespace {

/// The pickaxe strikes in this picture. Its sparks fly on into the first pictures of the next swing.
constexpr int strikePicture = 8;
constexpr int lastSparkingPicture = 1;

// Rounds up: 30 steps at a factor of 4 become 8. At least one step is left, as later divisions
// rest on these counts.
int hastened(int steps, double factor) {
    return factor > 1 ? std::max(toInt32(std::ceil(steps / factor)), 1) : steps;
}

} // namespace

MinerLoop::MinerLoop(double moveFactor, double digFactor)
    : m_walkSteps(hastened(fullWalkSteps, moveFactor)),
      m_digSteps(hastened(fullDigSteps, digFactor)),
      m_carrySteps(hastened(fullCarrySteps, moveFactor)) {
    planStrokes();
    planSparks();
}

MinerLoop::Pose MinerLoop::poseAt(int step, const Variation& variation) const {
    if (step < restSteps)
        return {Activity::Rest, (variation.rest + step) % restPictures, 0, {}};

    // Each stretch already passed is taken off: at full length, step 49 is 49 - 4 - 30 = 15,
    // halfway through the digging.
    step -= restSteps;
    if (step < m_walkSteps)
        return {Activity::Walk, (variation.walk + step) % walkPictures, distance * step / m_walkSteps, {}};

    step -= m_walkSteps;
    if (step < m_digSteps)
        return {Activity::Dig, m_strokes[step].picture, distance, m_strokes[step].spark};

    step -= m_digSteps;
    const int spark = m_partingSpark + step;
    return {Activity::Carry, (variation.carry + step) % carryPictures,
            distance * (m_carrySteps - step) / m_carrySteps,
            spark < sparkPictures ? std::optional(spark) : std::nullopt};
}

void MinerLoop::planStrokes() {
    // Where the steps do not make whole swings, pictures are left out at even intervals.
    const int swings = (m_digSteps + digPictures - 1) / digPictures;
    // For 21 steps there are 3 swings with 9 pictures too many, 3 in each, so every third is left
    // out and 0, 1, 2, 4, 5, 7, 8 show three times.
    const int surplus = (swings * digPictures - m_digSteps) / swings;
    const int interval = surplus > 0 ? digPictures / surplus : digPictures;

    int picture = 0;
    int omitted = interval;
    for (Stroke& stroke : std::span(m_strokes).first(m_digSteps)) {
        for (; picture == omitted; picture = (picture + 1) % digPictures)
            omitted = omitted + interval > digPictures ? interval : omitted + interval;
        stroke.picture = picture;
        picture = (picture + 1) % digPictures;
    }
}

void MinerLoop::planSparks() {
    int spark = 0;
    for (Stroke& stroke : std::span(m_strokes).first(m_digSteps)) {
        spark %= sparkPictures;
        if (stroke.picture >= strikePicture || (stroke.picture <= lastSparkingPicture && spark > 0))
            stroke.spark = spark++;
    }
    // With 30 steps the last two show sparks 0 and 1, so the first two steps of the way back show
    // 2 and 3.
    m_partingSpark = spark;
}

} // namespace ruvid::mine
